// Rectangles and ellipses: FillRect, FrameRect, InvertRect, DrawFocusRect,
// Rectangle, Ellipse and Arc, with the API's bounding-box conventions (the
// right and bottom edges lie outside the figure).
#include <algorithm>
#include <cmath>

#include <utility>
#include <vector>

#include "gdi/lines.h"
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

namespace {

// The pixel rows of the ellipse inscribed in a bounding box: row y of the
// box covers columns [left, right] (inclusive) of the ellipse's inside,
// measured at pixel centres.
struct EllipseRows {
    RECT box;
    std::vector<std::pair<int, int>> spans; // per row; left > right for none

    explicit EllipseRows(const RECT& r) : box(r) {
        const double rx = (r.right - r.left) / 2.0, ry = (r.bottom - r.top) / 2.0;
        const double cx = r.left + rx, cy = r.top + ry;
        for (int y = r.top; y < r.bottom; ++y) {
            const double dy = (y + 0.5 - cy) / ry;
            const double inside = 1.0 - dy * dy;
            if (inside < 0) {
                spans.emplace_back(1, 0);
                continue;
            }
            const double half = rx * std::sqrt(inside);
            int from = static_cast<int>(std::ceil(cx - half - 0.5));
            int to = static_cast<int>(std::floor(cx + half - 0.5));
            from = std::max(from, static_cast<int>(r.left));
            to = std::min(to, static_cast<int>(r.right) - 1);
            spans.emplace_back(from, to);
        }
    }
    bool inside(int x, int y) const {
        if (y < box.top || y >= box.bottom)
            return false;
        const auto& s = spans[y - box.top];
        return x >= s.first && x <= s.second;
    }
    // A pixel of the inside with a neighbour outside lies on the outline.
    bool onOutline(int x, int y) const {
        return inside(x, y) &&
               (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1));
    }
};

double AngleOf(double x, double y, double cx, double cy) {
    return std::atan2(cy - y, x - cx); // counter-clockwise, y up
}

bool ValidFigure(const RECT& r) {
    return r.right - r.left >= 1 && r.bottom - r.top >= 1;
}

} // namespace

BOOL Rectangle(HDC handle, int left, int top, int right, int bottom) {
    DeviceContext* dc = FindDC(handle);
    if (!dc)
        return FALSE;
    const RECT r{std::min(left, right), std::min(top, bottom), std::max(left, right),
                 std::max(top, bottom)};
    PaintArea area(*dc);
    const Pen& pen = CurrentPen(*dc);
    if (pen.style == PS_NULL) {
        // Without a pen the inside reaches one pixel short of the right and
        // bottom edges, as the outline would.
        FillPattern(*dc, area, RECT{r.left, r.top, r.right - 1, r.bottom - 1}, CurrentBrush(*dc),
                    PATCOPY);
        return TRUE;
    }
    FillPattern(*dc, area, RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1},
                CurrentBrush(*dc), PATCOPY);
    Brush ink;
    ink.colour = pen.colour;
    if (pen.width <= 1) {
        ForEachEdge(r, [&](const RECT& edge) { FillPattern(*dc, area, edge, ink, PATCOPY); });
        return TRUE;
    }
    DrawLine(*dc, area, r.left, r.top, r.right - 1, r.top);
    DrawLine(*dc, area, r.right - 1, r.top, r.right - 1, r.bottom - 1);
    DrawLine(*dc, area, r.right - 1, r.bottom - 1, r.left, r.bottom - 1);
    DrawLine(*dc, area, r.left, r.bottom - 1, r.left, r.top);
    return TRUE;
}

BOOL Ellipse(HDC handle, int left, int top, int right, int bottom) {
    DeviceContext* dc = FindDC(handle);
    if (!dc)
        return FALSE;
    const RECT r{std::min(left, right), std::min(top, bottom), std::max(left, right),
                 std::max(top, bottom)};
    if (!ValidFigure(r))
        return TRUE;
    PaintArea area(*dc);
    const EllipseRows rows(r);
    const Pen& pen = CurrentPen(*dc);
    const bool outline = pen.style != PS_NULL;
    const Brush& brush = CurrentBrush(*dc);
    const DevicePattern pattern(*dc, brush);
    const bool fill = brush.style != BS_NULL;
    for (int y = r.top; y < r.bottom; ++y) {
        const auto [from, to] = rows.spans[y - r.top];
        // The inside between the outline's pixels, in runs.
        int run = from;
        for (int x = from; x <= to + 1; ++x) {
            const bool edge = x > to || (outline && rows.onOutline(x, y));
            if (!edge)
                continue;
            if (fill && x > run)
                FillPattern(area, RECT{run, y, x, y + 1}, pattern, PATCOPY);
            if (x <= to)
                PlotPen(*dc, area, pen, x, y);
            run = x + 1;
        }
    }
    return TRUE;
}

BOOL Arc(HDC handle, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
         int yEnd) {
    DeviceContext* dc = FindDC(handle);
    if (!dc)
        return FALSE;
    const RECT r{std::min(left, right), std::min(top, bottom), std::max(left, right),
                 std::max(top, bottom)};
    const Pen& pen = CurrentPen(*dc);
    if (!ValidFigure(r) || pen.style == PS_NULL)
        return TRUE;
    // The arc runs counter-clockwise from the ray through the start point to
    // the ray through the end point; equal rays make the whole ellipse.
    const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    const double twoPi = 2 * 3.14159265358979323846;
    const double start = AngleOf(xStart, yStart, cx, cy);
    double sweep = std::fmod(AngleOf(xEnd, yEnd, cx, cy) - start + 2 * twoPi, twoPi);
    if (sweep == 0)
        sweep = twoPi;
    PaintArea area(*dc);
    const EllipseRows rows(r);
    for (int y = r.top; y < r.bottom; ++y) {
        const auto [from, to] = rows.spans[y - r.top];
        for (int x = from; x <= to; ++x) {
            if (!rows.onOutline(x, y))
                continue;
            const double offset =
                std::fmod(AngleOf(x + 0.5, y + 0.5, cx, cy) - start + 2 * twoPi, twoPi);
            if (offset <= sweep)
                PlotPen(*dc, area, pen, x, y);
        }
    }
    return TRUE;
}
