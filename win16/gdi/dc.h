// Device contexts: where drawing goes (a window's canvas, a memory bitmap or
// nowhere for the screen) and the drawing state that the program sets.
#pragma once

#include <vector>

#include "gdi/objects.h"
#include "gdi/rect_math.h"
#include "gdi/surface.h"

namespace win16::gdi {

struct DrawingState {
    HPEN pen = 0;
    HBRUSH brush = 0;
    HFONT font = 0;
    HBITMAP bitmap = 0; // memory device contexts only
    COLORREF textColour = RGB(0, 0, 0);
    COLORREF bkColour = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int stretchMode = BLACKONWHITE;
    POINT position{0, 0};
    // Clipping set by the program, in canvas coordinates; empty with
    // hasClip false means none.
    bool hasClip = false;
    std::vector<RECT> clip;
};

struct DeviceContext {
    bool memory = false;
    SurfaceTarget target; // canvas, origin and visible rectangles
    DrawingState state;
    std::vector<DrawingState> saved;
};

DeviceContext* FindDC(HDC dc);

// The canvas a device context draws into (the selected bitmap's for memory
// device contexts), or nullptr when it draws nowhere.
Canvas* TargetCanvas(const DeviceContext& dc);
bool IsMonochrome(const DeviceContext& dc);

// The rectangles, in canvas coordinates, that drawing may touch: the visible
// rectangles cut to the canvas and to the program's clipping.
std::vector<RECT> DrawableRects(const DeviceContext& dc);

// The pen, brush and font in effect (a deleted object falls back to the
// stock default).
const Pen& CurrentPen(const DeviceContext& dc);
const Brush& CurrentBrush(const DeviceContext& dc);
HFONT CurrentFont(const DeviceContext& dc);

// A colour as the target stores it (black or white on a monochrome target).
std::uint32_t DevicePixel(const DeviceContext& dc, COLORREF colour);

} // namespace win16::gdi
