// The Birth Information window of the running program: the entry problems
// and where they put the focus, the fields going into the record, and the
// record coming into the fields.
#include <cstring>
#include <string>

#include "ephemeris/chart.h"
#include "records/birth_info_window.h"
#include "records/birth_record.h"
#include "shell/shell.h"
#include "shell_program.h"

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

TEST_F(BirthInfoTest, FieldsGoIntoTheRecordWhenTheyLoseTheFocus) {
    HWND info = Start();
    Focus(info, IDC_NAME);
    automation::TypeText("Bartholomew Fitzgerald-Montague III");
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
    // The field still holds the first date, so it is emptied before new digits are typed.
    SetDlgItemText(info, IDC_BIRTH_DATE, "");
    automation::TypeText("073090");
    Settle();
    Focus(info, IDC_BIRTH_TIME);
    EXPECT_STREQ(BirthRecord.birthDate, "07/30/90");
    EXPECT_STREQ(ChartTable[0].signName, "Leo");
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
    // Keeps the chart made from the typed date, to compare with the one made after loading.
    ChartRow typed[10];
    std::memcpy(typed, ChartTable, sizeof typed);

    // Stands for choosing a birthplace on the map; with 0 the button would only ask for one.
    BirthRecord.mapX = 120;
    ClickControl(info, IDC_HOROSCOPE_BUTTON);
    Settle();
    EXPECT_NE(Document(IDM_HOROSCOPE), 0);
    const std::string file = Setting("Files", "Kid");
    ASSERT_NE(file, "");
    const std::string saved = read(file.substr(file.rfind('/') + 1));
    ASSERT_EQ(saved.size(), 62u);
    // The name takes 31 bytes, 30 characters and a zero, so the date starts at offset 31.
    EXPECT_STREQ(saved.c_str() + 31, "07/04/05");
    // The tail after the 58 bytes is "ZY" and the year, low byte first: 0x07D5 is 2005. The
    // explicit length makes the comparison cover exactly four bytes.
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
    // Shows that the comparison above means something: the two-digit date alone gives a different
    // chart, so the match came from the year kept in the file.
    BuildNatalChart(0, "07/04/05");
    EXPECT_NE(std::memcmp(typed, ChartTable, sizeof typed), 0) << "1905 is another chart";
}

TEST_F(BirthInfoTest, ClosingCopiesAllThreeFieldsAndSavesNothing) {
    HWND info = Start();
    SetDlgItemText(info, IDC_NAME, "Cleo");
    SetDlgItemText(info, IDC_BIRTH_DATE, "01/02/03");
    SetDlgItemText(info, IDC_BIRTH_TIME, "04:05");
    EXPECT_STREQ(BirthRecord.name, "") << "setting a text is no focus change";
    SendMessage(info, WM_CLOSE, 0, 0);
    Settle();
    EXPECT_EQ(Document(IDM_BIRTH_INFO), 0);
    EXPECT_STREQ(BirthRecord.name, "Cleo");
    EXPECT_STREQ(BirthRecord.birthDate, "01/02/03");
    EXPECT_STREQ(BirthRecord.birthTime, "04:05");
    EXPECT_EQ(Setting("Files", "Cleo"), "");
}

// The file must be there before Start, because the program reads it while starting. Name, date and
// time lie at offsets 0, 31 and 40; the other bytes stay zero, and the horoscope opens all the
// same.
TEST_F(BirthInfoTest, LoadedRecordFillsTheFieldsAndShowsItsHoroscope) {
    std::string record(58, '\0');
    record.replace(0, 4, "Dora");
    record.replace(31, 8, "12/25/60");
    record.replace(40, 5, "09:30");
    write("default.ntl", record);
    HWND info = Start();
    EXPECT_EQ(ControlText(info, IDC_NAME), "Dora");
    EXPECT_EQ(ControlText(info, IDC_BIRTH_DATE), "12/25/60");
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

} // namespace
} // namespace ui
