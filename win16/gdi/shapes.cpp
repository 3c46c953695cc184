// Rectangles and ellipses: FillRect, FrameRect, InvertRect, DrawFocusRect,
// Rectangle, Ellipse and Arc, with the API's bounding-box conventions (the
// right and bottom edges lie outside the figure).
#include <algorithm>
#include <cmath>

#include "gdi/paint.h"
#include "gdi/raster.h"

using namespace win16::gdi;

namespace {

bool IsEmpty(const RECT& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

// The four one-pixel edges of a rectangle, without overlap.
void ForEachEdge(const RECT& r, auto&& edge) {
    if (IsEmpty(r))
        return;
    edge(RECT{r.left, r.top, r.right, r.top + 1});
    if (r.bottom - r.top > 1)
        edge(RECT{r.left, r.bottom - 1, r.right, r.bottom});
    if (r.bottom - r.top > 2) {
        edge(RECT{r.left, r.top + 1, r.left + 1, r.bottom - 1});
        if (r.right - r.left > 1)
            edge(RECT{r.right - 1, r.top + 1, r.right, r.bottom - 1});
    }
}

} // namespace

int FillRect(HDC handle, const RECT* rect, HBRUSH brushHandle) {
    DeviceContext* dc = FindDC(handle);
    const Brush* brush = FindBrush(brushHandle);
    if (!dc || !rect || !brush)
        return 0;
    FillPattern(*dc, PaintArea(*dc), *rect, *brush, PATCOPY);
    return 1;
}

int FrameRect(HDC handle, const RECT* rect, HBRUSH brushHandle) {
    DeviceContext* dc = FindDC(handle);
    const Brush* brush = FindBrush(brushHandle);
    if (!dc || !rect || !brush)
        return 0;
    PaintArea area(*dc);
    ForEachEdge(*rect, [&](const RECT& edge) { FillPattern(*dc, area, edge, *brush, PATCOPY); });
    return 1;
}

void InvertRect(HDC handle, const RECT* rect) {
    DeviceContext* dc = FindDC(handle);
    if (!dc || !rect)
        return;
    FillPattern(*dc, PaintArea(*dc), *rect, CurrentBrush(*dc), DSTINVERT);
}

void DrawFocusRect(HDC handle, const RECT* rect) {
    DeviceContext* dc = FindDC(handle);
    if (!dc || !rect)
        return;
    // Every other pixel of the frame is inverted, so drawing it twice
    // removes it.
    PaintArea area(*dc);
    if (area.empty())
        return;
    ForEachEdge(*rect, [&](const RECT& edge) {
        for (int y = edge.top; y < edge.bottom; ++y)
            for (int x = edge.left; x < edge.right; ++x) {
                if ((x + y) & 1)
                    continue;
                const int cx = x + area.origin.x, cy = y + area.origin.y;
                if (area.contains(cx, cy))
                    area.canvas->row(cy)[cx] ^= 0xFFFFFF;
            }
    });
}
