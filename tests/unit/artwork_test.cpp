// Reads the pictures in resources/ as the program's resource script takes them and
// checks them against the program's bitmap table: size, 4 bits per pixel, the
// 16-colour table, and the background that the drawing code relies on.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <png.h>

#include "tests/four_bit_image.h"

namespace {

constexpr uint8_t Black = 0, Silver = 7, Grey = 8, Red = 9, Magenta = 13, Cyan = 14, White = 15;

// Blue, green, red of the program's 16 colours, in table order.
constexpr std::array<std::array<uint8_t, 3>, 16> StandardColours = {{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

std::string SourceRoot() {
    const char* root = std::getenv("ZODIKON_SOURCE_DIR");
    return root ? root : ".";
}

std::vector<uint8_t> ReadFile(const std::string& relative) {
    std::ifstream in(SourceRoot() + "/" + relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

uint32_t U16(const std::vector<uint8_t>& bytes, size_t at) {
    return at + 2 <= bytes.size() ? bytes[at] | bytes[at + 1] << 8 : 0xFFFFFFFF;
}

uint32_t U32(const std::vector<uint8_t>& bytes, size_t at) {
    return at + 4 <= bytes.size() ? U16(bytes, at) | U16(bytes, at + 2) << 16 : 0xFFFFFFFF;
}

// A 4-bit image's pixels, top row first.
using Image = test_pictures::FourBitImage;
using test_pictures::RowSize;

// Checks the information header and colour table at header, for an image of width x
// height pixels whose header height is headerHeight; returns the colour pixels.
Image ReadFourBitImage(const std::vector<uint8_t>& bytes, size_t header, int width, int height,
                       int headerHeight, uint32_t imageSize) {
    EXPECT_EQ(U32(bytes, header), 40u);
    EXPECT_EQ(U32(bytes, header + 4), static_cast<uint32_t>(width));
    EXPECT_EQ(U32(bytes, header + 8), static_cast<uint32_t>(headerHeight));
    EXPECT_EQ(U16(bytes, header + 12), 1u) << "planes";
    EXPECT_EQ(U16(bytes, header + 14), 4u) << "bits per pixel";
    EXPECT_EQ(U32(bytes, header + 16), 0u) << "compression";
    EXPECT_EQ(U32(bytes, header + 20), imageSize);
    const uint32_t used = U32(bytes, header + 32);
    const uint32_t important = U32(bytes, header + 36);
    EXPECT_TRUE(used == 0 || used == 16) << used;
    EXPECT_TRUE(important == 0 || important == 16) << important;

    const size_t colours = header + 40;
    const size_t bits = colours + 16 * 4;
    if (bytes.size() < bits + RowSize(width, 4) * height) {
        ADD_FAILURE() << "file too short for its pixels";
        return {};
    }
    for (size_t i = 0; i < 16; ++i) {
        const uint8_t* entry = &bytes[colours + i * 4];
        EXPECT_EQ(entry[0], StandardColours[i][0]) << "blue of colour " << i;
        EXPECT_EQ(entry[1], StandardColours[i][1]) << "green of colour " << i;
        EXPECT_EQ(entry[2], StandardColours[i][2]) << "red of colour " << i;
        EXPECT_EQ(entry[3], 0) << "colour " << i;
    }
    return test_pictures::DecodeFourBitRows(&bytes[bits], width, height);
}

// A whole .bmp file: file header, then the image.
Image ReadBitmapFile(const std::string& name, int width, int height) {
    const std::vector<uint8_t> bytes = ReadFile("resources/bitmaps/" + name + ".bmp");
    EXPECT_GE(bytes.size(), 14u + 40u) << name << " is missing or too short";
    if (bytes.size() < 14 + 40)
        return {};
    const uint32_t imageSize = static_cast<uint32_t>(RowSize(width, 4) * height);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(U32(bytes, 2), bytes.size()) << "file size field";
    EXPECT_EQ(U32(bytes, 10), 14u + 40u + 16u * 4u) << "offset of the pixels";
    EXPECT_EQ(bytes.size(), 14u + 40u + 16u * 4u + imageSize);
    return ReadFourBitImage(bytes, 14, width, height, height, imageSize);
}

bool EdgesAre(const Image& image, uint8_t colour) {
    for (int x = 0; x < image.width; ++x) {
        if (image.at(x, 0) != colour || image.at(x, image.height - 1) != colour)
            return false;
    }
    for (int y = 0; y < image.height; ++y) {
        if (image.at(0, y) != colour || image.at(image.width - 1, y) != colour)
            return false;
    }
    return true;
}

// The smallest rectangle that holds every pixel that is not background.
struct Extent {
    int left, top, right, bottom; // right and bottom outside
};
Extent InkExtent(const Image& image, uint8_t background) {
    Extent extent{image.width, image.height, 0, 0};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y) != background) {
                extent.left = std::min(extent.left, x);
                extent.top = std::min(extent.top, y);
                extent.right = std::max(extent.right, x + 1);
                extent.bottom = std::max(extent.bottom, y + 1);
            }
        }
    }
    return extent;
}

struct BitmapRow {
    const char* name;
    int width, height;
    uint8_t background;
    // Where the picture shows through its button, (right, bottom) outside; the ink
    // must stay inside. 0 means the whole picture.
    int shownRight, shownBottom;
};

// The bitmap table. The large buttons are 246 x 23 pixels with a frame two pixels
// wide at the top and left and three at the right and bottom; the arrows show
// their rows 0 to 8 above the arrow buttons' lower frame lines.
constexpr BitmapRow Bitmaps[] = {
    {"USA", 390, 224, Cyan, 0, 0},          {"TITLE", 154, 32, Magenta, 0, 0},
    {"MARLOWICK", 154, 52, Magenta, 0, 0},  {"PLACE", 300, 22, Magenta, 243, 20},
    {"PLACEON", 300, 22, Magenta, 243, 20}, {"MSGOFF", 300, 22, Magenta, 243, 20},
    {"MSGON", 300, 22, Magenta, 243, 20},   {"LEFT", 12, 10, Magenta, 12, 9},
    {"LEFTD", 12, 10, Magenta, 12, 9},      {"RIGHT", 12, 10, Magenta, 12, 9},
    {"RIGHTD", 12, 10, Magenta, 12, 9},
};

TEST(Artwork, BitmapsMatchTheTableAndKeepTheirBackground) {
    for (const BitmapRow& row : Bitmaps) {
        SCOPED_TRACE(row.name);
        const Image image = ReadBitmapFile(row.name, row.width, row.height);
        if (image.pixels.empty())
            continue;
        EXPECT_TRUE(EdgesAre(image, row.background)) << "background at the edges";
        const Extent ink = InkExtent(image, row.background);
        EXPECT_LT(ink.left, ink.right) << "the picture is empty";
        if (row.shownRight != 0) {
            EXPECT_LE(ink.right, row.shownRight) << "ink cut off by the button";
            EXPECT_LE(ink.bottom, row.shownBottom) << "ink cut off by the button";
        }
    }
}

TEST(Artwork, ArrowsAreBlackAndWhiteAndPointTheirWay) {
    struct Arrow {
        const char* name;
        uint8_t ink;
        bool up;
    };
    for (const Arrow& arrow : {Arrow{"LEFT", Black, true}, Arrow{"LEFTD", White, true},
                               Arrow{"RIGHT", Black, false}, Arrow{"RIGHTD", White, false}}) {
        SCOPED_TRACE(arrow.name);
        const Image image = ReadBitmapFile(arrow.name, 12, 10);
        if (image.pixels.empty())
            continue;
        int topWidth = -1, bottomWidth = -1;
        for (int y = 0; y < image.height; ++y) {
            int width = 0;
            for (int x = 0; x < image.width; ++x) {
                const uint8_t pixel = image.at(x, y);
                EXPECT_TRUE(pixel == Magenta || pixel == arrow.ink);
                width += pixel == arrow.ink;
            }
            if (width > 0) {
                topWidth = topWidth < 0 ? width : topWidth;
                bottomWidth = width;
            }
        }
        EXPECT_EQ(topWidth < bottomWidth, arrow.up) << topWidth << " " << bottomWidth;
    }
}

TEST(Artwork, MapHasStatesBordersAndFramedInsets) {
    const Image map = ReadBitmapFile("USA", 390, 224);
    ASSERT_FALSE(map.pixels.empty());
    std::array<int, 16> count{};
    for (uint8_t pixel : map.pixels)
        ++count[pixel];
    for (uint8_t used : {Black, Red, Cyan, White})
        EXPECT_GT(count[used], 0) << "colour " << int(used);
    EXPECT_EQ(count[Black] + count[Red] + count[Cyan] + count[White], 390 * 224)
        << "the map uses only sea, land, borders and frames";
    // The map window writes its closing hint over the bottom rows.
    const Extent land = InkExtent(map, Cyan);
    EXPECT_LE(land.bottom, 224 - 20);
}

TEST(Artwork, BackgroundPatternIsLightAndDarkGrey) {
    const Image pattern = ReadBitmapFile("BACKBR", 8, 8);
    ASSERT_FALSE(pattern.pixels.empty());
    int light = 0, dark = 0;
    for (uint8_t pixel : pattern.pixels) {
        EXPECT_TRUE(pixel == Silver || pixel == Grey) << int(pixel);
        light += pixel == Silver;
        dark += pixel == Grey;
    }
    EXPECT_GT(light, 0);
    EXPECT_GT(dark, 0);
}

// An icon file as the resource compiler takes it: one directory entry, then the
// image with its colour bits and the AND mask (1 = transparent).
struct Icon {
    Image colours;
    std::array<std::array<bool, 32>, 32> transparent{};
};

Icon ReadIconFile(const std::string& name) {
    Icon icon;
    const std::vector<uint8_t> bytes = ReadFile("resources/icons/" + name);
    constexpr size_t colourBytes = 32 * 16, maskBytes = 32 * 4;
    constexpr size_t imageBytes = 40 + 16 * 4 + colourBytes + maskBytes;
    EXPECT_EQ(bytes.size(), 6 + 16 + imageBytes) << name << " is missing or of a wrong size";
    if (bytes.size() != 6 + 16 + imageBytes)
        return icon;
    EXPECT_EQ(U16(bytes, 0), 0u);
    EXPECT_EQ(U16(bytes, 2), 1u) << "type icon";
    EXPECT_EQ(U16(bytes, 4), 1u) << "one image";
    EXPECT_EQ(bytes[6], 32) << "width";
    EXPECT_EQ(bytes[7], 32) << "height";
    EXPECT_EQ(bytes[8], 16) << "colour count";
    EXPECT_EQ(U16(bytes, 10), 1u) << "planes";
    EXPECT_EQ(U16(bytes, 12), 4u) << "bits per pixel";
    EXPECT_EQ(U32(bytes, 14), imageBytes);
    EXPECT_EQ(U32(bytes, 18), 22u) << "image offset";
    icon.colours = ReadFourBitImage(bytes, 22, 32, 32, 64, colourBytes + maskBytes);
    const size_t mask = 22 + 40 + 16 * 4 + colourBytes;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x)
            icon.transparent[y][x] = bytes[mask + (31 - y) * 4 + x / 8] & (0x80 >> (x % 8));
    }
    return icon;
}

TEST(Artwork, IconsAreSixteenColoursWithACleanMask) {
    struct Row {
        const char* file;
        int opaqueRight, opaqueBottom; // no opaque pixel at or beyond these
    };
    // The file lists draw "ODICON" at the top-left of 21-pixel rows with the item's
    // text from x = 35: its sun keeps to the upper left corner.
    for (const Row& row :
         {Row{"zodikon.ico", 32, 32}, Row{"document.ico", 32, 32}, Row{"odicon.ico", 21, 21}}) {
        SCOPED_TRACE(row.file);
        const Icon icon = ReadIconFile(row.file);
        if (icon.colours.pixels.empty())
            continue;
        int opaque = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                if (icon.transparent[y][x]) {
                    // Colour bits under a transparent pixel would tint the screen.
                    EXPECT_EQ(icon.colours.at(x, y), Black) << x << "," << y;
                    continue;
                }
                ++opaque;
                EXPECT_NE(icon.colours.at(x, y), Magenta) << x << "," << y;
                EXPECT_LT(x, row.opaqueRight);
                EXPECT_LT(y, row.opaqueBottom);
            }
        }
        EXPECT_GT(opaque, 50);
        EXPECT_TRUE(icon.transparent[31][31]) << "the corners let the background through";
    }
}

// The desktop's large icons have smooth edges: along the wheel's rim the
// pixels are partly transparent, not either clear or opaque.
TEST(Artwork, LargeDesktopIconsHaveSmoothEdges) {
    for (int size : {128, 256}) {
        SCOPED_TRACE(size);
        const std::string path =
            SourceRoot() + "/resources/desktop/zodikon-" + std::to_string(size) + ".png";
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << path;
        EXPECT_FALSE(image.format & PNG_FORMAT_FLAG_COLORMAP) << "a palette has no 8-bit alpha";
        image.format = PNG_FORMAT_RGBA;
        ASSERT_EQ(static_cast<int>(image.width), size);
        std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr));
        const auto alpha = [&](int x, int y) { return rgba[(y * size + x) * 4 + 3]; };
        EXPECT_EQ(alpha(0, 0), 0) << "a corner";
        EXPECT_EQ(alpha(size / 2, size / 2), 255) << "the centre";
        int partial = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                partial += alpha(x, y) > 0 && alpha(x, y) < 255;
        // The rim is about 2 pi r pixels long; nearly all of them are partial.
        EXPECT_GT(partial, 0.8 * 3.14159 * size) << "jagged edges";
        // From the left edge inwards along the middle row, the alpha climbs.
        int x = 0;
        while (alpha(x, size / 2) == 0)
            ++x;
        EXPECT_LT(alpha(x, size / 2), 255) << "the rim's first pixel is opaque";
    }
}

} // namespace
