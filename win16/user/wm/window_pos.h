// What window_pos.cpp offers window creation and the frame: a new window's
// first showing, the title the desktop shows, and the coordinate range.
#pragma once

#include <string>

#include "user/wm/window_object.h"

namespace win16::user {

void ShowNewWindow(Window& w);
// The title that the desktop shows for a top-level window: its own, or for a
// window without one (a message box with an empty caption), its owner's.
std::string DesktopTitleOf(const Window& w);
// The rectangle at (x, y) of that size kept within 16-bit coordinates, as the
// original platform stores them: no window costs more than that range allows.
RECT RectInCoordinateRange(long long x, long long y, long long width, long long height);

} // namespace win16::user
