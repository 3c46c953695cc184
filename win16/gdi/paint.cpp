// The pixel painter: clipped rectangles and pixels, and brush patterns.
#include "gdi/paint.h"

#include "gdi/raster.h"

namespace win16::gdi {
namespace {

// C++ remainders take the sign of the value, so -3 % 8 is -3; adding the size gives 5, which keeps
// a pattern continuous left of and above its origin. The size must be positive.
int Wrap(int value, int size) {
    int m = value % size;
    return m < 0 ? m + size : m;
}

} // namespace

PaintArea::PaintArea(const DeviceContext& dc)
    : canvas(TargetCanvas(dc)), rects(DrawableRects(dc)), origin(dc.target.origin) {}

// Shifts the rectangle by the origin first, because the area's rectangles are in canvas
// coordinates. Repeated calls can only shrink the area; with no overlap it becomes empty.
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

// A pattern brush whose canvas has no pixels is treated as solid, which also keeps Wrap from
// dividing by zero.
DevicePattern::DevicePattern(const DeviceContext& dc, const Brush& brush) {
    const Canvas& p = brush.pattern;
    if (brush.style == BS_SOLID || p.width == 0 || p.height == 0) {
        pixels[0] = DevicePixel(dc, brush.colour);
        return;
    }
    width = p.width;
    height = p.height;
    originX = dc.target.origin.x;
    originY = dc.target.origin.y;
    // On a monochrome target a colour pattern is reduced to black and white; a monochrome pattern
    // uses the two colours already resolved by DevicePixel.
    const bool mono = IsMonochrome(dc);
    const std::uint32_t zero = DevicePixel(dc, dc.state.textColour);
    const std::uint32_t one = DevicePixel(dc, dc.state.bkColour);
    pixels.resize(p.pixels.size());
    for (std::size_t i = 0; i < p.pixels.size(); ++i) {
        const std::uint32_t value = p.pixels[i];
        if (brush.monochromePattern)
            pixels[i] = value ? one : zero;
        else
            pixels[i] = mono ? ToMonochrome(value) : value;
    }
}

// The pointer is valid for indexes 0 to width - 1 and while this pattern lives; get the index from
// column().
const std::uint32_t* DevicePattern::row(int cy) const {
    return pixels.data() + static_cast<std::size_t>(Wrap(cy - originY, height)) * width;
}

int DevicePattern::column(int cx) const {
    return Wrap(cx - originX, width);
}

// The null brush is stopped here because the overload below sees only resolved pixels and would
// paint them.
void FillPattern(const DeviceContext& dc, const PaintArea& area, const RECT& logical,
                 const Brush& brush, DWORD rop) {
    if (area.empty() || brush.style == BS_NULL)
        return;
    FillPattern(area, logical, DevicePattern(dc, brush), rop);
}

void FillPattern(const PaintArea& area, const RECT& logical, const DevicePattern& pattern,
                 DWORD rop) {
    if (area.empty())
        return;
    const BYTE table = Rop3Table(rop);
    const RECT wanted{logical.left + area.origin.x, logical.top + area.origin.y,
                      logical.right + area.origin.x, logical.bottom + area.origin.y};
    for (const RECT& clip : area.rects) {
        RECT r;
        if (!Intersect(clip, wanted, &r))
            continue;
        for (int y = r.top; y < r.bottom; ++y) {
            std::uint32_t* row = area.canvas->row(y);
            const std::uint32_t* p = pattern.row(y);
            // The column is wrapped once per row and then stepped, going from width - 1 back to 0,
            // which saves a division per pixel.
            int px = pattern.column(r.left);
            // 0xF0 is the table whose result is the pattern alone, so the destination need not be
            // read.
            if (table == 0xF0) {
                for (int x = r.left; x < r.right; ++x) {
                    row[x] = p[px];
                    if (++px == pattern.width)
                        px = 0;
                }
                continue;
            }
            for (int x = r.left; x < r.right; ++x) {
                // The source is passed as 0, so a table that depends on it gets black there.
                row[x] = ApplyRop3(table, p[px], 0, row[x]);
                if (++px == pattern.width)
                    px = 0;
            }
        }
    }
}

// Pixels outside the area are dropped silently. The test comes before the row is fetched, so the
// canvas is not indexed out of range.
void PlotPixel(const PaintArea& area, int cx, int cy, std::uint32_t pixel) {
    if (area.contains(cx, cy))
        area.canvas->row(cy)[cx] = pixel;
}

} // namespace win16::gdi
