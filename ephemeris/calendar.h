// Calendar arithmetic: day numbers, the time argument of the ephemeris, and
// the date texts (MM/DD/YY) of the birth-date and horoscope-date fields.
#pragma once

#include <cstdint>

// The Julian date of the noon before a civil date: 1 January 1900 is 2415020.
using DayNumber = std::int32_t;

// A day as the system's date gives it; dayOfWeek 0 is Sunday.
struct CalendarDate {
    std::uint8_t day;
    std::uint8_t month;
    std::int16_t year; // the full year, 1994 and not 94
    std::uint8_t dayOfWeek;
};

// The day whose horoscope is shown: the system date at start-up, then
// whatever the horoscope window steps or types it to.
extern CalendarDate HoroscopeDate;

DayNumber DayNumberOf(int month, int day, int year);
float CenturiesSince1900(int month, int day, int year);
// Every year divisible by 4 is a leap year here, 1900 included; the year may be
// the full year or its last two digits.
bool DayFitsMonth(int day, int month, float year);
// 0 = Sunday, from the day number.
int DayOfWeek(DayNumber day);

// Date texts: only the digits count, and a two-digit year YY is 1900 + YY.
constexpr int DateDigitsSize = 64;
void DateDigits(const char* text, char digits[DateDigitsSize]);
long TwoDigitValue(const char* text);
// 0 when the text is a usable date, 1 when not.
int CheckDateText(const char* text);

// The month, day and full year that a date text reads as.
struct DateTextFields {
    int month;
    int day;
    int year;
};
DateTextFields ReadDateText(const char* text);

// Birth dates come in two forms: MM/DD/YY, the year 1900 + YY as above, and
// MM/DD/YYYY for any year from 1900 to 2099.
constexpr int FirstFullBirthYear = 1900;
constexpr int LastFullBirthYear = 2099;
// True for a text of 10 characters of which 8 are digits, MM/DD/YYYY.
bool HasFourDigitYear(const char* text);
// 0 when the text is a usable birth date: 8 characters that CheckDateText
// takes, or MM/DD/YYYY with a day of its month and a year 1900-2099; 1 when
// it is neither.
int CheckBirthDateText(const char* text);
// As ReadDateText, but MM/DD/YYYY gives its four-digit year.
DateTextFields ReadBirthDateText(const char* text);
