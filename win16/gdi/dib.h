// Device-independent bitmaps: reading the header, the colour table and the
// pixel rows of 1, 4, 8 and 24 bits per pixel, and writing them back.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gdi/surface.h"
#include "win16/gdi.h"

namespace win16::gdi {

// For packed DIBs handed over without a size (the caller vouches for it).
constexpr std::size_t kUnknownDibSize = SIZE_MAX;

// Bytes of one pixel row: padded to a multiple of 4.
constexpr int DibStride(int width, int bitsPerPixel) {
    return static_cast<int>((static_cast<long long>(width) * bitsPerPixel + 31) / 32 * 4);
}

// What a DIB's header says, with its colour table resolved to pixels.
struct DibFormat {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int headerSize = 0;
    int colourCount = 0; // entries in the table
    int colourEntrySize = 4;
    std::uint32_t palette[256] = {};
    std::size_t imageSize = 0; // bytes of all rows
};

// Reads the header and colour table at info (at most available bytes);
// false for anything this layer does not draw (compression, other depths,
// sizes out of range, a truncated table).
bool ReadDibFormat(const void* info, std::size_t available, UINT usage, DibFormat* format);

// Decodes the stored rows [firstRow, firstRow + rows) (row 0 is the bottom
// one; bits points at row firstRow) into the canvas, whose top row is the
// DIB's top row.
void DecodeDibRows(const DibFormat& format, const BYTE* bits, int firstRow, int rows,
                   Canvas* canvas);

// A whole packed DIB (header, colour table, rows) into a canvas.
bool DecodePackedDib(const void* packed, std::size_t size, Canvas* canvas);

} // namespace win16::gdi
