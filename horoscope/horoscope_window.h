// The horoscope window (the document window of kind 261): the day's report in
// its ReportView, the date field and the two arrow buttons that step the day.
#pragma once

#include <win16/win16.h>

#include "horoscope/report_window.h"

// The class procedure of the buttons, which the arrow buttons' procedure
// replaces and calls; set as each button is decorated.
extern WNDPROC OldButtonProc;

// The date field's text that the field handler last took up.
constexpr int LastDateTextSize = 12;
extern char LastDateText[LastDateTextSize];

void InitHoroscopeWindow(HWND window);
// The hourglass while a search runs (the search's SearchCursorHook).
void ShowSearchCursor(BOOL searching);
HWND CreateReportView(HWND window);
// The date field lost the focus: takes up a changed date and shows its horoscope.
void HoroscopeDateFieldLostFocus(HWND window);

LRESULT ArrowButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam);
void StepDateForward(HWND button);
void StepDateBack(HWND button);
// Waits, without processing messages and mostly asleep, until more than
// ticks ticks have passed.
void WaitTicks(int ticks);
