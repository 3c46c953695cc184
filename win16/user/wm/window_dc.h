// What window_dc.cpp offers the window manager: the device contexts of
// windows, clipped to what each window may touch, and the canvases of the
// top-level windows that they draw into.
#pragma once

#include "user/wm/window_object.h"

namespace win16::user {

// A CS_PARENTDC child draws with its parent's clipping.
bool UsesParentClipping(const Window& w);
// What a client-area DC of w may touch, in canvas coordinates.
Region ClientDrawingRegion(const Window& w);
// A DC of w drawing at originRect's corner within region (canvas
// coordinates); CloseDC gives it back.
HDC MakeDC(Window& w, const RECT& originRect, const Region& region);
void CloseDC(HDC dc);

// A top-level window's canvas, sized to the window (never shrunk under an
// open DC), and shown again by the backend when it changed.
void SizeCanvas(Window& top);
void MarkCanvasDirty(Window& top);
void PresentDirtyWindows();

} // namespace win16::user
