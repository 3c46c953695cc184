/*
 * Builds 4-bit bitmap files in memory and then writes them out in one go. The headers, colour
 * table and pixel rows are appended to a ByteBuffer in file order, so the order of the calls is
 * the layout of the file. The header and row writers are separate from WriteBmp so that an icon
 * can use them too.
 */
#include "bmp_file.h"

#include <cstdio>
#include <stdexcept>

namespace art {

void ByteBuffer::U16(uint16_t value) {
    U8(value & 0xFF);
    U8(value >> 8);
}

void ByteBuffer::U32(uint32_t value) {
    U16(value & 0xFFFF);
    U16(value >> 16);
}

void PutInfoHeaderAndColours(ByteBuffer& out, int width, int imageHeight, uint32_t imageSize,
                             uint32_t coloursUsed) {
    out.U32(40);
    out.U32(static_cast<uint32_t>(width));
    out.U32(static_cast<uint32_t>(imageHeight));
    out.U16(1);
    out.U16(4);
    out.U32(0);
    out.U32(imageSize);
    out.U32(0);
    out.U32(0);
    out.U32(coloursUsed);
    out.U32(coloursUsed);
    // Each colour takes four bytes, blue first, with a zero at the end.
    for (const Rgb& colour : Palette) {
        out.U8(colour.blue);
        out.U8(colour.green);
        out.U8(colour.red);
        out.U8(0);
    }
}

static int FourBitRowSize(int width) {
    // Rounds the bits up to whole 32-bit units: 12 pixels are 48 bits, (48 + 31) / 32 = 2 units,
    // so 8 bytes.
    return (width * 4 + 31) / 32 * 4;
}

void PutFourBitRows(ByteBuffer& out, const Canvas& canvas) {
    const int rowSize = FourBitRowSize(canvas.width());
    for (int y = canvas.height() - 1; y >= 0; --y) {
        for (int byte = 0; byte < rowSize; ++byte) {
            const int x = byte * 2;
            // Past the right edge, the second half of an odd last byte and the padding are written
            // as 0.
            const uint8_t left = x < canvas.width() ? canvas.at(x, y) : 0;
            const uint8_t right = x + 1 < canvas.width() ? canvas.at(x + 1, y) : 0;
            // The left pixel goes into the high four bits: colours 1 and 15 give 0x1F.
            out.U8(static_cast<uint8_t>(left << 4 | right));
        }
    }
}

void WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string temporary = path + ".tmp";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    // Flushing here brings out a write error before the old file is replaced.
    const bool written = file != nullptr &&
                         std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                         std::fflush(file) == 0;
    if (file != nullptr)
        std::fclose(file);
    // The rename comes last, so a failed write leaves the file at path as it was and removes the
    // temporary one.
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw std::runtime_error("cannot write " + path);
    }
}

void WriteBmp(const std::string& path, const Canvas& canvas) {
    constexpr uint32_t fileHeaderSize = 14;
    // 14 + 40 + 64 = 118 bytes come before the first row.
    constexpr uint32_t bitsOffset = fileHeaderSize + 40 + 16 * 4;
    const uint32_t imageSize = FourBitRowSize(canvas.width()) * canvas.height();
    ByteBuffer out;
    out.U8('B');
    out.U8('M');
    out.U32(bitsOffset + imageSize);
    out.U32(0);
    out.U32(bitsOffset);
    PutInfoHeaderAndColours(out, canvas.width(), canvas.height(), imageSize, 16);
    PutFourBitRows(out, canvas);
    WriteFileAtomically(path, out.bytes());
}

} // namespace art
