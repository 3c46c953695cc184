// The keystroke filter of the date and time fields: the rules by themselves,
// and typing into a real field.
#include <string>

#include "dialogs/mdi_dialog.h"
#include "graphics/date_key_filter.h"
#include "graphics/decorated_controls.h"
#include "graphics_canvas.h"
#include "resources/ids.h"

namespace {

constexpr WORD Date = IDC_BIRTH_DATE, Time = IDC_BIRTH_TIME, HoroscopeDate = IDC_HOROSCOPE_DATE,
               Name = IDC_NAME;

struct KeyCase {
    WORD id;
    // The length of the text before the key arrives: typing the second digit of a month is judged
    // at length 1.
    int length;
    char character;
    KeyVerdict verdict;
};

TEST(DateKeyFilter, JudgesByFieldAndLength) {
    const KeyCase cases[] = {
        {Date, 0, '\b', KeyVerdict::Pass},
        {Time, 3, '.', KeyVerdict::Pass},
        {Date, 2, ' ', KeyVerdict::Refuse},
        {Date, 0, '/', KeyVerdict::Refuse},
        {Date, 2, '/', KeyVerdict::Pass},
        {HoroscopeDate, 5, '/', KeyVerdict::Pass},
        {Date, 3, '/', KeyVerdict::Drop},
        {HoroscopeDate, 6, '/', KeyVerdict::Drop},
        {Date, 4, '/', KeyVerdict::Refuse},
        {Time, 2, '/', KeyVerdict::Refuse},
        {Time, 2, ':', KeyVerdict::Refuse}, // only ever put in automatically
        {Date, 0, 'a', KeyVerdict::Refuse},
        {Date, 0, '\t', KeyVerdict::Refuse},
        {Date, 1, '2', KeyVerdict::PassWithSlash},
        {HoroscopeDate, 4, '5', KeyVerdict::PassWithSlash},
        {Time, 1, '9', KeyVerdict::PassWithColon},
        {Time, 4, '9', KeyVerdict::Pass},
        {Date, 2, '3', KeyVerdict::Pass}, // no separator: 123
        {Date, 9, '7', KeyVerdict::Pass}, // no upper limit
    };
    // The failing case is named by its field, length and character, as the loop's own line number
    // would not tell the cases apart.
    for (const KeyCase& c : cases)
        EXPECT_EQ(FilterDateKey(c.id, c.length, c.character), c.verdict)
            << "field " << c.id << ", length " << c.length << ", '" << c.character << "'";
    EXPECT_TRUE(IsFilteredField(Date) && IsFilteredField(Time) && IsFilteredField(HoroscopeDate));
    EXPECT_FALSE(IsFilteredField(Name));
}

class TypingTest : public graphics_test::CanvasTest {
  protected:
    // Makes a focused field with the program's edit procedure in front. The first call also makes
    // the canvas, and later calls reuse it, so one test can hold several fields.
    HWND Field(WORD id) {
        if (!canvas_)
            MakeCanvas(300, 100);
        // The remainder 0, 1 or 2 puts the field at y 10, 40 or 70; the lowest ends at 90, inside
        // the canvas's height of 100.
        HWND edit = CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 10,
                                 10 + 30 * (id % 3), 100, 20, canvas_, id, 0, nullptr);
        // Each call subclasses a new EDIT, so the procedure handed back is the class's own and the
        // one shared slot stays right for earlier fields.
        OldEditProc = reinterpret_cast<WNDPROC>(
            SetWindowLong(edit, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(EditControlProc)));
        SetFocus(edit);
        Settle();
        return edit;
    }
    static std::string Text(HWND edit) {
        char text[64];
        GetWindowText(edit, text, sizeof text);
        return text;
    }
    static void Type(const std::string& text) {
        win16::automation::TypeText(text);
        Settle();
    }
};

TEST_F(TypingTest, DigitsBecomeADateAndATime) {
    HWND date = Field(Date);
    // The 2 typed at length 1 brings the first slash and the 5 at length 4 the second: "12/", then
    // "12/25/", then the year.
    Type("122560");
    EXPECT_EQ(Text(date), "12/25/60");
    // A four-digit year simply goes on: eight digits make MM/DD/YYYY.
    SetWindowText(date, "");
    Type("07042005");
    EXPECT_EQ(Text(date), "07/04/2005");
    HWND time = Field(Time);
    Type("0930");
    EXPECT_EQ(Text(time), "09:30");
}

TEST_F(TypingTest, RefusedKeysBeepAndDroppedSlashesDoNot) {
    HWND date = Field(Date);
    // Beeps are compared with this starting count, so only those caused by the typing below
    // matter.
    int beeps = win16::automation::BeepCount();
    Type("/");
    EXPECT_EQ(Text(date), "");
    EXPECT_EQ(win16::automation::BeepCount(), beeps + 1);
    // The slash already follows the 2, so the typed one arrives at length 3 and is dropped without
    // a beep.
    Type("12/");
    EXPECT_EQ(Text(date), "12/");
    EXPECT_EQ(win16::automation::BeepCount(), beeps + 1);
    // Deleting the automatic separator lets a typed one in, and a digit at
    // length 2 gets none.
    Type("\b/");
    EXPECT_EQ(Text(date), "12/");
    Type("\b3");
    EXPECT_EQ(Text(date), "123");
    // Both the letter and the space are refused, which adds two beeps to the one from the leading
    // slash.
    Type("x ");
    EXPECT_EQ(Text(date), "123");
    EXPECT_EQ(win16::automation::BeepCount(), beeps + 3);
}

TEST_F(TypingTest, JudgesByLengthWhereverTheCaretIs) {
    HWND date = Field(Date);
    // The slash comes by itself after "12", so the text is four characters long before the caret
    // moves to the front.
    Type("12/2");
    SendMessage(date, EM_SETSEL, 0, MAKELONG(0, 0));
    Type("5"); // length 4: a "/" follows, at the caret
    EXPECT_EQ(Text(date), "5/12/2");
}

TEST_F(TypingTest, OtherFieldsTakeAnyText) {
    HWND name = Field(Name);
    // The text mixes letters, a space, a slash and a colon, which the filtered fields refuse at
    // some or all of the lengths tested above.
    Type("Ann 1/2:");
    EXPECT_EQ(Text(name), "Ann 1/2:");
}

} // namespace
