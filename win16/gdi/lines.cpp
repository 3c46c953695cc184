// Pixels and lines: SetPixel, GetPixel, MoveTo, LineTo and Polyline. A line
// covers its start pixel and not its end pixel, so joined lines meet without
// drawing a pixel twice.
#include <cstdlib>

#include "gdi/lines.h"
#include "gdi/paint.h"

namespace win16::gdi {

void PlotPen(const DeviceContext& dc, const PaintArea& area, const Pen& pen, int x, int y) {
    const std::uint32_t pixel = DevicePixel(dc, pen.colour);
    const int cx = x + area.origin.x, cy = y + area.origin.y;
    if (pen.width <= 1) {
        PlotPixel(area, cx, cy, pixel);
        return;
    }
    // A wide pen is a square centred on the line.
    const int from = -(pen.width / 2);
    // Width 3 covers offsets -1 to 1. An even width has no middle pixel and reaches one further up
    // and left: width 4 covers -2 to 1.
    for (int dy = from; dy < from + pen.width; ++dy)
        for (int dx = from; dx < from + pen.width; ++dx)
            PlotPixel(area, cx + dx, cy + dy, pixel);
}

// Bresenham's algorithm in whole numbers, for all directions: dy is held negative, and error tells
// which axis has fallen behind.
void DrawLine(const DeviceContext& dc, const PaintArea& area, int x0, int y0, int x1, int y1) {
    const Pen& pen = CurrentPen(dc);
    if (pen.style == PS_NULL || area.empty())
        return;
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    int x = x0, y = y0;
    // Stopping on reaching the end leaves that pixel undrawn, so a line whose ends coincide draws
    // nothing.
    while (x != x1 || y != y1) {
        PlotPen(dc, area, pen, x, y);
        // Both tests use the value from before either step, so a diagonal move can take both. From
        // (0,0) to (3,1) error starts at 2, and the pixels are (0,0), (1,0) and (2,1).
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y += sy;
        }
    }
}

} // namespace win16::gdi

using namespace win16::gdi;

COLORREF SetPixel(HDC handle, int x, int y, COLORREF colour) {
    DeviceContext* dc = FindDC(handle);
    if (!dc)
        return static_cast<COLORREF>(-1);
    PaintArea area(*dc);
    const int cx = x + area.origin.x, cy = y + area.origin.y;
    if (!area.contains(cx, cy))
        return static_cast<COLORREF>(-1);
    // The result is the colour as stored after conversion for the device, which may differ from
    // the one asked for.
    const std::uint32_t pixel = DevicePixel(*dc, colour);
    area.canvas->row(cy)[cx] = pixel;
    return ToColorRef(pixel);
}

COLORREF GetPixel(HDC handle, int x, int y) {
    DeviceContext* dc = FindDC(handle);
    if (!dc)
        return static_cast<COLORREF>(-1);
    PaintArea area(*dc);
    const int cx = x + area.origin.x, cy = y + area.origin.y;
    if (!area.contains(cx, cy))
        return static_cast<COLORREF>(-1);
    return ToColorRef(area.canvas->row(cy)[cx]);
}

DWORD MoveTo(HDC handle, int x, int y) {
    DeviceContext* dc = FindDC(handle);
    if (!dc)
        return 0;
    const POINT old = dc->state.position;
    dc->state.position = {x, y};
    return MAKEPOINT_DWORD(old.x, old.y);
}

DWORD GetCurrentPosition(HDC handle) {
    DeviceContext* dc = FindDC(handle);
    return dc ? MAKEPOINT_DWORD(dc->state.position.x, dc->state.position.y) : 0;
}

BOOL LineTo(HDC handle, int x, int y) {
    DeviceContext* dc = FindDC(handle);
    if (!dc)
        return FALSE;
    // The old position is the line's start, so it is replaced only after drawing. It moves even
    // when DrawLine returns early, as for a null pen.
    DrawLine(*dc, PaintArea(*dc), dc->state.position.x, dc->state.position.y, x, y);
    dc->state.position = {x, y};
    return TRUE;
}

BOOL Polyline(HDC handle, const POINT* points, int count) {
    DeviceContext* dc = FindDC(handle);
    if (!dc || !points || count < 2)
        return FALSE;
    // One area serves all segments. The current position is neither used nor moved, and the last
    // point itself stays undrawn.
    PaintArea area(*dc);
    for (int i = 1; i < count; ++i)
        DrawLine(*dc, area, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
    return TRUE;
}
