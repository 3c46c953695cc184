// The chiselled frames.
#include "graphics/frames.h"

void DrawBevel(HDC, HWND, const RECT*) {}
void FrameControl(HDC, HWND, WORD) {}
void DrawDateFieldFrame(HDC, HWND) {}
void DrawUpArrowFrame(HDC, const RECT*) {}
void DrawDownArrowFrame(HDC, const RECT*) {}
void DrawRaisedButtonFrame(HDC, HWND) {}
void DrawPressedButtonFrame(HDC, HWND) {}
