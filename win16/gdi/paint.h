// The pixel painter under every drawing function: clipped spans and pixels
// on a device context's canvas, with brushes, pens and raster operations.
#pragma once

#include <vector>

#include "gdi/dc.h"

namespace win16::gdi {

// What one drawing call may touch: the canvas and its drawable rectangles.
struct PaintArea {
    Canvas* canvas = nullptr;
    std::vector<RECT> rects;
    POINT origin{0, 0};

    explicit PaintArea(const DeviceContext& dc);
    // Narrows the area to a rectangle in logical coordinates.
    void intersect(const RECT& logical);
    bool empty() const { return canvas == nullptr || rects.empty(); }
    bool contains(int cx, int cy) const;
};

// A brush as one device context draws it: its pattern in the target's
// pixels (colours of a monochrome pattern resolved), repeating from the
// device context's origin plus its brush origin. A solid brush is a 1 x 1
// pattern.
struct DevicePattern {
    int width = 1;
    int height = 1;
    int originX = 0; // canvas position of the pattern's (0, 0)
    int originY = 0;
    std::vector<std::uint32_t> pixels{0};

    DevicePattern(const DeviceContext& dc, const Brush& brush);
    // The row of the pattern for canvas row cy, and the column for cx.
    const std::uint32_t* row(int cy) const;
    int column(int cx) const;
    std::uint32_t at(int cx, int cy) const { return row(cy)[column(cx)]; }
};

// Fills a rectangle in logical coordinates with the brush under a ternary
// raster operation that does not use a source.
void FillPattern(const DeviceContext& dc, const PaintArea& area, const RECT& logical,
                 const Brush& brush, DWORD rop);
// The same with a pattern already resolved for the device context.
void FillPattern(const PaintArea& area, const RECT& logical, const DevicePattern& pattern,
                 DWORD rop);

// Sets one pixel (canvas coordinates) when it lies in the area.
void PlotPixel(const PaintArea& area, int cx, int cy, std::uint32_t pixel);

struct Glyph;
// Draws one glyph's ink with its pen position at (x, baseline), logical.
void DrawGlyph(const PaintArea& area, const Glyph& glyph, int x, int baseline, std::uint32_t pixel);

} // namespace win16::gdi
