// Start-up: the frame, its menu, the preference from the settings file, the
// last record, and the windows that open by themselves.
#include <cstring>

#include "dialogs/mdi_dialog.h"
#include "ephemeris/calendar.h"
#include "records/birth_record.h"
#include "resources/ids.h"
#include "shell/shell.h"
#include "shell_program.h"
#include "win16/automation_message_box.h"

namespace ui {
namespace {

// Starts the program against files prepared in the test's home directory and checks which windows,
// menu marks and record fields result. A test writes the settings file and any record first and
// then calls StartProgram, because the settings are read during start-up. RecordBytes builds the
// record files as the raw bytes of the program's own structure. The results are read from the
// windows and from shared program state such as BirthRecord, HoroscopeDate and CurrentRecordFile.
class StartupTest : public ProgramTest {};

TEST_F(StartupTest, OpensTheFrameAroundAnEmptyBirthInformationWindow) {
    StartProgram();
    EXPECT_EQ(Text(FrameWindow), "Zodikon");
    EXPECT_NE(MdiClientWindow, 0);
    HWND info = Document(IDM_BIRTH_INFO);
    ASSERT_NE(info, 0);
    EXPECT_EQ(Text(info), "Birth Information");
    EXPECT_EQ(DocumentCount(), 1);
    EXPECT_EQ(ControlText(info, IDC_NAME), "");
    EXPECT_TRUE(Checked(IDM_SERIOUS));
    EXPECT_FALSE(Checked(IDM_SILLY));
    // The day of the week counts from Sunday as 0, so Tuesday, 15 March 1994, gives 2.
    EXPECT_EQ(HoroscopeDate.year, 1994);
    EXPECT_EQ(HoroscopeDate.month, 3);
    EXPECT_EQ(HoroscopeDate.day, 15);
    EXPECT_EQ(HoroscopeDate.dayOfWeek, 2); // a Tuesday

    // The frame was fitted around the new window and centred on the screen.
    RECT frame;
    GetWindowRect(FrameWindow, &frame);
    RECT window;
    GetWindowRect(info, &window);
    // The screen is 640 pixels wide, so a centred frame has its middle at 320. The next check
    // allows the frame at most 12 pixels more width than the window inside it.
    EXPECT_EQ((frame.left + frame.right) / 2, 320);
    EXPECT_LE(frame.right - frame.left - (window.right - window.left), 12);
    EXPECT_NE(frame.bottom - frame.top, 300);
}

TEST_F(StartupTest, MenuBarHasTheFourPopups) {
    StartProgram();
    HMENU bar = GetMenu(FrameWindow);
    ASSERT_EQ(GetMenuItemCount(bar), 4);
    const char* popups[] = {"&File", "&Preferences", "&Window", "&Help"};
    for (int i = 0; i < 4; ++i) {
        char text[32];
        GetMenuString(bar, i, text, sizeof text, MF_BYPOSITION);
        EXPECT_STREQ(text, popups[i]);
    }
    // The frame keeps both menu handles in its window words. Positions count from zero, so submenu
    // 2 is the third popup, "&Window".
    EXPECT_EQ(GetWindowWord(FrameWindow, FrameMenuWord), bar);
    EXPECT_EQ(GetWindowWord(FrameWindow, FrameWindowMenuWord), GetSubMenu(bar, 2));
}

// One stored value and whether Serious must be checked for it. Silly is expected to be the exact
// opposite, so one flag covers both menu items.
struct PreferenceCase {
    const char* stored;
    bool serious;
};

class StartupPreferenceTest : public ProgramTest,
                              public ::testing::WithParamInterface<PreferenceCase> {};

TEST_P(StartupPreferenceTest, ChecksTheStoredPreference) {
    write("qv.ini", std::string("[Quelvar]\nPreference=") + GetParam().stored + "\n");
    StartProgram();
    EXPECT_EQ(Checked(IDM_SERIOUS), GetParam().serious);
    EXPECT_EQ(Checked(IDM_SILLY), !GetParam().serious);
}

// The whole word is compared without regard to case: "sErIoUs" counts as Serious but "Seriously"
// does not. A value that is present but empty gives Silly, whereas the first test, which writes no
// preference, expects Serious.
INSTANTIATE_TEST_SUITE_P(
    Values, StartupPreferenceTest,
    ::testing::Values(PreferenceCase{"Silly", false}, PreferenceCase{"Serious", true},
                      PreferenceCase{"SERIOUS", true}, PreferenceCase{"sErIoUs", true},
                      PreferenceCase{"", false}, PreferenceCase{"Seriously", false}));

// Builds the contents of a record file. The structure starts zeroed, so the unused bytes are the
// same on each run. The texts are copied without a length check and must fit their fields with the
// closing zero. The size is passed to the string explicitly, because the bytes contain zeros that
// would otherwise end it early.
std::string RecordBytes(const char* name, const char* date, const char* time) {
    BirthRecordFields record{};
    std::strcpy(record.name, name);
    std::strcpy(record.birthDate, date);
    std::strcpy(record.birthTime, time);
    record.mapX = 40;
    record.mapY = 50;
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

TEST_F(StartupTest, LastFileWithABirthDateOpensTheHoroscopeToo) {
    write("mary.ntl", RecordBytes("Mary Smith", "12/25/60", "09:30"));
    write("qv.ini", "[Quelvar]\nLastFile=" + path("mary.ntl") + "\n");
    StartProgram();
    EXPECT_STREQ(BirthRecord.name, "Mary Smith");
    EXPECT_EQ(std::string(CurrentRecordFile), path("mary.ntl"));
    HWND info = Document(IDM_BIRTH_INFO);
    ASSERT_NE(info, 0);
    EXPECT_EQ(ControlText(info, IDC_NAME), "Mary Smith");
    EXPECT_NE(Document(IDM_HOROSCOPE), 0);
}

// A stored birth date that cannot be used (digits that are no date, or a
// short date beside a full year) opens Birth Information with the record's
// fields and the date's message, and no horoscope.
struct OddDate {
    const char* date;
    bool extension; // the file carries the full year 2005 after the record
};

class StartupOddDateTest : public ProgramTest, public ::testing::WithParamInterface<OddDate> {};

TEST_P(StartupOddDateTest, SaysTheDateCannotBeUsed) {
    std::string bytes = RecordBytes("Odd", GetParam().date, "09:30");
    // The two bytes after ZY hold the year with the low byte first: 0xD5 + 0x07 * 256 = 213 + 1792
    // = 2005.
    if (GetParam().extension)
        bytes += std::string("ZY\xD5\x07", 4);
    write("odd.ntl", bytes);
    write("qv.ini", "[Quelvar]\nLastFile=" + path("odd.ntl") + "\n");
    std::string message;
    // This must be set up before StartProgram: the message box appears during start-up and waits
    // for an answer, so code after the call would come too late. The callback finds the box by the
    // system's dialog class, keeps its text and then dismisses it with Return.
    win16::automation::WhenIdle([&] {
        for (const auto& w : win16::automation::ListWindows())
            if (w.parent == 0 && w.className == "#32770")
                message = win16::automation::MessageBoxText(w.hwnd);
        win16::automation::PressKey(VK_RETURN);
    });
    StartProgram();
    const HWND info = Document(IDM_BIRTH_INFO);
    ASSERT_NE(info, 0);
    EXPECT_EQ(message, "Sorry, I can't use this date");
    EXPECT_EQ(Document(IDM_HOROSCOPE), 0);
    EXPECT_EQ(ControlText(info, IDC_NAME), "Odd");
    // The unusable date stays in the field as it was stored, and the focus is put there for the
    // user to correct it.
    EXPECT_EQ(ControlText(info, IDC_BIRTH_DATE), GetParam().date);
    EXPECT_EQ(ControlText(info, IDC_BIRTH_TIME), "09:30");
    EXPECT_EQ(GetFocus(), GetDlgItem(info, IDC_BIRTH_DATE));
    EXPECT_TRUE(IsWindow(FrameWindow));
}

INSTANTIATE_TEST_SUITE_P(Dates, StartupOddDateTest,
                         ::testing::Values(OddDate{"99/99/99", false}, OddDate{"13/45/99", false},
                                           OddDate{"ab/cd/ef", false}, OddDate{"00/00/00", false},
                                           OddDate{"7/4/05", true}, OddDate{"ab/cd/05", true}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so other
                             // characters become underscores: "7/4/05" with the extension becomes
                             // "7_4_05_extended".
                             std::string name;
                             for (const char* p = info.param.date; *p != '\0'; ++p)
                                 name += (*p >= '0' && *p <= '9') || (*p >= 'a' && *p <= 'z') ? *p
                                                                                              : '_';
                             return name + (info.param.extension ? "_extended" : "");
                         });

TEST_F(StartupTest, DefaultRecordIsLoadedWhenNoLastFileIsSet) {
    write("default.ntl", RecordBytes("Dee Fault", "", ""));
    StartProgram();
    EXPECT_STREQ(BirthRecord.name, "Dee Fault");
}

// A "LastFile" longer than the record's path buffer is not cut down to a
// shorter path, which could name another person's file: nothing is loaded.
TEST_F(StartupTest, OverlongLastFileLoadsNoOtherFile) {
    std::string longPath = path(std::string(140, 'a') + ".ntl");
    // write takes a name relative to home_, so the directory and its separator are cut off the
    // full path.
    write(longPath.substr(home_.size() + 1), RecordBytes("Right", "", ""));
    // Plants a decoy at each path that a cut-off copy would name. With a home_ of 20 characters
    // and a cut at 63, 42 characters of the name are kept: 20 + 1 + 42 = 63. home_ has to be short
    // enough to leave some of the name.
    for (std::size_t cut : {std::size_t{63}, std::size_t{RecordPathSize - 1}})
        write(longPath.substr(home_.size() + 1, cut - home_.size() - 1),
              RecordBytes("Wrong", "", ""));
    write("qv.ini", "[Quelvar]\nLastFile=" + longPath + "\n");
    StartProgram();
    // "Right" here would mean the long path was followed, "Wrong" that it was cut short. An empty
    // name shows that neither file was read.
    EXPECT_STREQ(BirthRecord.name, "");
    EXPECT_STREQ(CurrentRecordFile, "");
    EXPECT_NE(Document(IDM_BIRTH_INFO), 0);
}

TEST_F(StartupTest, MissingLastFileLeavesTheRecordEmpty) {
    write("qv.ini", "[Quelvar]\nLastFile=" + path("gone.ntl") + "\n");
    StartProgram();
    EXPECT_STREQ(BirthRecord.name, "");
    EXPECT_EQ(DocumentCount(), 1);
}

TEST_F(StartupTest, ClosingTheFrameEndsTheLoopWithZero) {
    StartProgram();
    Command(IDM_EXIT);
    EXPECT_FALSE(IsWindow(FrameWindow));
    // Stops the test if no quit was requested, since the next line reads the value.
    ASSERT_TRUE(win16::automation::QuitCode().has_value());
    EXPECT_EQ(*win16::automation::QuitCode(), 0);
    // Nothing is saved at exit.
    EXPECT_EQ(Setting("Quelvar", "LastFile"), "");
}

} // namespace
} // namespace ui
