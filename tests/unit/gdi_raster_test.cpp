// Raster operations: the truth tables of ternary operations, the colour and
// monochrome conversions of block transfers, and the transparent
// composition that draws a bitmap with magenta as see-through.
#include <gtest/gtest.h>

#include "gdi_picture.h"

using gdi_test::PictureTest;
using gdi_test::Surface;

namespace {

// With pattern bits 11110000, source bits 11001100 and destination bits
// 10101010 in every colour byte, bit j of the result byte is the operation's
// result for the j-th of the eight input combinations: the truth table.
// A COLORREF as the canvas stores it: 0x00RRGGBB.
constexpr std::uint32_t Pixel(COLORREF c) {
    return GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c);
}

constexpr COLORREF kPattern = RGB(0xF0, 0xF0, 0xF0);
constexpr COLORREF kSource = RGB(0xCC, 0xCC, 0xCC);
constexpr std::uint32_t kDestination = 0xAAAAAA;

struct RopCase {
    const char* name;
    DWORD rop;
    BYTE table;
};

class TruthTable : public PictureTest, public ::testing::WithParamInterface<RopCase> {};

TEST_P(TruthTable, BitBltGivesTheTableByte) {
    const RopCase& c = GetParam();
    Surface window(8, 8, kDestination);
    picture = &window;
    HDC memory = CreateCompatibleDC(window.dc);
    HBITMAP bitmap = CreateCompatibleBitmap(window.dc, 8, 8);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    HBRUSH sourceFill = CreateSolidBrush(kSource);
    RECT all{0, 0, 8, 8};
    FillRect(memory, &all, sourceFill);
    HBRUSH pattern = CreateSolidBrush(kPattern);
    HGDIOBJ oldBrush = SelectObject(window.dc, pattern);

    ASSERT_TRUE(BitBlt(window.dc, 2, 2, 4, 4, memory, 0, 0, c.rop));

    EXPECT_EQ(window.at(3, 3), c.table * 0x010101u) << c.name;
    EXPECT_EQ(window.at(1, 1), kDestination) << "outside the rectangle";
    EXPECT_EQ(window.at(6, 6), kDestination) << "right and bottom edges stay outside";
    SelectObject(window.dc, oldBrush);
    SelectObject(memory, oldBitmap);
    DeleteObject(pattern);
    DeleteObject(sourceFill);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

INSTANTIATE_TEST_SUITE_P(
    Rops, TruthTable,
    ::testing::Values(RopCase{"SRCCOPY", SRCCOPY, 0xCC}, RopCase{"SRCAND", SRCAND, 0x88},
                      RopCase{"SRCPAINT", SRCPAINT, 0xEE}, RopCase{"SRCINVERT", SRCINVERT, 0x66},
                      RopCase{"NOTSRCCOPY", NOTSRCCOPY, 0x33}, RopCase{"PATCOPY", PATCOPY, 0xF0},
                      RopCase{"PATINVERT", PATINVERT, 0x5A}, RopCase{"DSTINVERT", DSTINVERT, 0x55},
                      RopCase{"MERGECOPY", MERGECOPY, 0xC0},
                      RopCase{"DSTANDNOTSRC", 0x220326, 0x22},
                      RopCase{"BLACKNESS", BLACKNESS, 0x00}, RopCase{"WHITENESS", WHITENESS, 0xFF},
                      RopCase{"MERGEPAINT", MERGEPAINT, 0xBB}, RopCase{"SRCERASE", SRCERASE, 0x44}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureTest, PatBltRefusesOperationsThatNeedASource) {
    Surface window(4, 4, kDestination);
    picture = &window;
    EXPECT_FALSE(PatBlt(window.dc, 0, 0, 4, 4, SRCCOPY));
    EXPECT_TRUE(PatBlt(window.dc, 0, 0, 4, 4, DSTINVERT));
    EXPECT_EQ(window.at(0, 0), 0x555555u);
}

// A colour picture becomes monochrome by the source's background colour,
// and monochrome becomes colour by the destination's text (0) and
// background (1) colours.
TEST_F(PictureTest, ConversionsBetweenColourAndMonochrome) {
    Surface window(6, 2, 0x000000);
    picture = &window;
    HDC colour = CreateCompatibleDC(window.dc);
    HBITMAP colourBitmap = CreateCompatibleBitmap(window.dc, 3, 1);
    SelectObject(colour, colourBitmap);
    SetPixel(colour, 0, 0, RGB(255, 0, 255));
    SetPixel(colour, 1, 0, RGB(255, 255, 255));
    SetPixel(colour, 2, 0, RGB(254, 0, 255));
    HDC mono = CreateCompatibleDC(window.dc);
    HBITMAP monoBitmap = CreateBitmap(3, 1, 1, 1, nullptr);
    SelectObject(mono, monoBitmap);

    SetBkColor(colour, RGB(255, 0, 255));
    BitBlt(mono, 0, 0, 3, 1, colour, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(mono, 0, 0), RGB(255, 255, 255)) << "the background colour is white";
    EXPECT_EQ(GetPixel(mono, 1, 0), RGB(0, 0, 0)) << "white that is not the background is black";
    EXPECT_EQ(GetPixel(mono, 2, 0), RGB(0, 0, 0)) << "a near colour is not the background";

    SetTextColor(window.dc, RGB(0, 0, 255));
    SetBkColor(window.dc, RGB(0, 255, 0));
    BitBlt(window.dc, 0, 0, 3, 1, mono, 0, 0, SRCCOPY);
    EXPECT_EQ(window.at(0, 0), 0x00FF00u) << "1 takes the background colour";
    EXPECT_EQ(window.at(1, 0), 0x0000FFu) << "0 takes the text colour";

    // Pen and brush colours on a monochrome bitmap come out black or white.
    HBRUSH light = CreateSolidBrush(RGB(200, 200, 200));
    RECT one{0, 0, 1, 1};
    FillRect(mono, &one, light);
    EXPECT_EQ(GetPixel(mono, 0, 0), RGB(255, 255, 255));
    DeleteObject(light);
    DeleteDC(mono);
    DeleteDC(colour);
    DeleteObject(monoBitmap);
    DeleteObject(colourBitmap);
}

// The composition of a bitmap over what a window shows, step by step as the
// program does it: mask from the magenta pixels, then background XOR image,
// AND NOT mask, XOR image.
TEST_F(PictureTest, TransparentCompositionKeepsTheBackgroundUnderMagenta) {
    constexpr int w = 12, h = 10;
    Surface window(40, 30);
    picture = &window;
    // A two-colour checker background, as a pattern brush from a DIB.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[2];
        DWORD rows[8];
    } checker{{40, 8, 8, 1, 1, BI_RGB, 32, 0, 0, 2, 0},
              {{192, 192, 192, 0}, {128, 128, 128, 0}},
              {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}};
    HBRUSH background = CreateDIBPatternBrushPt(&checker, DIB_RGB_COLORS);
    ASSERT_NE(background, 0);
    RECT client{0, 0, 40, 30};
    FillRect(window.dc, &client, background);
    std::vector<std::uint32_t> shown = window.canvas.pixels;

    // The image: magenta with a red square and a blue bar.
    HDC image = CreateCompatibleDC(window.dc);
    HBITMAP imageBitmap = CreateCompatibleBitmap(window.dc, w, h);
    SelectObject(image, imageBitmap);
    HBRUSH magenta = CreateSolidBrush(RGB(255, 0, 255));
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    RECT all{0, 0, w, h}, square{2, 2, 6, 6}, bar{0, 8, w, 10};
    FillRect(image, &all, magenta);
    FillRect(image, &square, red);
    FillRect(image, &bar, blue);

    HDC mask = CreateCompatibleDC(window.dc);
    HBITMAP maskBitmap = CreateBitmap(w, h, 1, 1, nullptr);
    SelectObject(mask, maskBitmap);
    SetBkColor(image, RGB(255, 0, 255));
    BitBlt(mask, 0, 0, w, h, image, 0, 0, SRCCOPY);
    PatBlt(mask, 0, 0, w, h, DSTINVERT);

    HDC work = CreateCompatibleDC(window.dc);
    HBITMAP workBitmap = CreateCompatibleBitmap(window.dc, w, h);
    SelectObject(work, workBitmap);
    const int x = 7, y = 5;
    BitBlt(work, 0, 0, w, h, window.dc, x, y, SRCCOPY);
    BitBlt(work, 0, 0, w, h, image, 0, 0, SRCINVERT);
    BitBlt(work, 0, 0, w, h, mask, 0, 0, 0x220326);
    BitBlt(work, 0, 0, w, h, image, 0, 0, SRCINVERT);
    BitBlt(window.dc, x, y, w, h, work, 0, 0, SRCCOPY);

    for (int iy = 0; iy < h; ++iy)
        for (int ix = 0; ix < w; ++ix) {
            const COLORREF source = GetPixel(image, ix, iy);
            const std::uint32_t expected =
                source == RGB(255, 0, 255) ? shown[static_cast<std::size_t>(y + iy) * 40 + x + ix]
                                           : Pixel(source);
            ASSERT_EQ(window.at(x + ix, y + iy), expected) << "at " << ix << "," << iy;
        }
    EXPECT_EQ(window.at(x - 1, y), shown[static_cast<std::size_t>(y) * 40 + x - 1]);
    for (HDC dc : {image, mask, work})
        DeleteDC(dc);
    for (HGDIOBJ object : {imageBitmap, maskBitmap, workBitmap, magenta, red, blue, background})
        EXPECT_TRUE(DeleteObject(object));
}

TEST_F(PictureTest, StretchBltScalesAndMirrors) {
    Surface window(8, 4, 0);
    picture = &window;
    HDC memory = CreateCompatibleDC(window.dc);
    HBITMAP bitmap = CreateCompatibleBitmap(window.dc, 2, 1);
    SelectObject(memory, bitmap);
    SetPixel(memory, 0, 0, RGB(255, 0, 0));
    SetPixel(memory, 1, 0, RGB(0, 0, 255));

    StretchBlt(window.dc, 0, 0, 4, 2, memory, 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(window.at(0, 0), 0xFF0000u);
    EXPECT_EQ(window.at(1, 1), 0xFF0000u);
    EXPECT_EQ(window.at(2, 0), 0x0000FFu);
    EXPECT_EQ(window.at(3, 1), 0x0000FFu);
    EXPECT_EQ(window.at(4, 0), 0u);

    // A negative destination width draws the picture mirrored, to the left
    // of the start.
    StretchBlt(window.dc, 7, 2, -2, 1, memory, 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(window.at(6, 2), 0xFF0000u);
    EXPECT_EQ(window.at(5, 2), 0x0000FFu);
    EXPECT_EQ(window.at(7, 2), 0u);
    DeleteDC(memory);
    DeleteObject(bitmap);
}

} // namespace
