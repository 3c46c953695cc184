// The report, the title and the Sun-sign text put into their windows: the
// horoscope window's ReportView and title, and the Birth Information window's
// Sun-sign field with the chart it comes from.
#pragma once

#include <win16/win16.h>

#include "ephemeris/calendar.h"

// Builds the report of the TransitList for the date into the window's
// ReportView, in the variant that the Preferences menu's check mark asks for.
void BuildReport(HWND window, const CalendarDate& date);
void SetHoroscopeTitle(HWND window, const CalendarDate& date);
// The natal Sun's sign text into the Birth Information window's field 703.
void ShowSunSignText(HWND window);
// The chart of a birth-date text (BuildChartTable), then its Sun-sign text in
// the Birth Information window; a text that names no month changes neither.
void BuildNatalChart(HWND window, const char* dateText);
