/*
 * Builds a whole icon file in a byte buffer, from the directory and its one entry through header,
 * colour table and colour rows to the mask, and writes it out in one go at the end.
 */
#include "ico_file.h"

#include "bmp_file.h"

#include <stdexcept>

namespace art {

void WriteIcon(const std::string& path, const Canvas& canvas) {
    constexpr int size = 32;
    if (canvas.width() != size || canvas.height() != size)
        throw std::runtime_error("an icon is 32 x 32 pixels");
    constexpr uint32_t colourBytes = size * size / 2;
    constexpr uint32_t maskBytes = size * 4;
    // Header 40, colour table 64, colours 512 and mask 128 make 744 bytes, which start at offset
    // 22, after the directory and its entry.
    constexpr uint32_t imageBytes = 40 + 16 * 4 + colourBytes + maskBytes;
    constexpr uint32_t imageOffset = 6 + 16;

    Canvas colours(size, size, Black);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (canvas.at(x, y) != Transparent)
                colours.Set(x, y, canvas.at(x, y));
        }
    }

    ByteBuffer out;
    out.U16(0);
    out.U16(1);
    out.U16(1);
    out.U8(size);
    out.U8(size);
    out.U8(16);
    out.U8(0);
    out.U16(1);
    out.U16(4);
    out.U32(imageBytes);
    out.U32(imageOffset);
    // An icon's header counts the colour rows and the mask rows together, hence the doubled
    // height.
    PutInfoHeaderAndColours(out, size, size * 2, colourBytes + maskBytes, 0);
    PutFourBitRows(out, colours);
    // Mask rows run from the bottom up, 32 bits each, so they need no padding.
    for (int y = size - 1; y >= 0; --y) {
        for (int byte = 0; byte < 4; ++byte) {
            uint8_t bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                if (canvas.at(byte * 8 + bit, y) == Transparent)
                    bits |= 0x80 >> bit;
            }
            out.U8(bits);
        }
    }
    WriteFileAtomically(path, out.bytes());
}

} // namespace art
