// How the window manager hands pixels to the GDI: every top-level window has a
// Canvas (its backing store); a device context for a window draws into that
// canvas at the window's origin, clipped to the window's visible rectangles.
// Memory device contexts draw into the canvas of their selected bitmap.
#pragma once

#include <vector>

#include "backend/canvas.h"
#include "win16/types.h"

namespace win16::gdi {

using backend::Canvas;

// Where a window's device context draws: the canvas, the canvas position of the
// window's logical (0, 0), and the visible part of the window as disjoint
// rectangles in canvas coordinates (nothing outside them is ever touched).
struct SurfaceTarget {
    Canvas* canvas = nullptr;
    POINT origin{0, 0};
    std::vector<RECT> clip;
    HWND window = 0;
};

// A device context with the defaults of a fresh one: system font, black pen,
// white brush, opaque background mode, black text on white, MM_TEXT.
HDC CreateSurfaceDC(const SurfaceTarget& target);
// Frees a device context made by CreateSurfaceDC (its selected objects are not
// deleted; they belong to the program).
void DeleteSurfaceDC(HDC dc);
// The window that a device context draws into (0 for memory and screen DCs).
HWND SurfaceWindow(HDC dc);

} // namespace win16::gdi
