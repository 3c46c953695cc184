// The transit calendar: every day of a range that has a transit, found by the
// transit finder itself, which searches forward from a day to the next day
// with one.
#pragma once

#include "ephemeris/calendar.h"
#include "horoscope/transits.h"

// The longest range a calendar covers: from a day to the same day 100 years on.
constexpr int MaxCalendarYears = 100;

// Calls dayFound for each day from first to last (both included) that has a
// transit, with TransitList holding that day's transits. Expects the natal
// rows in ChartTable; leaves the transit rows of some day of the range there.
using TransitDayProc = void (*)(void* context);
void ForEachTransitDay(const CalendarDate& first, const CalendarDate& last, TransitDayProc dayFound,
                       void* context);

// Whether a date is before another.
bool DateBefore(const CalendarDate& a, const CalendarDate& b);
