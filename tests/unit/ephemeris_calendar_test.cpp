/*
 * Pins down the date arithmetic and the reading of typed dates. Dates become consecutive day
 * numbers, from which the weekday and the centuries since 1900 follow. Typed text is reduced to
 * its digits, which are then taken in pairs as month, day and year. The checking functions return
 * 0 for a usable date and 1 for a refused one, while the reading functions return fields even for
 * refused text, so a caller has to check first.
 */
#include <gtest/gtest.h>

#include "ephemeris/calendar.h"

TEST(DayNumberOf, MatchesKnownJulianDays) {
    // 4 and 15 October 1582 get consecutive numbers, because the calendar reform dropped the days
    // between them. 29 February 1900, which the Gregorian calendar lacks, shares 2415079 with 1
    // March.
    struct Case {
        int month, day, year;
        DayNumber expected;
    } cases[] = {
        {1, 1, 1900, 2415020},  {1, 1, 2000, 2451544},  {12, 31, 1999, 2451543},
        {3, 21, 1990, 2447971}, {10, 4, 1582, 2299159}, {10, 15, 1582, 2299160},
        {2, 28, 1900, 2415078}, {2, 29, 1900, 2415079}, {3, 1, 1900, 2415079},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DayNumberOf(c.month, c.day, c.year), c.expected)
            << c.month << "/" << c.day << "/" << c.year;
}

TEST(DayNumberOf, CountsYearsBeforeOneWithoutYearZero) {
    // 1 January of year 1 follows 31 December of year -1 (1 BC) directly.
    EXPECT_EQ(DayNumberOf(1, 1, 1) - DayNumberOf(12, 31, -1), 1);
}

TEST(CenturiesSince1900, IsZeroAt1900AndSinglePrecision) {
    EXPECT_EQ(CenturiesSince1900(1, 1, 1900), 0.0f);
    // 1 January 1995 is 34698 days after 1 January 1900, and 34698 / 36525 gives 0.9499795. The
    // comparison is exact, so a change in rounding or precision fails here.
    EXPECT_EQ(CenturiesSince1900(1, 1, 1995), 0.949979484f);
}

TEST(DayFitsMonth, KnowsMonthLengthsAndEveryFourthYearLeap) {
    // Years 1900 and 0 count as leap years, unlike 1900 in the Gregorian calendar. Months 0 and 13
    // are refused even with day 1.
    struct Case {
        int day, month;
        float year;
        bool fits;
    } cases[] = {
        {29, 2, 1900, true},  {29, 2, 0, true},    {29, 2, 1901, false}, {28, 2, 1901, true},
        {31, 4, 1990, false}, {30, 4, 1990, true}, {31, 12, 1990, true}, {32, 1, 1990, false},
        {1, 13, 1990, false}, {1, 0, 1990, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DayFitsMonth(c.day, c.month, c.year), c.fits)
            << c.day << "/" << c.month << "/" << c.year;
}

TEST(DateDigits, KeepsOnlyDigitsBounded) {
    char digits[DateDigitsSize];
    DateDigits("12-31.99x", digits);
    EXPECT_STREQ(digits, "123199");
    // Longer input is cut to DateDigitsSize - 1 digits, which leaves room for the terminating
    // zero.
    std::string longText(200, '7');
    DateDigits(longText.c_str(), digits);
    EXPECT_EQ(std::string(digits), std::string(DateDigitsSize - 1, '7'));
}

// Text shorter than two characters is read as far as it goes, and empty text gives 0.
TEST(TwoDigitValue, ReadsTheFirstTwoCharacters) {
    EXPECT_EQ(TwoDigitValue("7"), 7);
    EXPECT_EQ(TwoDigitValue(""), 0);
    EXPECT_EQ(TwoDigitValue("1234"), 12);
    EXPECT_EQ(TwoDigitValue("05"), 5);
}

TEST(CheckDateText, AcceptsExactlyTheUsableDates) {
    // Separators don't matter, but each field needs its leading zero: "1/1/92" leaves only the
    // four digits 1192 and is refused. "02/29/00" passes because it means 1900, a leap year by the
    // rule used here.
    struct Case {
        const char* text;
        int expected;
    } cases[] = {
        {"12/31/99", 0},
        {"02/29/00", 0},
        {"12-31-99", 0},
        {"12.31.99", 0},
        {"01/01/00", 0},
        {"02/30/92", 1},
        {"13/01/92", 1},
        {"00/10/92", 1},
        {"01/32/92", 1},
        {"1/1/92", 1},
        {"02/29/01", 1},
        {"", 1},
        {"ab/cd/ef", 1},
        // Five digits pass the range checks with a month of 10 to 99; only real
        // months are usable.
        {"20/10/5", 1},
        {"13/15/0", 1},
        // Far too many digits for 32 bits.
        {"99999999999999999999", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckDateText(c.text), c.expected) << c.text;
}

TEST(ReadDateText, ReadsTwoDigitYearsAsNineteenHundreds) {
    DateTextFields d = ReadDateText("12/19/93");
    EXPECT_EQ(d.month, 12);
    EXPECT_EQ(d.day, 19);
    EXPECT_EQ(d.year, 1993);
    EXPECT_EQ(ReadDateText("01/01/00").year, 1900);
    // The digits 012 give month 01 and day 2. No digits are left for the year, so it counts as 0
    // and becomes 1900.
    DateTextFields partial = ReadDateText("01/2");
    EXPECT_EQ(partial.day, 2);
    EXPECT_EQ(partial.year, 1900);
}

// A birth date has 8 characters with a two-digit year, or 10 with a year
// from 1900 to 2099; every other length is refused, never cut to 8.
TEST(CheckBirthDateText, TakesBothFormsAndNothingElse) {
    // A four-digit year is read only from 10 characters holding 8 digits; other text is read in
    // pairs. "7/4/2005" gives 74, 20 and 05, so its year is 1905 and its month is refused.
    // "07/04/20051" gives 07, 04 and 20, hence 1920.
    struct Case {
        const char* text;
        int expected;
        int year; // as ReadBirthDateText reads it
    } cases[] = {
        {"12/25/60", 0, 1960},
        {"07/04/05", 0, 1905},
        {"07/04/2005", 0, 2005},
        {"07-04-2005", 0, 2005},
        {"01/01/1900", 0, 1900},
        {"12/31/2099", 0, 2099},
        {"12/31/1899", 1, 1899},
        {"01/01/2100", 1, 2100},
        {"07/04/0005", 1, 5},
        {"02/29/2000", 0, 2000},
        {"02/29/2004", 0, 2004},
        {"02/29/1900", 0, 1900}, // every fourth year is a leap year here
        {"02/29/2001", 1, 2001},
        {"02/29/2100", 1, 2100}, // a leap year by the rule, but out of range
        {"02/30/2000", 1, 2000},
        {"13/01/2000", 1, 2000},
        {"00/10/2000", 1, 2000},
        {"07/04/200", 1, 1920},   // 9 characters
        {"07/04/20051", 1, 1920}, // 11 characters
        {"7/4/2005", 1, 1905},    // 8 characters, but not MM/DD/YY
        {"07042005", 1, 1920},
        {"07/04/20/5", 1, 1920}, // 10 characters, 7 digits
        {"0704200512", 1, 1920}, // 10 digits
        {"", 1, 1900},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckBirthDateText(c.text), c.expected) << c.text;
        EXPECT_EQ(ReadBirthDateText(c.text).year, c.year) << c.text;
    }
    const DateTextFields d = ReadBirthDateText("07/04/2005");
    EXPECT_EQ(d.month, 7);
    EXPECT_EQ(d.day, 4);
    EXPECT_EQ(ReadDateText("07/04/2005").year, 1920) << "horoscope fields keep two digits";
}

TEST(DayOfWeek, CountsFromSunday) {
    EXPECT_EQ(DayOfWeek(DayNumberOf(1, 1, 1900)), 1); // a Monday
    EXPECT_EQ(DayOfWeek(DayNumberOf(1, 1, 2000)), 6); // a Saturday
    EXPECT_EQ(DayOfWeek(DayNumberOf(12, 19, 1993)), 0);
}
