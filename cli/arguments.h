// The arguments that the report and calendar commands share.
#pragma once

#include "ephemeris/calendar.h"

// A date of the program's calendar: MM/DD/YYYY, or MM/DD/YY for 19YY as the
// program reads a two-digit year.
bool ParseFullDate(const char* text, CalendarDate& date);
constexpr char DateProblem[] = "not a date MM/DD/YYYY or MM/DD/YY";
// The natal chart for a birth-date text as the window's field holds it, with
// the transit rows of HoroscopeDate; false for a text that names no month.
bool BuildChartFor(const char* birthText);
