// The chiselled frames: single-pixel highlight and shadow lines around the
// controls and on the picture and arrow buttons.
#pragma once

#include <win16/win16.h>

// The standard frame on the rectangle, or on the window's client rectangle.
void DrawBevel(HDC surface, HWND window, const RECT* rectangle);
// The standard frame on the dialog's surface, 4 pixels outside the control.
void FrameControl(HDC surface, HWND dialog, WORD id);
void DrawDateFieldFrame(HDC surface, HWND window);
void DrawUpArrowFrame(HDC surface, const RECT* item);
void DrawDownArrowFrame(HDC surface, const RECT* item);
void DrawRaisedButtonFrame(HDC surface, HWND window);
void DrawPressedButtonFrame(HDC surface, HWND window);
