// The text side of the horoscope: the report built from the TransitList and
// the "TEXT" resources, and the horoscope window's title. The window code
// puts these texts into its controls.
#pragma once

#include <win16/win16.h>

#include "ephemeris/calendar.h"

constexpr DWORD ReportBufferSize = 4096;
constexpr char NoTransitsText[] = "No transits today. Your next transit will be on:";

// The report for the date asked for: the texts of TransitList's names in list
// order, serious or humorous (the name with "1"); or, when the list holds a
// later day, only the line naming that day. A name without a text adds
// nothing. Returns a movable block holding the NUL-ended report, which the
// caller frees, or 0 when there was no memory for it.
HGLOBAL BuildReportText(const CalendarDate& date, BOOL serious);

// "Mary's horoscope for 12/19/1993": the first word of the name (at most 23
// characters) and the date without leading zeros.
constexpr int HoroscopeTitleSize = 64;
void FormatHoroscopeTitle(char title[HoroscopeTitleSize], const char* name,
                          const CalendarDate& date);
