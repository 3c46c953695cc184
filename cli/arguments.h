// The arguments that the report and calendar commands share.
#pragma once

#include "ephemeris/calendar.h"

// A full date MM/DD/YYYY of the program's calendar.
bool ParseFullDate(const char* text, CalendarDate& date);
// The natal chart for a birth-date text as the window's field holds it, with
// the transit rows of HoroscopeDate; false for a text that names no month.
bool BuildChartFor(const char* birthText);
