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

// The brush's pixel at a canvas position (patterns repeat from the device
// context's origin plus its brush origin).
std::uint32_t BrushPixel(const DeviceContext& dc, const Brush& brush, int cx, int cy);

// Fills a rectangle in logical coordinates with the brush under a ternary
// raster operation that does not use a source.
void FillPattern(const DeviceContext& dc, const PaintArea& area, const RECT& logical,
                 const Brush& brush, DWORD rop);

// Sets one pixel (canvas coordinates) with the pen's raster operation.
void PlotPixel(const DeviceContext& dc, const PaintArea& area, int cx, int cy, std::uint32_t pixel);

} // namespace win16::gdi
