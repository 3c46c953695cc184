// The Birth Information window of the running program: the entry problems
// and where they put the focus, the fields going into the record, and the
// record coming into the fields.
#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ephemeris/chart.h"
#include "program/program.h"
#include "records/birth_info_window.h"
#include "records/birth_record.h"
#include "shell/shell.h"
#include "shell_program.h"
#include "win16/automation_message_box.h"

namespace ui {
namespace {

namespace automation = win16::automation;

// Drives the Birth Information window through its controls and compares three places where the
// same data lives: the fields, the global BirthRecord with the chart built from it, and the saved
// file. Text reaches the record when a field loses the focus or the window closes, so a test that
// sets a text must move the focus or close before it looks at the record. The horoscope button
// checks the record, then saves it and opens the horoscope, or shows a message and sets the focus.
// Tests that need a stored record write its bytes before the program starts, or load it with the
// window closed.
class BirthInfoTest : public ProgramTest {
  protected:
    // The window is already open once the program has started. The ASSERT macros need a void
    // function, so a missing window is only recorded here and the test goes on with a handle of 0.
    HWND Start() {
        StartProgram();
        HWND info = Document(IDM_BIRTH_INFO);
        EXPECT_NE(info, 0);
        return info;
    }
    void Focus(HWND info, int id) {
        SetFocus(GetDlgItem(info, id));
        Settle();
    }
};

// The checks run in the order name, date, time, birthplace: the first row lacks all four and gets
// the message about the name. In the last row "99:99" passes as a time, so the birthplace, with
// mapX 0, is the first problem left.
TEST_F(BirthInfoTest, FirstProblemOfTheRecordIsShownAndItsFieldFocused) {
    struct Case {
        const char* name;
        const char* date;
        const char* time;
        short mapX;
        const char* message;
        WORD focus;
    } cases[] = {
        {"", "", "", 0, "Please enter a name", IDC_NAME},
        {"Ann", "02/30/93", "09:30", 40, "Sorry, I can't use this date", IDC_BIRTH_DATE},
        {"Ann", "2/3/93", "09:30", 40, "Sorry, I can't use this date", IDC_BIRTH_DATE},
        {"Ann", "07/04/200", "09:30", 40, "Sorry, I can't use this date", IDC_BIRTH_DATE},
        {"Ann", "07/04/20051", "09:30", 40, "Sorry, I can't use this date", IDC_BIRTH_DATE},
        {"Ann", "07/04/2150", "09:30", 40, "Sorry, I can't use this date", IDC_BIRTH_DATE},
        {"Ann", "02/30/2004", "09:30", 40, "Sorry, I can't use this date", IDC_BIRTH_DATE},
        {"Ann", "12/25/60", "9:30", 40, "Sorry, I can't use this time", IDC_BIRTH_TIME},
        {"Ann", "12/25/60", "99:99", 0, "Please select your birthplace", IDC_BIRTHPLACE_BUTTON},
    };
    HWND info = Start();
    for (const Case& c : cases) {
        std::strcpy(BirthRecord.name, c.name);
        // Not a plain copy like the name and time: a year of four digits is split, so that
        // "07/04/2005" leaves "07/04/05" in the record and 2005 in FullBirthYear.
        TakeBirthDate(c.date);
        std::strcpy(BirthRecord.birthTime, c.time);
        BirthRecord.mapX = c.mapX;
        // The record is what is checked; the fields' copies as the focus
        // moves must agree with it.
        SetDlgItemText(info, IDC_NAME, c.name);
        SetDlgItemText(info, IDC_BIRTH_DATE, c.date);
        SetDlgItemText(info, IDC_BIRTH_TIME, c.time);
        Focus(info, IDC_NAME);
        ClickControl(info, IDC_HOROSCOPE_BUTTON);
        // The box has to be answered before the focus is read, since the problem's field is
        // expected to have it afterwards.
        EXPECT_EQ(SettleAnsweringMessageBox(), c.message) << c.date << " " << c.time;
        EXPECT_EQ(GetFocus(), GetDlgItem(info, c.focus)) << c.message;
        EXPECT_EQ(Document(IDM_HOROSCOPE), 0);
    }
    EXPECT_EQ(Setting("Files", "Ann"), "") << "nothing saved";
}

// The date and time are put straight into the record while their fields stay empty. Only the name
// field has the focus and loses it to the button, so only the name is copied and the empty fields
// overwrite nothing.
TEST_F(BirthInfoTest, CompleteRecordIsSavedAndItsHoroscopeOpens) {
    HWND info = Start();
    std::strcpy(BirthRecord.birthDate, "12/25/60");
    std::strcpy(BirthRecord.birthTime, "99:99");
    BirthRecord.mapX = 120;
    SetDlgItemText(info, IDC_NAME, "Ann");
    Focus(info, IDC_NAME);
    ClickControl(info, IDC_HOROSCOPE_BUTTON);
    Settle();
    EXPECT_NE(Document(IDM_HOROSCOPE), 0);
    std::string file = Setting("Files", "Ann");
    ASSERT_NE(file, "");
    // The setting holds a path and read gets the part after the last slash. Without a slash, npos
    // + 1 wraps to 0 and the whole text is used.
    std::string saved = read(file.substr(file.rfind('/') + 1));
    // 58 bytes is the length for a year of two digits; one of four digits adds 4 bytes.
    ASSERT_EQ(saved.size(), 58u);
    EXPECT_STREQ(saved.c_str(), "Ann");
}

TEST_F(BirthInfoTest, AFailedSaveIsToldInWordsAndTheHoroscopeStillOpens) {
    HWND info = Start();
    std::strcpy(BirthRecord.birthDate, "12/25/60");
    std::strcpy(BirthRecord.birthTime, "09:30");
    BirthRecord.mapX = 120;
    // Loaded from a folder that is gone since.
    std::strcpy(CurrentRecordFile, path("gone/ann.ntl").c_str());
    SetDlgItemText(info, IDC_NAME, "Ann Smith");
    Focus(info, IDC_NAME);
    ClickControl(info, IDC_HOROSCOPE_BUTTON);
    EXPECT_EQ(SettleAnsweringMessageBox(),
              "Zodikon could not save Ann Smith: the folder " + path("gone") + " does not exist.");
    EXPECT_NE(Document(IDM_HOROSCOPE), 0);
    EXPECT_FALSE(std::filesystem::exists(path("gone")));
}

TEST_F(BirthInfoTest, FieldsGoIntoTheRecordWhenTheyLoseTheFocus) {
    HWND info = Start();
    Focus(info, IDC_NAME);
    const int beeps = automation::BeepCount();
    automation::TypeText("Bartholomew Fitzgerald-Montague III");
    Settle();
    // The field takes the 30 characters that the record and the list keep,
    // and beeps at the others: what the field shows is what is kept.
    EXPECT_EQ(ControlText(info, IDC_NAME), "Bartholomew Fitzgerald-Montagu");
    EXPECT_EQ(automation::BeepCount() - beeps, 5);
    automation::PressKey(VK_RETURN); // Enter moves on like Tab
    Settle();
    EXPECT_EQ(GetFocus(), GetDlgItem(info, IDC_BIRTH_DATE));
    EXPECT_STREQ(BirthRecord.name, "Bartholomew Fitzgerald-Montagu") << "the first 30";

    automation::TypeText("122560");
    automation::PressKey(VK_TAB);
    Settle();
    EXPECT_STREQ(BirthRecord.birthDate, "12/25/60");
    EXPECT_STREQ(ChartTable[0].signName, "Capricorn") << "the chart follows the date";

    // A date that the check refuses still goes in, and its digits still
    // make a chart.
    Focus(info, IDC_BIRTH_DATE);
    SetDlgItemText(info, IDC_BIRTH_DATE, "");
    automation::TypeText("073090");
    Settle();
    Focus(info, IDC_BIRTH_TIME);
    EXPECT_STREQ(BirthRecord.birthDate, "07/30/90");
    EXPECT_STREQ(ChartTable[0].signName, "Leo");
}

// The chart and the Sun-sign text change together: a date that names no
// month changes neither.
TEST_F(BirthInfoTest, TheSunSignTextFollowsTheChart) {
    HWND info = Start();
    const std::string before = ControlText(info, IDC_SUN_SIGN_TEXT);
    std::string shown[2];
    ChartRow chart[ChartRowCount];
    const char* dates[] = {"12/25/60", "01/20/90", "13/01/90"};
    for (int i = 0; i < 3; ++i) {
        Focus(info, IDC_BIRTH_DATE);
        SetDlgItemText(info, IDC_BIRTH_DATE, dates[i]);
        Focus(info, IDC_BIRTH_TIME);
        if (i < 2) {
            shown[i] = ControlText(info, IDC_SUN_SIGN_TEXT);
            std::memcpy(chart, ChartTable, sizeof chart);
        }
    }
    EXPECT_STREQ(ChartTable[0].signName, "Aquarius");
    EXPECT_NE(shown[0], before);
    EXPECT_NE(shown[1], shown[0]) << "Aquarius is not Capricorn";
    EXPECT_EQ(ControlText(info, IDC_SUN_SIGN_TEXT), shown[1]) << "13/01/90 shows nothing new";
    EXPECT_EQ(std::memcmp(chart, ChartTable, sizeof chart), 0);
}

// A child born in 2005: typed as eight digits, saved with its full year, and
// shown so again when the record is opened.
TEST_F(BirthInfoTest, AYearTypedWithFourDigitsIsSavedAndComesBack) {
    HWND info = Start();
    Focus(info, IDC_NAME);
    automation::TypeText("Kid");
    automation::PressKey(VK_TAB);
    automation::TypeText("07042005");
    automation::PressKey(VK_TAB);
    automation::TypeText("0930");
    automation::PressKey(VK_TAB);
    Settle();
    EXPECT_EQ(ControlText(info, IDC_BIRTH_DATE), "07/04/2005");
    EXPECT_STREQ(BirthRecord.birthDate, "07/04/05");
    EXPECT_EQ(FullBirthYear, 2005);
    ChartRow typed[10];
    std::memcpy(typed, ChartTable, sizeof typed);

    BirthRecord.mapX = 120;
    ClickControl(info, IDC_HOROSCOPE_BUTTON);
    Settle();
    EXPECT_NE(Document(IDM_HOROSCOPE), 0);
    const std::string file = Setting("Files", "Kid");
    ASSERT_NE(file, "");
    const std::string saved = read(file.substr(file.rfind('/') + 1));
    ASSERT_EQ(saved.size(), 62u);
    EXPECT_STREQ(saved.c_str() + 31, "07/04/05");
    EXPECT_EQ(saved.substr(58), std::string("ZY\xD5\x07", 4));

    // Closing the window copies its fields: close it before the load.
    Command(IDM_NEW);
    SendMessage(MdiClientWindow, WM_MDIDESTROY, Document(IDM_BIRTH_INFO), 0);
    ASSERT_TRUE(LoadBirthFile(file.c_str()));
    Command(IDM_BIRTH_INFO);
    info = Document(IDM_BIRTH_INFO);
    ASSERT_NE(info, 0);
    EXPECT_EQ(ControlText(info, IDC_BIRTH_DATE), "07/04/2005");
    EXPECT_EQ(std::memcmp(typed, ChartTable, sizeof typed), 0) << "the chart of 2005";
    BuildChartTable("07/04/05");
    EXPECT_NE(std::memcmp(typed, ChartTable, sizeof typed), 0) << "1905 is another chart";
}

// A date typed with six digits is shown with its century once the field is
// left, so that 070405 cannot pass for 2005 unseen; a year 1900-1999 keeps
// the record file at its 58 bytes however it was typed.
TEST_F(BirthInfoTest, ALeftDateShowsItsCenturyAndOnlyYearsFrom2000GrowTheFile) {
    struct Case {
        const char* name;
        const char* typed;
        const char* shown;
        std::size_t fileSize;
    } cases[] = {
        {"Old Tom", "070405", "07/04/1905", 58},
        {"Old Ann", "07041905", "07/04/1905", 58},
        {"Young Ann", "07042005", "07/04/2005", 62},
        {"Wrong Day", "023093", "02/30/93", 0}, // refused: shown as typed
    };
    Start();
    for (const Case& c : cases) {
        Command(IDM_NEW);
        HWND info = Document(IDM_BIRTH_INFO);
        ASSERT_NE(info, 0);
        Focus(info, IDC_NAME);
        automation::TypeText(c.name);
        automation::PressKey(VK_TAB);
        automation::TypeText(c.typed);
        automation::PressKey(VK_TAB);
        automation::TypeText("0930");
        automation::PressKey(VK_TAB);
        Settle();
        EXPECT_EQ(ControlText(info, IDC_BIRTH_DATE), c.shown) << c.typed;
        if (c.fileSize == 0)
            continue;
        BirthRecord.mapX = 120;
        ClickControl(info, IDC_HOROSCOPE_BUTTON);
        Settle();
        const std::string file = Setting("Files", c.name);
        ASSERT_NE(file, "") << c.typed;
        EXPECT_EQ(read(file.substr(file.rfind('/') + 1)).size(), c.fileSize) << c.typed;
    }
}

TEST_F(BirthInfoTest, ClosingCopiesAllThreeFieldsAndSavesNothing) {
    HWND info = Start();
    SetDlgItemText(info, IDC_NAME, "Cleo");
    SetDlgItemText(info, IDC_BIRTH_DATE, "01/02/03");
    SetDlgItemText(info, IDC_BIRTH_TIME, "04:05");
    EXPECT_STREQ(BirthRecord.name, "") << "setting a text is no focus change";
    PostMessage(info, WM_CLOSE, 0, 0);
    EXPECT_EQ(SettleAnswering(IDNO), "Save the birth information of Cleo?");
    EXPECT_EQ(Document(IDM_BIRTH_INFO), 0);
    EXPECT_STREQ(BirthRecord.name, "Cleo");
    EXPECT_STREQ(BirthRecord.birthDate, "01/02/03");
    EXPECT_STREQ(BirthRecord.birthTime, "04:05");
    EXPECT_EQ(Setting("Files", "Cleo"), "");
}

// Closing the window with typing that is not saved asks first, however it
// is closed: Yes saves the person (and opens no horoscope), No closes
// without saving, Cancel keeps the window as it was. A window with nothing
// new closes at once.
struct CloseWay {
    const char* name;
    std::function<void(HWND)> close;
};

class ClosingBirthInfo : public BirthInfoTest, public ::testing::WithParamInterface<CloseWay> {
  protected:
    HWND TypeAnn() {
        HWND info = Document(IDM_BIRTH_INFO);
        for (int id : {IDC_NAME, IDC_BIRTH_DATE, IDC_BIRTH_TIME})
            SetDlgItemText(info, id, "");
        Focus(info, IDC_NAME);
        automation::TypeText("Ann\t122560\t0930\t");
        Settle();
        BirthRecord.mapX = 120;
        return info;
    }
};

TEST_P(ClosingBirthInfo, AsksBeforeTypingIsLost) {
    Start();
    struct Answer {
        WORD button;
        bool closed;
        bool saved;
    };
    for (Answer answer :
         {Answer{IDCANCEL, false, false}, Answer{IDNO, true, false}, Answer{IDYES, true, true}}) {
        SCOPED_TRACE(answer.button);
        if (Document(IDM_BIRTH_INFO) == 0)
            Command(IDM_NEW);
        HWND info = TypeAnn();
        GetParam().close(info);
        EXPECT_EQ(SettleAnswering(answer.button), "Save the birth information of Ann?");
        EXPECT_EQ(IsWindow(info) != 0, !answer.closed);
        EXPECT_EQ(Setting("Files", "Ann") != "", answer.saved);
        EXPECT_EQ(Document(IDM_HOROSCOPE), 0) << "Yes opens no horoscope";
        if (!answer.closed) {
            EXPECT_EQ(ControlText(info, IDC_NAME), "Ann");
        }
    }
    // Saved, the person reopened and closed again: nothing new, no question.
    Command(IDM_BIRTH_INFO);
    HWND info = Document(IDM_BIRTH_INFO);
    ASSERT_NE(info, 0);
    SendMessage(MdiClientWindow, WM_MDIACTIVATE, info, 0); // not the horoscope that came too
    Settle();
    EXPECT_EQ(ControlText(info, IDC_NAME), "Ann");
    GetParam().close(info);
    EXPECT_EQ(SettleAnswering(IDCANCEL), "");
    EXPECT_FALSE(IsWindow(info));
    // An empty window closes at once too.
    Command(IDM_NEW);
    info = Document(IDM_BIRTH_INFO);
    GetParam().close(info);
    EXPECT_EQ(SettleAnswering(IDCANCEL), "");
    EXPECT_FALSE(IsWindow(info));
}

// Yes on a person who cannot be saved yet says why and keeps the window.
TEST_P(ClosingBirthInfo, YesOnAnIncompletePersonKeepsTheWindow) {
    HWND info = Start();
    Focus(info, IDC_NAME);
    automation::TypeText("Ann\t");
    Settle();
    GetParam().close(info);
    // The question, then the problem that Yes meets.
    std::vector<std::string> shown;
    for (WORD answer : {WORD{IDYES}, WORD{IDOK}})
        automation::WhenIdle([&shown, answer] {
            for (const auto& w : automation::ListWindows())
                if (w.parent == 0 && w.className == "#32770") {
                    shown.push_back(automation::MessageBoxText(w.hwnd));
                    PostMessage(w.hwnd, WM_COMMAND, answer, 0);
                }
        });
    Settle();
    EXPECT_EQ(shown, (std::vector<std::string>{"Save the birth information of Ann?",
                                               "Sorry, I can't use this date"}));
    EXPECT_TRUE(IsWindow(info));
    EXPECT_EQ(GetFocus(), GetDlgItem(info, IDC_BIRTH_DATE));
    EXPECT_EQ(Setting("Files", "Ann"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ClosingBirthInfo,
    ::testing::Values(CloseWay{"Escape",
                               [](HWND info) {
                                   SetFocus(GetDlgItem(info, IDC_NAME));
                                   automation::PressKey(VK_ESCAPE);
                               }},
                      CloseWay{"CtrlF4",
                               [](HWND info) {
                                   SetFocus(GetDlgItem(info, IDC_NAME));
                                   automation::PressKey(VK_F4, automation::kControl);
                               }},
                      CloseWay{"SystemMenuClose",
                               [](HWND info) { PostMessage(info, WM_SYSCOMMAND, SC_CLOSE, 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The frame's commands that close every document window at once ask first
// too: Cancel keeps the typing and the program, No lets it go.
TEST_F(BirthInfoTest, CommandsThatCloseEveryWindowAskFirst) {
    Start();
    for (WORD command : {WORD{IDM_CLOSE_ALL}, WORD{IDM_NEW}, WORD{IDM_EXIT}}) {
        SCOPED_TRACE(command);
        if (Document(IDM_BIRTH_INFO) == 0)
            Command(IDM_BIRTH_INFO);
        HWND info = Document(IDM_BIRTH_INFO);
        for (int id : {IDC_NAME, IDC_BIRTH_DATE, IDC_BIRTH_TIME})
            SetDlgItemText(info, id, "");
        Focus(info, IDC_NAME);
        automation::TypeText("Ann\t122560\t0930\t");
        Settle();
        PostMessage(FrameWindow, WM_COMMAND, command, 0);
        EXPECT_EQ(SettleAnswering(IDCANCEL), "Save the birth information of Ann?");
        ASSERT_TRUE(IsWindow(FrameWindow));
        ASSERT_TRUE(IsWindow(info));
        EXPECT_EQ(ControlText(info, IDC_NAME), "Ann");
        if (command == IDM_EXIT)
            continue;
        PostMessage(FrameWindow, WM_COMMAND, command, 0);
        EXPECT_EQ(SettleAnswering(IDNO), "Save the birth information of Ann?");
        EXPECT_FALSE(IsWindow(info));
        EXPECT_EQ(Setting("Files", "Ann"), "");
    }
}

// Opening a person from Get File replaces the typing in Birth Information:
// it asks first, and Cancel keeps both windows as they were.
TEST_F(BirthInfoTest, GetFileAsksBeforeAnotherPersonReplacesTheTyping) {
    HWND info = Start();
    Focus(info, IDC_NAME);
    automation::TypeText("Ann\t122560\t0930\t");
    Settle();
    Command(IDM_GET_FILE);
    HWND get = Document(IDM_GET_FILE);
    ASSERT_NE(get, 0);
    PostMessage(get, WM_COMMAND, IDC_GET_FILE_OK, 0);
    EXPECT_EQ(SettleAnswering(IDCANCEL), "Save the birth information of Ann?");
    EXPECT_TRUE(IsWindow(get));
    EXPECT_EQ(ControlText(info, IDC_NAME), "Ann");
    PostMessage(get, WM_COMMAND, IDC_GET_FILE_OK, 0);
    EXPECT_EQ(SettleAnswering(IDNO), "Save the birth information of Ann?");
    EXPECT_FALSE(IsWindow(get));
    EXPECT_STREQ(BirthRecord.name, "");
}

TEST_F(BirthInfoTest, LoadedRecordFillsTheFieldsAndShowsItsHoroscope) {
    std::string record(58, '\0');
    record.replace(0, 4, "Dora");
    record.replace(31, 8, "12/25/60");
    record.replace(40, 5, "09:30");
    write("default.ntl", record);
    HWND info = Start();
    EXPECT_EQ(ControlText(info, IDC_NAME), "Dora");
    EXPECT_EQ(ControlText(info, IDC_BIRTH_DATE), "12/25/1960") << "with its century";
    EXPECT_EQ(ControlText(info, IDC_BIRTH_TIME), "09:30");
    EXPECT_STREQ(ChartTable[0].signName, "Capricorn");
    EXPECT_NE(Document(IDM_HOROSCOPE), 0);
}

TEST_F(BirthInfoTest, EmptyRecordOpensNoHoroscope) {
    Start();
    EXPECT_EQ(Document(IDM_HOROSCOPE), 0);
}

TEST_F(BirthInfoTest, BirthplaceButtonOpensTheMap) {
    HWND info = Start();
    ClickControl(info, IDC_BIRTHPLACE_BUTTON);
    Settle();
    EXPECT_NE(Document(IDM_BIRTH_PLACE), 0);
}

TEST_F(BirthInfoTest, EscapeClosesTheWindow) {
    HWND info = Start();
    Focus(info, IDC_NAME);
    automation::PressKey(VK_ESCAPE);
    Settle();
    EXPECT_EQ(Document(IDM_BIRTH_INFO), 0);
}

// Minimized, the window keeps the keys itself: typing, Tab and Enter reach
// none of its fields, and a control asked to take the focus gives it to the
// window. Restored, the focus goes back to the field that had it.
TEST_F(BirthInfoTest, MinimizedItTakesTheKeysItselfAndGivesThemBackWhenRestored) {
    HWND info = Start();
    Focus(info, IDC_NAME);
    SendMessage(info, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Settle();
    ASSERT_TRUE(IsIconic(info));
    EXPECT_EQ(GetFocus(), info);
    automation::TypeText("Zed\t\r");
    Settle();
    EXPECT_EQ(GetFocus(), info);
    EXPECT_EQ(ControlText(info, IDC_NAME), "");
    SetFocus(GetDlgItem(info, IDC_BIRTH_DATE));
    EXPECT_EQ(GetFocus(), info);
    // Ctrl+F6 to it and back keeps the focus on the icon too.
    automation::PressKey(VK_F6, automation::kControl);
    automation::PressKey(VK_F6, automation::kControl);
    Settle();
    EXPECT_TRUE(GetFocus() == info || !IsChild(info, GetFocus()));
    SendMessage(info, WM_SYSCOMMAND, SC_RESTORE, 0);
    Settle();
    EXPECT_FALSE(IsIconic(info));
    EXPECT_EQ(GetFocus(), GetDlgItem(info, IDC_NAME));
}

// Ctrl+F6 to a minimized About box leaves the focus on the icon, not on its
// OK button, so Space does not close it.
TEST_F(BirthInfoTest, AMinimizedAboutBoxKeepsTheFocusOffItsButton) {
    Start();
    Command(IDM_ABOUT);
    HWND about = Document(IDM_ABOUT);
    ASSERT_NE(about, 0);
    SendMessage(about, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Settle();
    ASSERT_TRUE(IsIconic(about));
    for (int i = 0; i < 2 && LOWORD(SendMessage(MdiClientWindow, WM_MDIGETACTIVE, 0, 0)) != about;
         ++i) {
        automation::PressKey(VK_F6, automation::kControl);
        Settle();
    }
    ASSERT_EQ(LOWORD(SendMessage(MdiClientWindow, WM_MDIGETACTIVE, 0, 0)), about);
    EXPECT_EQ(GetFocus(), about);
    automation::PressKey(VK_SPACE);
    Settle();
    EXPECT_EQ(Document(IDM_ABOUT), about) << "Space closed the minimized box";
}

// The icon shows only the icon: none of the window's controls show through.
TEST_F(BirthInfoTest, ItsIconShowsNoneOfItsControls) {
    HWND info = Start();
    SendMessage(info, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Settle();
    ASSERT_TRUE(IsIconic(info));
    const RECT icon = automation::Describe(info).rect;
    auto pixels = [&] {
        std::vector<COLORREF> all;
        for (int y = icon.top; y < icon.bottom; ++y)
            for (int x = icon.left; x < icon.right; ++x)
                all.push_back(Pixel(x, y));
        return all;
    };
    const std::vector<COLORREF> shown = pixels();
    // The same icon with every control hidden.
    for (HWND c = GetWindow(info, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        ShowWindow(c, SW_HIDE);
    InvalidateRect(info, nullptr, TRUE);
    Settle();
    EXPECT_TRUE(shown == pixels());
}

// The black pixels of a text: its first and last column and how many.
struct Ink {
    int first = INT_MAX;
    int last = -1;
    int count = 0;
    void add(int x) {
        first = std::min(first, x);
        last = std::max(last, x);
        ++count;
    }
};

// The text as the field's font draws it with nothing around it.
Ink InkOfText(HWND field, const std::string& text) {
    constexpr int kWidth = 200, kHeight = 40, kAt = 10;
    HDC screen = GetDC(0);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, kWidth, kHeight);
    ReleaseDC(0, screen);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HGDIOBJ oldFont = SelectObject(dc, static_cast<HFONT>(SendMessage(field, WM_GETFONT, 0, 0)));
    RECT all{0, 0, kWidth, kHeight};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    TextOut(dc, kAt, kAt, text.c_str(), static_cast<int>(text.size()));
    Ink ink;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (GetPixel(dc, x, y) == RGB(0, 0, 0))
                ink.add(x - kAt);
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return ink;
}

// The black pixels of a field's client area on the screen, by column of the
// client area; `rows` gets the first and last row with ink.
Ink InkOnScreen(HWND field, Ink* rows) {
    RECT client;
    GetClientRect(field, &client);
    POINT origin{0, 0};
    ClientToScreen(field, &origin);
    Ink ink;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            if (automation::PixelAt(origin.x + x, origin.y + y) == RGB(0, 0, 0)) {
                ink.add(x);
                rows->add(y);
            }
    return ink;
}

// Each field shows its whole text inside the well of the frame drawn on its
// client area (shadow lines 2 and 3 pixels in at the top and left, the light
// line 4 pixels in at the right and bottom): nothing of the text is drawn
// over, cut off or scrolled away, and the caret and a click agree with it.
TEST_F(BirthInfoTest, TheTypedTextsLieWholeInsideTheirFieldsFrames) {
    HWND info = Start();
    Focus(info, IDC_NAME);
    automation::TypeText("Mary Smith");
    automation::PressKey(VK_TAB);
    automation::TypeText("01201990");
    automation::PressKey(VK_TAB);
    automation::TypeText("0930");
    Settle();
    HWND time = GetDlgItem(info, IDC_BIRTH_TIME);
    ASSERT_EQ(GetFocus(), time);
    // The caret after the last character: one column past the text's ink.
    {
        Ink rows;
        const Ink ink = InkOnScreen(time, &rows);
        POINT caret;
        GetCaretPos(&caret);
        EXPECT_GT(caret.x, ink.last - 1);
        EXPECT_LE(caret.x, ink.last + 3);
        RECT client;
        GetClientRect(time, &client);
        EXPECT_LT(caret.x, client.right - 4) << "the caret lies inside the well";
        // A click a pixel into the first character puts the caret before it,
        // and so does one a pixel into the last character.
        HDC dc = GetDC(time);
        HGDIOBJ old = SelectObject(dc, static_cast<HFONT>(SendMessage(time, WM_GETFONT, 0, 0)));
        const int fourWide = LOWORD(GetTextExtent(dc, "09:3", 4));
        SelectObject(dc, old);
        ReleaseDC(time, dc);
        const int origin = ink.first - InkOfText(time, "09:30").first;
        POINT first{origin + 1, (rows.first + rows.last) / 2};
        POINT last{origin + fourWide + 1, first.y};
        ClientToScreen(time, &first);
        ClientToScreen(time, &last);
        automation::Click(first.x, first.y);
        Settle();
        EXPECT_EQ(LOWORD(SendMessage(time, EM_GETSEL, 0, 0)), 0);
        automation::Click(last.x, last.y);
        Settle();
        EXPECT_EQ(LOWORD(SendMessage(time, EM_GETSEL, 0, 0)), 4);
    }
    automation::PressKey(VK_TAB); // to the birthplace button: no caret, no selection
    Settle();
    for (int id : {IDC_NAME, IDC_BIRTH_DATE, IDC_BIRTH_TIME}) {
        HWND field = GetDlgItem(info, id);
        const std::string text = ControlText(info, id);
        RECT client;
        GetClientRect(field, &client);
        Ink rows;
        const Ink shown = InkOnScreen(field, &rows);
        const Ink alone = InkOfText(field, text);
        ASSERT_GT(alone.count, 0) << text;
        EXPECT_EQ(shown.count, alone.count) << text << ": every pixel of its ink is shown";
        EXPECT_EQ(shown.last - shown.first, alone.last - alone.first) << text;
        EXPECT_GE(shown.first, 4) << text;
        EXPECT_LE(shown.last, client.right - 5) << text;
        EXPECT_GE(rows.first, 4) << text;
        EXPECT_LE(rows.last, client.bottom - 5) << text;
    }
    EXPECT_EQ(ControlText(info, IDC_BIRTH_DATE), "01/20/1990");
    EXPECT_EQ(ControlText(info, IDC_BIRTH_TIME), "09:30");
}

// The frame fitted around a document window shows the window's whole
// border: its outer black line at the bottom lies inside the client.
TEST_F(BirthInfoTest, TheFittedFrameShowsTheWholeBorderOfItsWindow) {
    for (WORD kind : {IDM_BIRTH_INFO, IDM_ABOUT}) {
        if (kind == IDM_BIRTH_INFO)
            Start();
        else
            Command(kind);
        HWND window = Document(kind);
        ASSERT_NE(window, 0);
        const RECT outer = automation::Describe(window).rect;
        const RECT client = automation::Describe(GetParent(window)).rect;
        EXPECT_LE(outer.bottom, client.bottom) << kind;
        EXPECT_LE(outer.right, client.right) << kind;
        const int middle = (outer.left + outer.right) / 2;
        EXPECT_COLOUR(Pixel(middle, outer.bottom - 1), RGB(0, 0, 0)) << kind;
        EXPECT_COLOUR(Pixel(outer.right - 1, (outer.top + outer.bottom) / 2), RGB(0, 0, 0)) << kind;
    }
}

} // namespace
} // namespace ui
