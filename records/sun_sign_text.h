// The Birth Information window's Sun-sign field: the text of the natal
// Sun's sign, from the chart of the birth date typed.
#pragma once

#include <win16/win16.h>

// The natal Sun's sign text into the Birth Information window's field 703.
void ShowSunSignText(HWND window);
// The chart of a birth-date text (BuildChartTable), then its Sun-sign text in
// the Birth Information window; a text that names no month changes neither.
void BuildNatalChart(HWND window, const char* dateText);
