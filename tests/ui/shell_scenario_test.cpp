// A new user's first minutes, as typed and clicked: the empty form, the
// entry checks, the fields and the Sun sign, File New, the preference, help
// and the About box.
#include <string>

#include "horoscope/report.h"
#include "program/text_resources.h"
#include "records/birth_record.h"
#include "resources/ids.h"
#include "shell/shell.h"
#include "shell_program.h"

namespace ui {
namespace {

namespace automation = win16::automation;

// Takes one program session from the empty form to the About box with simulated clicks, keys and
// menu commands, and compares the controls with the shared BirthRecord on the way. The steps of
// the first test depend on the focus, text and windows left by the steps before them, so their
// order matters. SignText fetches the expected sign text from the program's resources, copies it
// before the resource is freed, and gives an empty string when loading fails. The second test
// opens a new About window for each closing key.
std::string SignText(const char* sign) {
    DWORD size = 0;
    HGLOBAL text = LoadTextResource(sign, size);
    if (text == 0)
        return "";
    const void* bytes = LockResource(text);
    std::string result(static_cast<const char*>(bytes), TextLength(bytes, size));
    FreeResource(text);
    return result;
}

class NewUserTest : public ProgramTest {};

TEST_F(NewUserTest, FirstSteps) {
    StartProgram();
    HWND info = Document(IDM_BIRTH_INFO);
    ASSERT_NE(info, 0);
    for (int field : {IDC_NAME, IDC_BIRTH_DATE, IDC_BIRTH_TIME})
        EXPECT_EQ(ControlText(info, field), "") << field;
    EXPECT_TRUE(Checked(IDM_SERIOUS));

    // The horoscope button on the empty form asks for the name first.
    ClickControl(info, IDC_HOROSCOPE_BUTTON);
    EXPECT_EQ(SettleAnsweringMessageBox(), "Please enter a name");
    EXPECT_EQ(GetFocus(), GetDlgItem(info, IDC_NAME));

    // No click is needed here: the refused horoscope left the focus in the name field, so the keys
    // land there.
    automation::TypeText("Mary Smith");
    automation::PressKey(VK_RETURN);
    Settle();
    EXPECT_EQ(GetFocus(), GetDlgItem(info, IDC_BIRTH_DATE));
    EXPECT_STREQ(BirthRecord.name, "Mary Smith");

    // Six digits are typed and the field puts in the slashes itself: 122560 becomes 12/25/60.
    automation::TypeText("122560");
    Settle();
    EXPECT_EQ(ControlText(info, IDC_BIRTH_DATE), "12/25/60");
    automation::PressKey(VK_TAB);
    Settle();
    EXPECT_EQ(ControlText(info, IDC_SUN_SIGN_TEXT), SignText("Capricorn"));
    // SignText is empty on failure, so the check above would also hold for two empty texts. This
    // one rules that out.
    EXPECT_FALSE(ControlText(info, IDC_SUN_SIGN_TEXT).empty());

    HWND time = GetDlgItem(info, IDC_BIRTH_TIME);
    POINT centre = automation::CentreOf(time);
    automation::Click(centre.x, centre.y);
    automation::TypeText("0930");
    Settle();
    EXPECT_EQ(ControlText(info, IDC_BIRTH_TIME), "09:30");

    ClickControl(info, IDC_HOROSCOPE_BUTTON);
    EXPECT_EQ(SettleAnsweringMessageBox(), "Please select your birthplace");
    EXPECT_EQ(GetFocus(), GetDlgItem(info, IDC_BIRTHPLACE_BUTTON));
    EXPECT_STREQ(BirthRecord.birthTime, "09:30");

    // Not saved (no birthplace yet): New asks, and No lets the typing go.
    PostMessage(FrameWindow, WM_COMMAND, IDM_NEW, 0);
    EXPECT_EQ(SettleAnswering(IDNO), "Save the birth information of Mary Smith?");
    // The handle is looked up again, so the checks below hold even if New replaced the window.
    info = Document(IDM_BIRTH_INFO);
    ASSERT_NE(info, 0);
    for (int field : {IDC_NAME, IDC_BIRTH_DATE, IDC_BIRTH_TIME})
        EXPECT_EQ(ControlText(info, field), "") << field;
    EXPECT_STREQ(BirthRecord.name, "");

    Command(IDM_SILLY);
    EXPECT_TRUE(Checked(IDM_SILLY));
    EXPECT_FALSE(Checked(IDM_SERIOUS));
    EXPECT_EQ(Setting("Quelvar", "Preference"), "Silly");

    Command(IDM_HELP_TOPICS);
    int topLevel = 0;
    // Adds 1 for a visible window without a parent and 0 for the rest, so hidden windows do not
    // upset the count.
    for (const auto& w : automation::ListWindows())
        topLevel += w.parent == 0 && w.visible;
    EXPECT_EQ(topLevel, 2) << "the frame and the help viewer";
    SetActiveWindow(FrameWindow);
    Settle();

    Command(IDM_ABOUT);
    HWND about = Document(IDM_ABOUT);
    ASSERT_NE(about, 0);
    EXPECT_EQ(GetWindow(MdiClientWindow, GW_CHILD), about);
    // Puts Birth Information in front, so that the next About command has to raise the About
    // window that is already open. The same handle and a count of two show that no second one was
    // made.
    SendMessage(MdiClientWindow, WM_MDIACTIVATE, info, 0);
    Settle();
    ASSERT_NE(GetWindow(MdiClientWindow, GW_CHILD), about);
    Command(IDM_ABOUT);
    EXPECT_EQ(Document(IDM_ABOUT), about);
    EXPECT_EQ(GetWindow(MdiClientWindow, GW_CHILD), about);
    EXPECT_EQ(DocumentCount(), 2);
}

// Escape reaches the window through the dialog keys, Ctrl+F4 through the
// MDI keys; both close it.
TEST_F(NewUserTest, KeysCloseTheActiveDocumentWindow) {
    StartProgram();
    struct Case {
        int virtualKey;
        unsigned modifiers;
    };
    for (Case c : {Case{VK_ESCAPE, 0}, Case{VK_F4, automation::kControl}}) {
        Command(IDM_ABOUT);
        HWND about = Document(IDM_ABOUT);
        ASSERT_NE(about, 0);
        // The window is activated explicitly because the closing keys act on the active document
        // window.
        SendMessage(MdiClientWindow, WM_MDIACTIVATE, about, 0);
        Settle();
        automation::PressKey(c.virtualKey, c.modifiers);
        Settle();
        EXPECT_FALSE(IsWindow(about)) << c.virtualKey;
    }
}

} // namespace
} // namespace ui
