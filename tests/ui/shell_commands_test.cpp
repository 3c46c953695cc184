// The frame's commands: one window of each kind, File New, the preference,
// Close All and Help.
#include <cstring>

#include "dialogs/mdi_dialog.h"
#include "ephemeris/chart.h"
#include "records/birth_record.h"
#include "shell/shell.h"
#include "shell_program.h"

namespace ui {
namespace {

class FrameCommandTest : public ProgramTest {};

TEST_F(FrameCommandTest, EachCommandOpensItsWindowOnce) {
    StartProgram();
    struct Case {
        WORD command;
        const char* caption;
    };
    const Case cases[] = {{CmdBirthPlace, "Birth Place"},
                          {CmdGetFile, "Get File"},
                          {CmdDeleteFile, "Delete File"},
                          {CmdAbout, "About Zodikon"},
                          {CmdBirthInfo, "Birth Information"}};
    for (const Case& c : cases) {
        Command(c.command);
        HWND window = Document(c.command);
        ASSERT_NE(window, 0) << c.caption;
        EXPECT_EQ(Text(window), c.caption);
        Command(c.command);
        EXPECT_EQ(Document(c.command), window) << c.caption;
    }
    EXPECT_EQ(DocumentCount(), 5);
    for (const OpenDialogSlot& slot : OpenDialogTable) {
        if (slot.window != 0) {
            EXPECT_EQ(slot.procedure, DIALOGPROC);
        }
    }
}

TEST_F(FrameCommandTest, SecondAboutRestoresAndRaisesTheFirst) {
    StartProgram();
    Command(CmdAbout);
    HWND about = Document(CmdAbout);
    ASSERT_NE(about, 0);
    SendMessage(about, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Command(CmdBirthInfo); // brings the Birth Information window forward
    Settle();
    ASSERT_TRUE(IsIconic(about));
    Command(CmdAbout);
    EXPECT_EQ(Document(CmdAbout), about);
    EXPECT_FALSE(IsIconic(about));
    EXPECT_EQ(GetWindow(MdiClientWindow, GW_CHILD), about);
}

TEST_F(FrameCommandTest, NewClearsEverythingAndOpensOneEmptyBirthInformationWindow) {
    StartProgram();
    HWND info = Document(CmdBirthInfo);
    SetDlgItemText(info, 701, "Someone");
    std::strcpy(BirthRecord.name, "Someone");
    std::strcpy(CurrentRecordFile, "/somewhere/x.ntl");
    ChartTable[0].kind = NatalRow;
    Command(CmdBirthPlace);
    Command(CmdAbout);
    ASSERT_EQ(DocumentCount(), 3);

    Command(CmdNew);
    EXPECT_EQ(DocumentCount(), 1);
    HWND fresh = Document(CmdBirthInfo);
    ASSERT_NE(fresh, 0);
    EXPECT_EQ(ControlText(fresh, 701), "");
    EXPECT_STREQ(BirthRecord.name, "");
    EXPECT_STREQ(CurrentRecordFile, "");
    EXPECT_EQ(ChartTable[0].kind, EmptyRow);
}

TEST_F(FrameCommandTest, PreferenceMovesTheCheckAndIsStored) {
    StartProgram();
    Command(CmdSilly);
    EXPECT_TRUE(Checked(CmdSilly));
    EXPECT_FALSE(Checked(CmdSerious));
    EXPECT_EQ(Setting("Quelvar", "Preference"), "Silly");
    Command(CmdSerious);
    EXPECT_TRUE(Checked(CmdSerious));
    EXPECT_FALSE(Checked(CmdSilly));
    EXPECT_EQ(Setting("Quelvar", "Preference"), "Serious");
}

TEST_F(FrameCommandTest, PreferenceWhileADocumentIsMaximized) {
    StartProgram();
    SendMessage(MdiClientWindow, WM_MDIMAXIMIZE, Document(CmdBirthInfo), 0);
    Settle();
    HMENU bar = GetMenu(FrameWindow);
    ASSERT_EQ(GetMenuItemCount(bar), 5);
    Command(CmdSilly);
    HMENU preferences = GetSubMenu(bar, 2);
    EXPECT_EQ(GetMenuState(preferences, CmdSilly, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(GetMenuState(preferences, CmdSerious, MF_BYCOMMAND) & MF_CHECKED, 0);
}

TEST_F(FrameCommandTest, PreferenceRestoresAndRetellsAMinimizedHoroscope) {
    BirthRecordFields record{};
    std::strcpy(record.name, "Mary");
    std::strcpy(record.birthDate, "12/25/60");
    write("mary.ntl", std::string(reinterpret_cast<const char*>(&record), sizeof record));
    write("qv.ini", "[Quelvar]\nLastFile=" + path("mary.ntl") + "\n");
    win16::automation::SetDate({1994, 3, 16}); // a day with transits for her
    StartProgram();
    HWND horoscope = Document(CmdHoroscope);
    ASSERT_NE(horoscope, 0);
    std::string serious = ControlText(horoscope, 101);
    SendMessage(horoscope, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Settle();
    ASSERT_TRUE(IsIconic(horoscope));
    Command(CmdSilly);
    EXPECT_FALSE(IsIconic(horoscope));
    EXPECT_EQ(GetWindow(MdiClientWindow, GW_CHILD), horoscope);
    EXPECT_NE(ControlText(horoscope, 101), serious);
}

TEST_F(FrameCommandTest, OpenDialogTableHoldsTwentyWindows) {
    StartProgram();
    for (OpenDialogSlot& slot : OpenDialogTable)
        slot = OpenDialogSlot{0, nullptr};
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
    Command(CmdAbout);
    Command(CmdGetFile);
    SendMessage(Document(CmdAbout), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    SendMessage(Document(CmdGetFile), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Settle();
    Command(CmdCloseAll);
    EXPECT_EQ(GetWindow(MdiClientWindow, GW_CHILD), 0);
    EXPECT_TRUE(IsWindowVisible(MdiClientWindow));
    for (const OpenDialogSlot& slot : OpenDialogTable)
        EXPECT_EQ(slot.window, 0);
}

TEST_F(FrameCommandTest, HelpTopicsOpensTheHelpViewer) {
    StartProgram();
    std::size_t before = 0;
    for (const auto& w : win16::automation::ListWindows())
        before += w.parent == 0 && w.visible;
    Command(CmdHelpTopics);
    std::size_t after = 0;
    HWND viewer = 0;
    for (const auto& w : win16::automation::ListWindows()) {
        after += w.parent == 0 && w.visible;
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
