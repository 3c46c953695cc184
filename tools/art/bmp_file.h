#pragma once

#include "canvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace art {

// Little-endian bytes of the file formats.
class ByteBuffer {
  public:
    void U8(uint8_t value) { bytes_.push_back(value); }
    void U16(uint16_t value);
    void U32(uint32_t value);
    const std::vector<uint8_t>& bytes() const { return bytes_; }

  private:
    std::vector<uint8_t> bytes_;
};

// The 40-byte information header of a 4-bit picture, then the 16-colour table.
// imageHeight is the header's height (twice the picture's for an icon).
void PutInfoHeaderAndColours(ByteBuffer& out, int width, int imageHeight, uint32_t imageSize,
                             uint32_t coloursUsed);
// The canvas's pixels as 4-bit rows, bottom row first, each padded to 4 bytes.
void PutFourBitRows(ByteBuffer& out, const Canvas& canvas);

// Replaces path with the bytes, through a temporary file beside it.
void WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);

// A whole .bmp file: file header, information header, colour table, rows.
void WriteBmp(const std::string& path, const Canvas& canvas);

} // namespace art
