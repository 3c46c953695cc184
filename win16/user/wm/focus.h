// What focus.cpp offers: the keyboard focus, the active top-level window and
// the capture, moved as windows come, go, minimize and restore.
#pragma once

#include "user/wm/window_object.h"

namespace win16::user {

HWND ActiveWindow();
void ActivateWindow(HWND top, WPARAM how);
// The top-level window to activate when `leaving` stops being active.
HWND NextToActivate(HWND leaving);
// Moves focus, capture and (unless only disabled) activation away from w.
void WindowGoingAway(Window& w, bool deactivate = true);
// Moves the focus from a control of a window being minimized to the window.
void FocusOntoMinimized(HWND hwnd);
void FocusBackIntoRestored(HWND hwnd);
// A click on, or a close of, a disabled owner brings its modal window forward.
void BringModalWindowForward(Window& owner);

} // namespace win16::user
