// Stretch modes: how a shrinking StretchBlt or StretchDIBits makes one pixel
// of the source pixels that fall on it, so that thin lines survive (or, for
// COLORONCOLOR, are dropped as they fall).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gdi_picture.h"

using gdi_test::PictureTest;
using gdi_test::Surface;

namespace {

constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kCyan = 0x00FFFF;

// An 8 x 8 picture of one colour with a 1-pixel line down column 3 and one
// across row 5: shrunk to half, both fall on a destination pixel together
// with a background pixel before them, which the nearest pick takes.
constexpr int kSide = 8, kLineColumn = 3, kLineRow = 5;

std::uint32_t SourcePixel(int x, int y, std::uint32_t background, std::uint32_t line) {
    return x == kLineColumn || y == kLineRow ? line : background;
}

COLORREF ToColorRef(std::uint32_t p) {
    return RGB(p >> 16, (p >> 8) & 0xFF, p & 0xFF);
}

// The picture as a 24-bit packed DIB (bottom row first).
std::vector<BYTE> PackedPicture(std::uint32_t background, std::uint32_t line) {
    const int stride = (kSide * 3 + 3) / 4 * 4;
    std::vector<BYTE> packed(sizeof(BITMAPINFOHEADER) + static_cast<std::size_t>(stride) * kSide);
    const BITMAPINFOHEADER header{
        sizeof(BITMAPINFOHEADER), kSide, kSide, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    std::memcpy(packed.data(), &header, sizeof header);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const std::uint32_t p = SourcePixel(x, y, background, line);
            BYTE* out = packed.data() + sizeof header +
                        static_cast<std::size_t>(kSide - 1 - y) * stride + x * 3;
            out[0] = p & 0xFF;
            out[1] = (p >> 8) & 0xFF;
            out[2] = p >> 16;
        }
    return packed;
}

struct ModeCase {
    const char* name;
    int mode;
    std::uint32_t background, line;
    std::uint32_t shrunkLine; // what the line's destination column and row show
};

constexpr ModeCase kModes[] = {
    {"BlackOnWhiteKeepsBlackOnWhite", BLACKONWHITE, kWhite, kBlack, kBlack},
    {"BlackOnWhiteKeepsBlackOnCyan", BLACKONWHITE, kCyan, kBlack, kBlack},
    {"WhiteOnBlackLosesBlackOnWhite", WHITEONBLACK, kWhite, kBlack, kWhite},
    {"WhiteOnBlackLosesBlackOnCyan", WHITEONBLACK, kCyan, kBlack, kCyan},
    {"WhiteOnBlackKeepsWhiteOnBlack", WHITEONBLACK, kBlack, kWhite, kWhite},
    {"ColorOnColorDropsBlackOnWhite", COLORONCOLOR, kWhite, kBlack, kWhite},
    {"ColorOnColorDropsBlackOnCyan", COLORONCOLOR, kCyan, kBlack, kCyan},
};

enum class Api { StretchBlt, StretchDIBits };

class StretchModes : public PictureTest,
                     public ::testing::WithParamInterface<std::tuple<ModeCase, Api>> {
  protected:
    // Draws the picture stretched to width x height at (0, 0) of target.
    void Draw(Surface& target, int width, int height) {
        const auto& [c, api] = GetParam();
        if (api == Api::StretchDIBits) {
            const std::vector<BYTE> packed = PackedPicture(c.background, c.line);
            StretchDIBits(target.dc, 0, 0, width, height, 0, 0, kSide, kSide,
                          packed.data() + sizeof(BITMAPINFOHEADER),
                          reinterpret_cast<const BITMAPINFO*>(packed.data()), DIB_RGB_COLORS,
                          SRCCOPY);
            return;
        }
        HDC memory = CreateCompatibleDC(target.dc);
        HBITMAP bitmap = CreateCompatibleBitmap(target.dc, kSide, kSide);
        HGDIOBJ old = SelectObject(memory, bitmap);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                SetPixel(memory, x, y, ToColorRef(SourcePixel(x, y, c.background, c.line)));
        StretchBlt(target.dc, 0, 0, width, height, memory, 0, 0, kSide, kSide, SRCCOPY);
        SelectObject(memory, old);
        DeleteDC(memory);
        DeleteObject(bitmap);
    }
};

TEST_P(StretchModes, ShrinkingBothWaysCombinesColumnsAndRows) {
    const ModeCase& c = std::get<0>(GetParam());
    Surface window(4, 4, 0x808080);
    picture = &window;
    EXPECT_EQ(SetStretchBltMode(window.dc, c.mode), BLACKONWHITE);
    Draw(window, 4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // Destination column 1 holds source columns 2 and 3, row 2 rows
            // 4 and 5.
            const bool onLine = x == kLineColumn / 2 || y == kLineRow / 2;
            const std::uint32_t expected = onLine ? c.shrunkLine : c.background;
            ASSERT_EQ(window.at(x, y), expected) << "at " << x << "," << y;
        }
}

TEST_P(StretchModes, EnlargingOneWayKeepsItsLineWhateverTheMode) {
    const ModeCase& c = std::get<0>(GetParam());
    Surface window(4, 16, 0x808080);
    picture = &window;
    SetStretchBltMode(window.dc, c.mode);
    Draw(window, 4, 16);
    for (int y = 0; y < 16; ++y) {
        const bool onRow = y / 2 == kLineRow;
        ASSERT_EQ(window.at(0, y), onRow ? c.line : c.background) << "row " << y;
        ASSERT_EQ(window.at(kLineColumn / 2, y), onRow ? c.line : c.shrunkLine) << "row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, StretchModes,
                         ::testing::Combine(::testing::ValuesIn(kModes),
                                            ::testing::Values(Api::StretchBlt, Api::StretchDIBits)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Api::StretchBlt ? "_Blt"
                                                                                : "_DIBits");
                         });

TEST_F(PictureTest, MirroredShrinkCombinesTheMirroredColumns) {
    Surface window(4, 1, 0x808080);
    picture = &window;
    const std::vector<BYTE> packed = PackedPicture(kWhite, kBlack);
    // The bottom row only: white with the line's pixel at column 3.
    StretchDIBits(window.dc, 3, 0, -4, 1, 0, 0, kSide, 1, packed.data() + sizeof(BITMAPINFOHEADER),
                  reinterpret_cast<const BITMAPINFO*>(packed.data()), DIB_RGB_COLORS, SRCCOPY);
    // Drawn over x = -1 to 2, right to left: source columns 2 and 3 land
    // on x = 1.
    EXPECT_EQ(window.at(0, 0), kWhite);
    EXPECT_EQ(window.at(1, 0), kBlack);
    EXPECT_EQ(window.at(2, 0), kWhite);
    EXPECT_EQ(window.at(3, 0), 0x808080u);
}

// The birthplace map shrunk to the Birth Place window's default client area
// and to a smaller one: under the default mode no pixel of a state border
// (black) or of an inset frame (red) is lost. Each source pixel is looked up
// on the destination pixel that covers it.
class ShrunkMap : public PictureTest, public ::testing::WithParamInterface<SIZE> {};

// The destination coordinate that covers each source coordinate.
std::vector<int> Covering(int source, int destination) {
    std::vector<int> cover(static_cast<std::size_t>(source));
    for (int i = 0; i < destination; ++i)
        for (int s = i * source / destination; s < (i + 1) * source / destination; ++s)
            cover[s] = i;
    return cover;
}

TEST_P(ShrunkMap, KeepsEveryBorderAndFramePixel) {
    const SIZE size = GetParam();
    const char* root = std::getenv("ZODIKON_SOURCE_DIR");
    ASSERT_NE(root, nullptr);
    std::ifstream in(std::string(root) + "/resources/bitmaps/USA.bmp", std::ios::binary);
    const std::vector<char> file((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(file.size(), 14u + sizeof(BITMAPINFOHEADER));
    DWORD bitsOffset;
    std::memcpy(&bitsOffset, file.data() + 10, sizeof bitsOffset);
    ASSERT_LT(bitsOffset, file.size());
    const auto* info = reinterpret_cast<const BITMAPINFO*>(file.data() + 14);
    const int width = info->bmiHeader.biWidth, height = info->bmiHeader.biHeight;

    Surface original(width, height, 0x808080);
    StretchDIBits(original.dc, 0, 0, width, height, 0, 0, width, height, file.data() + bitsOffset,
                  info, DIB_RGB_COLORS, SRCCOPY);
    Surface window(size.cx, size.cy, 0x808080);
    picture = &window;
    StretchDIBits(window.dc, 0, 0, size.cx, size.cy, 0, 0, width, height, file.data() + bitsOffset,
                  info, DIB_RGB_COLORS, SRCCOPY);

    const std::vector<int> column = Covering(width, size.cx), row = Covering(height, size.cy);
    int borders = 0, frames = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t source = original.at(x, y);
            const std::uint32_t shown = window.at(column[x], row[y]);
            if (source == kBlack) {
                ++borders;
                ASSERT_EQ(shown, kBlack) << "border pixel " << x << "," << y;
            } else if (source == 0xFF0000) {
                ++frames;
                ASSERT_TRUE(shown == 0xFF0000 || shown == kBlack)
                    << "frame pixel " << x << "," << y;
            }
        }
    EXPECT_GT(borders, 0);
    EXPECT_GT(frames, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShrunkMap, ::testing::Values(SIZE{370, 200}, SIZE{300, 170}),
                         [](const auto& info) {
                             return std::to_string(info.param.cx) + "x" +
                                    std::to_string(info.param.cy);
                         });

TEST(StretchModeState, DefaultsSetsRefusesAndComesBackWithRestoreDC) {
    Surface window(2, 2);
    EXPECT_EQ(GetStretchBltMode(window.dc), BLACKONWHITE);
    EXPECT_EQ(SetStretchBltMode(window.dc, COLORONCOLOR), BLACKONWHITE);
    for (int bad : {0, 4, -1}) {
        EXPECT_EQ(SetStretchBltMode(window.dc, bad), 0) << bad;
        EXPECT_EQ(GetStretchBltMode(window.dc), COLORONCOLOR) << bad;
    }
    const int saved = SaveDC(window.dc);
    SetStretchBltMode(window.dc, WHITEONBLACK);
    EXPECT_TRUE(RestoreDC(window.dc, saved));
    EXPECT_EQ(GetStretchBltMode(window.dc), COLORONCOLOR);

    HDC memory = CreateCompatibleDC(window.dc);
    EXPECT_EQ(GetStretchBltMode(memory), BLACKONWHITE);
    DeleteDC(memory);
    EXPECT_EQ(SetStretchBltMode(0, COLORONCOLOR), 0);
    EXPECT_EQ(GetStretchBltMode(0), 0);
}

} // namespace
