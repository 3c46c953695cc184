// What paint.cpp offers the window manager: update regions (what is due to
// be painted) and the paint requests made of them.
#pragma once

#include "user/wm/window_object.h"

namespace win16::user {

void InvalidateArea(Window& w, const RECT& clientRect, bool erase, bool withChildren);
void InvalidateWhole(Window& w);  // frame, client and every descendant
void ExposeParentArea(Window& w); // the parent area that w covered
// The parent area that w covered at `oldRect` and no longer covers.
void ExposeVacatedArea(Window& w, const RECT& oldRect);
// The next window with something to paint (frames alone are painted on
// the way).
bool FindWindowToPaint(HWND* out);
void PaintFrameNow(Window& w);

} // namespace win16::user
