// The decorated controls.
#include "graphics/decorated_controls.h"

LRESULT EditControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(control, message, wParam, lParam);
}
LRESULT StaticFrameProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(control, message, wParam, lParam);
}
LRESULT ListBoxFrameProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(control, message, wParam, lParam);
}
LRESULT ComboFrameProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(control, message, wParam, lParam);
}
void DecorateHoroscopeWindow(HWND, HDC) {}
void DecorateBirthInfoWindow(HWND, HDC) {}
