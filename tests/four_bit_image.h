// The pixels of a 4-bit picture as bitmaps store them: rows bottom first, two
// pixels a byte (the left one in the high half), each row padded to a
// multiple of four bytes. Shared by the tests that read the pictures from the
// files on disk and from the linked resources.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace test_pictures {

// The colour indexes of a picture, top row first.
struct FourBitImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The bytes of one stored row of a picture width pixels wide.
inline std::size_t RowSize(int width, int bits) {
    return static_cast<std::size_t>(width * bits + 31) / 32 * 4;
}

// The picture of width x height whose stored rows start at bits (its bottom
// row).
inline FourBitImage DecodeFourBitRows(const std::uint8_t* bits, int width, int height) {
    FourBitImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = bits + (height - 1 - y) * RowSize(width, 4);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t pair = row[x / 2];
            image.pixels[static_cast<std::size_t>(y) * width + x] =
                static_cast<std::uint8_t>(x % 2 == 0 ? pair >> 4 : pair & 0x0F);
        }
    }
    return image;
}

} // namespace test_pictures
