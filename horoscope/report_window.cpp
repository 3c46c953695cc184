// The report, the title and the Sun-sign text put into their windows.
#include "horoscope/report_window.h"

void BuildReport(HWND, const CalendarDate&) {}
void SetHoroscopeTitle(HWND, const CalendarDate&) {}
void ShowSunSignText(HWND) {}
