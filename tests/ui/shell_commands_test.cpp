// The frame's commands: one window of each kind, File New, the preference,
// Close All and Help.
#include <cstring>

#include "dialogs/mdi_dialog.h"
#include "ephemeris/chart.h"
#include "records/birth_record.h"
#include "resources/ids.h"
#include "shell/shell.h"
#include "shell_program.h"

namespace ui {
namespace {

// These tests share one process, so they rely on ProgramTest to empty the program's global record
// and give each test its own settings directory.
class FrameCommandTest : public ProgramTest {};

TEST_F(FrameCommandTest, EachCommandOpensItsWindowOnce) {
    StartProgram();
    struct Case {
        WORD command;
        const char* caption;
    };
    const Case cases[] = {{IDM_BIRTH_PLACE, "Birth Place"},
                          {IDM_GET_FILE, "Get File"},
                          {IDM_DELETE_FILE, "Delete File"},
                          {IDM_ABOUT, "About Zodikon"},
                          {IDM_BIRTH_INFO, "Birth Information"}};
    // The command number doubles as the window's kind, which is how Document finds it. Birth
    // Information is already open after the start, so its first command must find that window and
    // not make another.
    for (const Case& c : cases) {
        Command(c.command);
        HWND window = Document(c.command);
        ASSERT_NE(window, 0) << c.caption;
        EXPECT_EQ(Text(window), c.caption);
        Command(c.command);
        // Document takes the topmost match, so a second window opened over the first would give
        // another handle here. One hidden below would show in the count of five.
        EXPECT_EQ(Document(c.command), window) << c.caption;
    }
    EXPECT_EQ(DocumentCount(), 5);
    // A slot whose window is 0 is free; each used one must hold the shared dialog procedure.
    for (const OpenDialogSlot& slot : OpenDialogTable) {
        if (slot.window != 0) {
            EXPECT_EQ(slot.procedure, DIALOGPROC);
        }
    }
}

TEST_F(FrameCommandTest, SecondAboutRestoresAndRaisesTheFirst) {
    StartProgram();
    Command(IDM_ABOUT);
    HWND about = Document(IDM_ABOUT);
    ASSERT_NE(about, 0);
    // A sent message is handled before the call returns, so About is already an icon when the next
    // command moves another window in front of it.
    SendMessage(about, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Command(IDM_BIRTH_INFO); // brings the Birth Information window forward
    Settle();
    ASSERT_TRUE(IsIconic(about));
    Command(IDM_ABOUT);
    EXPECT_EQ(Document(IDM_ABOUT), about);
    EXPECT_FALSE(IsIconic(about));
    // GW_CHILD gives the top of the stacking order, so this shows that About was raised as well as
    // restored.
    EXPECT_EQ(GetWindow(MdiClientWindow, GW_CHILD), about);
}

TEST_F(FrameCommandTest, NewClearsEverythingAndOpensOneEmptyBirthInformationWindow) {
    StartProgram();
    HWND info = Document(IDM_BIRTH_INFO);
    // The field, the record, the file name and the chart are each filled by hand, so that one left
    // uncleared by New shows up below.
    SetDlgItemText(info, IDC_NAME, "Someone");
    std::strcpy(BirthRecord.name, "Someone");
    std::strcpy(CurrentRecordFile, "/somewhere/x.ntl");
    ChartTable[0].kind = NatalRow;
    Command(IDM_BIRTH_PLACE);
    Command(IDM_ABOUT);
    ASSERT_EQ(DocumentCount(), 3);

    // The typing in Birth Information is not saved: New asks first.
    PostMessage(FrameWindow, WM_COMMAND, IDM_NEW, 0);
    // New is posted and not sent, because the question holds up its caller until it is answered.
    // SettleAnswering sets up the answer first and then runs the queue.
    EXPECT_EQ(SettleAnswering(IDNO), "Save the birth information of Someone?");
    EXPECT_EQ(DocumentCount(), 1);
    HWND fresh = Document(IDM_BIRTH_INFO);
    ASSERT_NE(fresh, 0);
    EXPECT_EQ(ControlText(fresh, IDC_NAME), "");
    EXPECT_STREQ(BirthRecord.name, "");
    EXPECT_STREQ(CurrentRecordFile, "");
    EXPECT_EQ(ChartTable[0].kind, EmptyRow);
}

TEST_F(FrameCommandTest, PreferenceMovesTheCheckAndIsStored) {
    StartProgram();
    Command(IDM_SILLY);
    // The two items work as a pair: checking one must uncheck the other, so both are looked at
    // after each command.
    EXPECT_TRUE(Checked(IDM_SILLY));
    EXPECT_FALSE(Checked(IDM_SERIOUS));
    EXPECT_EQ(Setting("Quelvar", "Preference"), "Silly");
    Command(IDM_SERIOUS);
    EXPECT_TRUE(Checked(IDM_SERIOUS));
    EXPECT_FALSE(Checked(IDM_SILLY));
    EXPECT_EQ(Setting("Quelvar", "Preference"), "Serious");
}

// A settings file that cannot be written: the choice is told as not kept,
// and the check mark goes on showing what the file says.
TEST_F(FrameCommandTest, APreferenceThatCannotBeWrittenIsToldAndNotChecked) {
    // The file must exist before it can be locked, and it names Serious so that a kept check mark
    // can be told from a moved one.
    write("qv.ini", "[Quelvar]\nPreference=Serious\n");
    StartProgram();
    // The lock comes after the start, so it is the later command that meets it. The object goes
    // out of scope before TearDown, which could not remove the directory while the file was
    // immutable.
    const Immutable locked(path("qv.ini"));
    if (!locked.made())
        GTEST_SKIP() << "no immutable files here";
    PostMessage(FrameWindow, WM_COMMAND, IDM_SILLY, 0);
    const std::string told = SettleAnsweringMessageBox();
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves open the reason that follows the colon.
    EXPECT_EQ(told.rfind("Zodikon could not keep the choice of silly texts: ", 0), 0u) << told;
    EXPECT_TRUE(Checked(IDM_SERIOUS));
    EXPECT_FALSE(Checked(IDM_SILLY));
    EXPECT_EQ(Setting("Quelvar", "Preference"), "Serious");
}

TEST_F(FrameCommandTest, PreferenceWhileADocumentIsMaximized) {
    StartProgram();
    SendMessage(MdiClientWindow, WM_MDIMAXIMIZE, Document(IDM_BIRTH_INFO), 0);
    Settle();
    HMENU bar = GetMenu(FrameWindow);
    // A maximized document puts its system menu at the left of the frame's bar, making five
    // entries out of four. Preferences therefore moves from position 1 to position 2, which is
    // used below.
    ASSERT_EQ(GetMenuItemCount(bar), 5);
    Command(IDM_SILLY);
    HMENU preferences = GetSubMenu(bar, 2);
    EXPECT_EQ(GetMenuState(preferences, IDM_SILLY, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(GetMenuState(preferences, IDM_SERIOUS, MF_BYCOMMAND) & MF_CHECKED, 0);
}

TEST_F(FrameCommandTest, PreferenceRestoresAndRetellsAMinimizedHoroscope) {
    BirthRecordFields record{};
    std::strcpy(record.name, "Mary");
    std::strcpy(record.birthDate, "12/25/60");
    // The file is the bare bytes of the structure. The braces above zero the fields that are not
    // filled, so the content is the same at each run.
    write("mary.ntl", std::string(reinterpret_cast<const char*>(&record), sizeof record));
    // Naming a last file makes the start open the horoscope, so this and the date must be in place
    // before StartProgram.
    write("qv.ini", "[Quelvar]\nLastFile=" + path("mary.ntl") + "\n");
    win16::automation::SetDate({1994, 3, 16}); // a day with transits for her
    StartProgram();
    HWND horoscope = Document(IDM_HOROSCOPE);
    ASSERT_NE(horoscope, 0);
    std::string serious = ControlText(horoscope, IDC_REPORT_VIEW);
    SendMessage(horoscope, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Settle();
    ASSERT_TRUE(IsIconic(horoscope));
    Command(IDM_SILLY);
    EXPECT_FALSE(IsIconic(horoscope));
    EXPECT_EQ(GetWindow(MdiClientWindow, GW_CHILD), horoscope);
    EXPECT_NE(ControlText(horoscope, IDC_REPORT_VIEW), serious);
}

TEST_F(FrameCommandTest, OpenDialogTableHoldsTwentyWindows) {
    StartProgram();
    // The start has already put its window into the table, so every slot is emptied to begin the
    // count at zero.
    for (OpenDialogSlot& slot : OpenDialogTable)
        slot = OpenDialogSlot{0, nullptr};
    // The handles are plain numbers, not real windows. Each goes to the lowest free slot, so
    // handle n lands at index n - 1, and removing 5 frees index 4 for 99.
    for (HWND window = 1; window <= OpenDialogSlots; ++window)
        EXPECT_TRUE(AddOpenDialog(window, DIALOGPROC));
    EXPECT_FALSE(AddOpenDialog(99, DIALOGPROC));
    EXPECT_EQ(RemoveOpenDialog(5), DIALOGPROC);
    EXPECT_EQ(RemoveOpenDialog(5), nullptr);
    EXPECT_TRUE(AddOpenDialog(99, DIALOGPROC));
    EXPECT_EQ(OpenDialogTable[4].window, 99); // the lowest free slot
}

TEST_F(FrameCommandTest, CloseAllClosesMinimizedWindowsAndLeavesNoIconTitles) {
    StartProgram();
    Command(IDM_ABOUT);
    Command(IDM_GET_FILE);
    SendMessage(Document(IDM_ABOUT), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    SendMessage(Document(IDM_GET_FILE), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Settle();
    Command(IDM_CLOSE_ALL);
    // Any child left in the client area fails this. DocumentCount would not do, as it passes over
    // children without a kind.
    EXPECT_EQ(GetWindow(MdiClientWindow, GW_CHILD), 0);
    EXPECT_TRUE(IsWindowVisible(MdiClientWindow));
    for (const OpenDialogSlot& slot : OpenDialogTable)
        EXPECT_EQ(slot.window, 0);
}

TEST_F(FrameCommandTest, HelpTopicsOpensTheHelpViewer) {
    StartProgram();
    std::size_t before = 0;
    // Counts the visible windows that have no parent, the frame among them; each true comparison
    // adds 1.
    for (const auto& w : win16::automation::ListWindows())
        before += w.parent == 0 && w.visible;
    Command(IDM_HELP_TOPICS);
    std::size_t after = 0;
    HWND viewer = 0;
    for (const auto& w : win16::automation::ListWindows()) {
        after += w.parent == 0 && w.visible;
        // If several windows qualify, the last one listed is kept; the count above it must have
        // grown by exactly one.
        if (w.parent == 0 && w.visible && w.hwnd != FrameWindow)
            viewer = w.hwnd;
    }
    EXPECT_EQ(after, before + 1);
    ASSERT_NE(viewer, 0);
    // The program's own guide, found beside the program.
    EXPECT_EQ(Text(viewer), "Zodikon Help");
}

} // namespace
} // namespace ui
