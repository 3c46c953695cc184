// The pixel painter: clipped rectangles and pixels, brush patterns and the
// pen's raster operation.
#include "gdi/paint.h"

#include "gdi/raster.h"

namespace win16::gdi {
namespace {

int Wrap(int value, int size) {
    int m = value % size;
    return m < 0 ? m + size : m;
}

} // namespace

PaintArea::PaintArea(const DeviceContext& dc)
    : canvas(TargetCanvas(dc)), rects(DrawableRects(dc)), origin(dc.target.origin) {}

void PaintArea::intersect(const RECT& logical) {
    const RECT keep{logical.left + origin.x, logical.top + origin.y, logical.right + origin.x,
                    logical.bottom + origin.y};
    std::vector<RECT> narrowed;
    for (const RECT& r : rects) {
        RECT both;
        if (Intersect(r, keep, &both))
            narrowed.push_back(both);
    }
    rects = std::move(narrowed);
}

bool PaintArea::contains(int cx, int cy) const {
    for (const RECT& r : rects)
        if (cx >= r.left && cx < r.right && cy >= r.top && cy < r.bottom)
            return true;
    return false;
}

std::uint32_t BrushPixel(const DeviceContext& dc, const Brush& brush, int cx, int cy) {
    if (brush.style == BS_SOLID || brush.pattern.width == 0)
        return DevicePixel(dc, brush.colour);
    const Canvas& p = brush.pattern;
    const int px = Wrap(cx - dc.target.origin.x - dc.state.brushOrigin.x, p.width);
    const int py = Wrap(cy - dc.target.origin.y - dc.state.brushOrigin.y, p.height);
    const std::uint32_t value = p.pixels[static_cast<std::size_t>(py) * p.width + px];
    if (brush.monochromePattern)
        return DevicePixel(dc, value ? dc.state.bkColour : dc.state.textColour);
    return IsMonochrome(dc) ? ToMonochrome(value) : value;
}

void FillPattern(const DeviceContext& dc, const PaintArea& area, const RECT& logical,
                 const Brush& brush, DWORD rop) {
    if (area.empty() || brush.style == BS_NULL)
        return;
    const BYTE table = Rop3Table(rop);
    const RECT wanted{logical.left + area.origin.x, logical.top + area.origin.y,
                      logical.right + area.origin.x, logical.bottom + area.origin.y};
    const bool solid = brush.style == BS_SOLID || brush.pattern.width == 0;
    const std::uint32_t solidPixel = solid ? BrushPixel(dc, brush, 0, 0) : 0;
    for (const RECT& clip : area.rects) {
        RECT r;
        if (!Intersect(clip, wanted, &r))
            continue;
        for (int y = r.top; y < r.bottom; ++y) {
            std::uint32_t* row = area.canvas->row(y);
            if (solid && table == 0xF0) {
                std::fill(row + r.left, row + r.right, solidPixel);
                continue;
            }
            for (int x = r.left; x < r.right; ++x) {
                const std::uint32_t p = solid ? solidPixel : BrushPixel(dc, brush, x, y);
                row[x] = ApplyRop3(table, p, 0, row[x]);
            }
        }
    }
}

void PlotPixel(const DeviceContext& dc, const PaintArea& area, int cx, int cy,
               std::uint32_t pixel) {
    if (!area.contains(cx, cy))
        return;
    std::uint32_t& target = area.canvas->row(cy)[cx];
    target = ApplyRop2(dc.state.rop2, pixel, target);
}

} // namespace win16::gdi
