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

// The nearest year is counted in days from the day shown, not in whole years.
TEST(DateField, TwoDigitsMeanTheNearestYear) {
    struct Case {
        const char* typed;
        CalendarDate shown;
        int year;
    };
    const Case cases[] = {
        {"06/01/26", Day(6, 1, 2026), 2026},
        {"06/01/27", Day(6, 1, 2026), 2027},
        {"06/01/94", Day(6, 1, 2026), 1994},
        {"06/01/75", Day(6, 1, 2026), 2075},
        {"01/01/00", Day(12, 31, 1999), 2000},
        {"12/31/99", Day(1, 1, 2000), 1999},
        {"06/01/93", Day(6, 1, 1993), 1993},
        {"01/05/05", Day(1, 5, 1905), 1905},
        {"12/31/99", Day(1, 1, 1900), 1899},
        // Fifty years away each way: the days decide.
        {"01/02/50", Day(12, 31, 2000), 2050},
        {"12/30/50", Day(1, 1, 2000), 1950},
        {"01/01/76", Day(6, 30, 2026), 2076},
        {"12/31/76", Day(6, 30, 2026), 1976},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadDateFieldText(c.typed, c.shown).year, c.year)
            << c.typed << " beside " << Full(c.shown);
}

// Four digits of the year mean that year, 1900-2099; six digits keep the
// nearest-year rule; more or fewer digits are refused.
TEST(DateField, TakesTheFullYearOfEightDigits) {
    struct Case {
        const char* typed;
        int check;
        const char* full; // beside 12/20/2026
    };
    const Case cases[] = {
        {"07/04/2005", 0, "07/04/2005"}, {"05/30/1930", 0, "05/30/1930"},
        {"01/01/1900", 0, "01/01/1900"}, {"12/31/2099", 0, "12/31/2099"},
        {"02/29/2000", 0, "02/29/2000"}, {"07/04/05", 0, "07/04/2005"},
        {"07/04/30", 0, "07/04/2030"},   {"12/31/1899", 1, nullptr},
        {"01/01/2100", 1, nullptr},      {"02/30/2004", 1, nullptr},
        {"13/01/2004", 1, nullptr},      {"07/04/200", 1, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckDateFieldText(c.typed), c.check) << c.typed;
        if (c.full != nullptr) {
            EXPECT_EQ(Full(ReadDateFieldText(c.typed, Day(12, 20, 2026))), c.full) << c.typed;
        }
    }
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
        // A text with four digits of the year keeps them.
        {"05/30/1930", Day(5, 30, 1930), true, "05/31/1930", "05/31/1930"},
        {"12/31/2049", Day(12, 31, 2049), true, "01/01/2050", "01/01/2050"},
        {"03/01/2000", Day(3, 1, 2000), false, "02/29/2000", "02/29/2000"},
        {"01/01/1900", Day(1, 1, 1900), false, "12/31/1899", "12/31/1899"},
        // Four digits of a year the field refuses step from the day shown.
        {"01/01/0000", Day(6, 15, 2026), false, "06/14/26", "06/14/2026"},
        {"07/04/9999", Day(6, 15, 2026), true, "06/16/26", "06/16/2026"},
    };
    for (const Case& c : cases) {
        char text[DateFieldTextSize];
        std::snprintf(text, sizeof text, "%s", c.text);
        CalendarDate shown = c.shown;
        StepDateText(text, shown, c.forward);
        EXPECT_STREQ(text, c.stepped) << c.text << (c.forward ? " up" : " down");
        EXPECT_EQ(Full(shown), c.full) << c.text << (c.forward ? " up" : " down");
    }
}

} // namespace
