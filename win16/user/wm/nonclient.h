// What nonclient.cpp offers: the frame's geometry (borders, caption, menu
// bar), its hit testing and painting, and the caption boxes held down by the
// mouse.
#pragma once

#include "user/wm/window_object.h"

namespace win16::user {

RECT CalcClientRect(const Window& w, const RECT& windowRect);
RECT DefaultClientRect(const Window& w, const RECT& windowRect);
int FrameHitTest(const Window& w, POINT screen);
int FrameThickness(DWORD style, DWORD exStyle); // the border's width on each side
void PaintFrame(Window& w);
void PressCaptionBox(Window& w, int hit);
// Follows the mouse while a caption box is held; false when none is.
bool TrackCaptionBox(POINT screen, bool released);

} // namespace win16::user
