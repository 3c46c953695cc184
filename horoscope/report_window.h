// The report and the title put into the horoscope window: its ReportView
// and its caption.
#pragma once

#include <win16/win16.h>

#include "ephemeris/calendar.h"

// Builds the report of the TransitList for the date into the window's
// ReportView, in the variant that the Preferences menu's check mark asks for.
void BuildReport(HWND window, const CalendarDate& date);
void SetHoroscopeTitle(HWND window, const CalendarDate& date);
