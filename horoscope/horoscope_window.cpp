// The horoscope window and its date stepping.
#include "horoscope/horoscope_window.h"

char LastDateText[LastDateTextSize] = "";

void InitHoroscopeWindow(HWND) {}
HWND CreateReportView(HWND) {
    return 0;
}
void HoroscopeDateFieldLostFocus(HWND) {}
LRESULT ArrowButtonProc(HWND, UINT, WPARAM, LPARAM) {
    return 0;
}
void StepDateForward(HWND) {}
void StepDateBack(HWND) {}
void WaitTicks(int) {}
