// The procedures that every control of a document window is given, so that it
// draws its frame after painting itself, and the fixed decorations of the
// horoscope and Birth Information windows.
#pragma once

#include <win16/win16.h>

// The class procedures that the decorating procedures replace and call, one
// slot per class, set as each control is decorated.
extern WNDPROC OldEditProc;
extern WNDPROC OldListBoxProc;
extern WNDPROC OldStaticProc;
extern WNDPROC OldComboProc;

LRESULT EditControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StaticFrameProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ListBoxFrameProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ComboFrameProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

void DecorateHoroscopeWindow(HWND window, HDC surface);
void DecorateBirthInfoWindow(HWND window, HDC surface);
