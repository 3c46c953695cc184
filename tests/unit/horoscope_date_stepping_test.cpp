// The horoscope day's date field: its text, the year its two digits mean, and
// the arrow buttons' steps through months, years and centuries.
#include <gtest/gtest.h>

#include <string>

#include "horoscope/date_stepping.h"

namespace {

// Takes the month first, as the field shows it, while CalendarDate stores the day first; the swap
// happens here.
CalendarDate Day(int month, int day, int year) {
    return CalendarDate{static_cast<std::uint8_t>(day), static_cast<std::uint8_t>(month),
                        static_cast<std::int16_t>(year), 0};
}

// Writes the year with four digits, so that a wrong century shows up in a comparison; the field's
// own text would hide it.
std::string Full(const CalendarDate& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", d.month, d.day, d.year);
    return text;
}

TEST(DateField, TwoDigitsMeanTheNearestYear) {
    struct Case {
        int yy;
        int shown;
        int year;
    };
    // The year chosen is the one nearest to the year shown, and on a tie the earlier one. Beside
    // 2026, 75 means 2075, 49 years away, rather than 1975, 51 years away; 76 is 50 years from
    // both and gives 1976. 50 beside 2000 is a tie as well.
    const Case cases[] = {
        {26, 2026, 2026}, {27, 2026, 2027}, {94, 2026, 1994}, {76, 2026, 1976}, // 1976 and 2076 tie
        {75, 2026, 2075}, {0, 1999, 2000},  {99, 2000, 1999}, {93, 1993, 1993},
        {5, 1905, 1905},  {99, 1900, 1899}, {50, 2000, 1950},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NearestYear(c.yy, c.shown), c.year) << c.yy << " beside " << c.shown;
}

TEST(DateField, ShowsTheLastTwoDigitsOfTheYear) {
    char text[DateFieldTextSize];
    FormatDateFieldText(text, Day(12, 20, 2026));
    EXPECT_STREQ(text, "12/20/26");
    FormatDateFieldText(text, Day(1, 5, 1905));
    EXPECT_STREQ(text, "01/05/05");
    FormatDateFieldText(text, Day(3, 1, 2000));
    EXPECT_STREQ(text, "03/01/00");
}

// The date shown only settles the century, since month, day and the two year digits come from the
// text. Digits without slashes are read in pairs.
TEST(DateField, ATypedDateIsReadBesideTheDayShown) {
    EXPECT_EQ(Full(ReadDateFieldText("01/15/94", Day(12, 20, 2026))), "01/15/1994");
    EXPECT_EQ(Full(ReadDateFieldText("01/15/27", Day(12, 20, 2026))), "01/15/2027");
    EXPECT_EQ(Full(ReadDateFieldText("011594", Day(12, 20, 1993))), "01/15/1994");
}

TEST(DateField, ArrowsStepThroughMonthsYearsAndCenturies) {
    // The text and the date shown go in separately because the text lacks the century: "01/01/00"
    // steps back to 1999 when 2000 is shown, but to 1899 when 1900 is shown. When the text is
    // empty or its month does not exist, the step starts from the date shown.
    struct Case {
        const char* text;
        CalendarDate shown;
        bool forward;
        const char* stepped;
        const char* full;
    };
    const Case cases[] = {
        {"02/28/93", Day(2, 28, 1993), true, "03/01/93", "03/01/1993"},
        {"02/28/92", Day(2, 28, 1992), true, "02/29/92", "02/29/1992"},
        {"12/31/93", Day(12, 31, 1993), true, "01/01/94", "01/01/1994"},
        {"12/31/99", Day(12, 31, 1999), true, "01/01/00", "01/01/2000"},
        {"01/01/00", Day(1, 1, 2000), false, "12/31/99", "12/31/1999"},
        {"03/01/93", Day(3, 1, 1993), false, "02/28/93", "02/28/1993"},
        {"01/01/93", Day(1, 1, 1993), false, "12/31/92", "12/31/1992"},
        // A rejected day steps to the last day that exists, not to 02/29/93.
        {"02/31/93", Day(2, 28, 1993), false, "02/28/93", "02/28/1993"},
        {"04/31/93", Day(4, 1, 1993), false, "04/30/93", "04/30/1993"},
        {"12/20/26", Day(12, 20, 2026), true, "12/21/26", "12/21/2026"},
        {"02/28/00", Day(2, 28, 2000), true, "02/29/00", "02/29/2000"},
        {"01/01/00", Day(1, 1, 1900), false, "12/31/99", "12/31/1899"},
        {"", Day(4, 30, 2026), true, "05/01/26", "05/01/2026"},          // an empty field
        {"13/01/26", Day(6, 15, 2026), false, "06/14/26", "06/14/2026"}, // no such month
        {"00/01/93", Day(6, 15, 2026), false, "06/14/26", "06/14/2026"},
    };
    for (const Case& c : cases) {
        char text[DateFieldTextSize];
        // StepDateText rewrites both the text and the date in place, so each case works on copies
        // of its row.
        std::snprintf(text, sizeof text, "%s", c.text);
        CalendarDate shown = c.shown;
        StepDateText(text, shown, c.forward);
        EXPECT_STREQ(text, c.stepped) << c.text << (c.forward ? " up" : " down");
        EXPECT_EQ(Full(shown), c.full) << c.text << (c.forward ? " up" : " down");
    }
}

} // namespace
