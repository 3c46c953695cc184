/*
 * Turns civil dates into day numbers, centuries and weekdays, and decides whether typed date texts
 * are usable. The text functions reduce their input to bare digits through DateDigits, then cut
 * month, day and year out by position. The Check functions judge a text; the Read functions
 * extract its fields without judging them, so a caller that needs a real date checks first.
 */
#include "ephemeris/calendar.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

CalendarDate HoroscopeDate;

// January and February count as months 13 and 14 of the previous year, which puts the leap day at
// the year's end. 1 January 1900 becomes y 1899, m 13: c 693609, d 428, day 1 and b -12, with
// 1720994, make 2415020.
DayNumber DayNumberOf(int month, int day, int year) {
    int y = year < 0 ? year + 1 : year; // there is no year 0
    int m = month;
    if (month <= 2) {
        y -= 1;
        m = month + 12;
    }
    // The Gregorian calendar starts on 15 October 1582.
    std::int16_t b = 0;
    if (static_cast<float>(y * 10000.0 + m * 100.0 + day) >= 15821015.0f) {
        auto a = static_cast<std::int16_t>(y / 100);
        b = static_cast<std::int16_t>(2 - a + a / 4);
    }
    auto c = static_cast<std::int32_t>(365.25f * static_cast<float>(y));
    // The extra 0.0001 keeps a whole product such as 30.6 * 5 from being truncated to 152 instead
    // of 153.
    auto d = static_cast<std::int32_t>(30.6001 * (m + 1));
    return c + d + day + b + 1720994;
}

float CenturiesSince1900(int month, int day, int year) {
    auto days = static_cast<float>(DayNumberOf(month, day, year));
    return static_cast<float>((days - 2415020.0) / 36525.0);
}

bool DayFitsMonth(int day, int month, float year) {
    int length;
    switch (month) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            length = 31;
            break;
        case 4:
        case 6:
        case 9:
        case 11:
            length = 30;
            break;
        case 2: {
            float quarter = year / 4.0f;
            length = quarter == std::floor(quarter) ? 29 : 28;
            break;
        }
        default:
            return false; // a month that does not exist has no days
    }
    // Tests the upper end alone, so the caller has to rule out days below 1.
    return day <= length;
}

int DayOfWeek(DayNumber day) {
    // Day number 2415020 (1 January 1900) was a Monday.
    int weekday = static_cast<int>((static_cast<std::int64_t>(day) + 2) % 7);
    // A C++ remainder takes the sign of the dividend, so a negative one needs 7 added to land in
    // 0-6.
    return weekday < 0 ? weekday + 7 : weekday;
}

void DateDigits(const char* text, char digits[DateDigitsSize]) {
    int n = 0;
    for (const char* p = text; *p != '\0' && n < DateDigitsSize - 1; ++p)
        if (*p >= '0' && *p <= '9')
            digits[n++] = *p;
    digits[n] = '\0';
}

long TwoDigitValue(const char* text) {
    char field[3] = {};
    for (int i = 0; i < 2 && text[i] != '\0'; ++i)
        field[i] = text[i];
    return std::strtol(field, nullptr, 10);
}

// The decimal value of a digit string; a value too long for 32 bits comes
// out as the largest one, which no range check admits.
static long DigitValue(const char* digits) {
    long value = 0;
    for (const char* p = digits; *p != '\0'; ++p) {
        value = value * 10 + (*p - '0');
        if (value > 0x7FFFFFFF)
            return 0x7FFFFFFF;
    }
    return value;
}

int CheckDateText(const char* text) {
    char digits[DateDigitsSize];
    DateDigits(text, digits);
    long whole = DigitValue(digits);
    if (whole < 10100 || whole > 123199)
        return 1;
    // From here the digit string has at least five digits.
    long rest = DigitValue(digits + 2);
    // With six digits this is DDYY: the lower bound 0100 rules out day 00, which DayFitsMonth
    // would let through.
    if (rest < 100 || rest > 3199)
        return 1;
    int month = static_cast<int>(TwoDigitValue(digits));
    int day = static_cast<int>(TwoDigitValue(digits + 2));
    auto yy = static_cast<float>(std::strtod(digits + 4, nullptr));
    return DayFitsMonth(day, month, yy) ? 0 : 1;
}

// Stops at the terminating NUL, so a short text yields an empty field, which TwoDigitValue reads
// as 0, and not a read beyond the digits.
static const char* DigitsFrom(const char* digits, int position) {
    for (int i = 0; i < position && *digits != '\0'; ++i)
        ++digits;
    return digits;
}

DateTextFields ReadDateText(const char* text) {
    char digits[DateDigitsSize];
    DateDigits(text, digits);
    DateTextFields fields;
    fields.month = static_cast<int>(TwoDigitValue(digits));
    fields.day = static_cast<int>(TwoDigitValue(DigitsFrom(digits, 2)));
    fields.year = 1900 + static_cast<int>(TwoDigitValue(DigitsFrom(digits, 4)));
    return fields;
}

bool HasFourDigitYear(const char* text) {
    char digits[DateDigitsSize];
    DateDigits(text, digits);
    return std::strlen(text) == 10 && std::strlen(digits) == 8;
}

int CheckBirthDateText(const char* text) {
    if (std::strlen(text) == 8)
        return CheckDateText(text);
    if (!HasFourDigitYear(text))
        return 1;
    char digits[DateDigitsSize];
    DateDigits(text, digits);
    // HasFourDigitYear has established eight digits, so the last four are the year and digits[6]
    // and digits[7] exist.
    const long year = DigitValue(digits + 4);
    if (year < FirstFullBirthYear || year > LastFullBirthYear)
        return 1;
    // Month and day as in MMDDYY; the leap rule gives the same for the year's
    // last two digits as for the whole year, in 1900-2099.
    char shortForm[7] = {digits[0], digits[1], digits[2], digits[3], digits[6], digits[7], '\0'};
    return CheckDateText(shortForm);
}

DateTextFields ReadBirthDateText(const char* text) {
    // For 03/15/1987 this first takes 19 as the year and gives 1919; the block below replaces it
    // with 1987.
    DateTextFields fields = ReadDateText(text);
    if (HasFourDigitYear(text)) {
        char digits[DateDigitsSize];
        DateDigits(text, digits);
        fields.year = static_cast<int>(DigitValue(digits + 4));
    }
    return fields;
}
