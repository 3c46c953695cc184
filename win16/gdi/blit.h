// Block transfers: a source rectangle of pixels combined with the
// destination and the brush under a ternary raster operation, stretched or
// shrunk to the destination rectangle.
#pragma once

#include "gdi/dc.h"

namespace win16::gdi {

struct BlitSource {
    const Canvas* canvas = nullptr;
    bool monochrome = false;
    // Only for a source device context: pixels equal to its background
    // colour become white on a monochrome destination, others black. A DIB
    // source maps its colours to the nearer of black and white instead.
    bool fromDC = false;
    std::uint32_t bkPixel = 0xFFFFFF;
};

// Destination in logical coordinates; source in source-canvas coordinates.
// A negative width or height on one side mirrors the picture.
void StretchToDC(const DeviceContext& dst, int x, int y, int width, int height,
                 const BlitSource& src, int xSrc, int ySrc, int srcWidth, int srcHeight, DWORD rop);

} // namespace win16::gdi
