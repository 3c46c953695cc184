// Drawing: lines without their end pixel, figures inside their bounding
// boxes, fills and frames, pattern alignment, clipping, icons and the life
// of drawing objects.
#include <gtest/gtest.h>

#include <algorithm>

#include "gdi_picture.h"

using gdi_test::PictureTest;
using gdi_test::Surface;

namespace {

// Draws through the GDI calls into a small in-memory canvas, then reads single pixels back or
// measures all that was drawn with Ink. Most canvases start white, because Ink takes every other
// colour as drawn. Canvas pixels are 0x00RRGGBB while a COLORREF keeps red in its low byte, so
// at() is compared with hex literals and GetPixel with RGB(). Rectangles leave out their right and
// bottom edges, whereas an InkBox includes them, hence the many expectations of one less than the
// argument.
constexpr std::uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000;

struct InkBox {
    // The starting values are reversed extremes, so the first pixel found replaces all four sides.
    // With nothing drawn they stay as they are and count is 0.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
};

// The bounding box (right and bottom inclusive) and count of the pixels
// that differ from white.
InkBox Ink(const Surface& s) {
    InkBox box;
    for (int y = 0; y < s.canvas.height; ++y)
        for (int x = 0; x < s.canvas.width; ++x)
            if (s.at(x, y) != kWhite) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
                ++box.count;
            }
    return box;
}

struct LineCase {
    int x0, y0, x1, y1;
};

class Lines : public PictureTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(Lines, CoverTheStartAndNotTheEnd) {
    const LineCase& c = GetParam();
    Surface window(20, 20);
    picture = &window;
    MoveTo(window.dc, c.x0, c.y0);
    LineTo(window.dc, c.x1, c.y1);
    // A line has one pixel for each step along its longer axis. From (13, 2) to (2, 9) that is
    // max(11, 7) = 11, with the end pixel left out.
    const int length = std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0));
    EXPECT_EQ(window.at(c.x1, c.y1), kWhite);
    EXPECT_EQ(Ink(window).count, length);
    // With start and end equal nothing is drawn, and the start is the very pixel just expected to
    // be white.
    if (length > 0) {
        EXPECT_EQ(window.at(c.x0, c.y0), kBlack);
    }
    // The position moves to the end even though that pixel is not drawn, so a following LineTo
    // would begin there and leave no gap.
    EXPECT_EQ(GetCurrentPosition(window.dc), MAKEPOINT_DWORD(c.x1, c.y1));
}

INSTANTIATE_TEST_SUITE_P(Directions, Lines,
                         ::testing::Values(LineCase{2, 5, 15, 5}, LineCase{15, 5, 2, 5},
                                           LineCase{4, 1, 4, 14}, LineCase{1, 1, 13, 13},
                                           LineCase{13, 2, 2, 9}, LineCase{7, 7, 7, 7}));

// The birthplace marker: two lines and a whole circle, all within x - 6 to
// x + 6 and y - 6 to y + 6.
TEST_F(PictureTest, TheMarkerFitsItsBoundingBox) {
    Surface window(30, 30);
    picture = &window;
    const int x = 15, y = 14;
    MoveTo(window.dc, x, y - 6);
    // The end is one further than the marker reaches: y runs from 8 towards 21, and the last pixel
    // drawn is 20, which is y + 6.
    LineTo(window.dc, x, y + 7);
    MoveTo(window.dc, x - 6, y);
    LineTo(window.dc, x + 7, y);
    // Equal start and end points make Arc draw the whole ellipse. The box's right and bottom are
    // exclusive, so x + 7 and y + 7 give the same reach as the lines.
    Arc(window.dc, x - 6, y - 6, x + 7, y + 7, x - 6, y - 6, x - 6, y - 6);
    const InkBox box = Ink(window);
    EXPECT_EQ(box.left, x - 6);
    EXPECT_EQ(box.right, x + 6);
    EXPECT_EQ(box.top, y - 6);
    EXPECT_EQ(box.bottom, y + 6);
    // The circle is whole and symmetric about the centre.
    for (int dy = -6; dy <= 6; ++dy)
        for (int dx = -6; dx <= 6; ++dx)
            ASSERT_EQ(window.at(x + dx, y + dy), window.at(x - dx, y - dy)) << dx << "," << dy;
    // One pixel off the axes, where neither line passes, so only the circle can have drawn these
    // two points.
    EXPECT_EQ(window.at(x - 6, y - 1), kBlack);
    EXPECT_EQ(window.at(x - 1, y - 6), kBlack);
}

TEST_F(PictureTest, EllipseAndArcStayInsideTheBoxAndArcsRunCounterClockwise) {
    Surface window(60, 40);
    picture = &window;
    SelectObject(window.dc, GetStockObject(GRAY_BRUSH));
    Ellipse(window.dc, 4, 6, 24, 20);
    InkBox box = Ink(window);
    EXPECT_EQ(box.left, 4);
    EXPECT_EQ(box.right, 23);
    EXPECT_EQ(box.top, 6);
    EXPECT_EQ(box.bottom, 19);
    // The leftmost column at half height, (6 + 20) / 2 = 13, where the outline touches the box.
    EXPECT_EQ(window.at(4, 13), kBlack) << "outline with the pen";
    EXPECT_EQ(window.at(14, 13), 0x808080u) << "inside with the brush";

    // From the east ray to the north ray: the upper right quarter only.
    Surface quarter(40, 40);
    // The last four numbers are points that only give directions from the centre (20, 20): (35,
    // 20) is east and (20, 5) is north. Run clockwise, the same rays would give the other three
    // quarters and reach the box's left and bottom.
    Arc(quarter.dc, 10, 10, 30, 30, 35, 20, 20, 5);
    box = Ink(quarter);
    // The box covers columns 10 to 29, so its middle lies between 19 and 20; the bounds allow for
    // either side.
    EXPECT_GE(box.left, 19);
    EXPECT_LE(box.bottom, 20);
    EXPECT_EQ(box.right, 29);
    EXPECT_EQ(box.top, 10);
}

TEST_F(PictureTest, RectanglesFramesAndInversions) {
    Surface window(30, 20);
    picture = &window;
    SelectObject(window.dc, GetStockObject(LTGRAY_BRUSH));
    Rectangle(window.dc, 2, 2, 12, 10);
    EXPECT_EQ(window.at(2, 2), kBlack);
    EXPECT_EQ(window.at(11, 9), kBlack);
    EXPECT_EQ(window.at(12, 10), kWhite);
    EXPECT_EQ(window.at(5, 5), 0xC0C0C0u);
    // Without a pen the inside stops one short of the right and bottom edges.
    SelectObject(window.dc, GetStockObject(NULL_PEN));
    // With a pen this would cover x 14 to 19 and y 2 to 7; without one it ends at (18, 6).
    Rectangle(window.dc, 14, 2, 20, 8);
    EXPECT_EQ(window.at(14, 2), 0xC0C0C0u);
    EXPECT_EQ(window.at(18, 6), 0xC0C0C0u);
    EXPECT_EQ(window.at(19, 7), kWhite);

    RECT frame{21, 2, 28, 9};
    FrameRect(window.dc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(window.at(21, 5), kBlack);
    EXPECT_EQ(window.at(27, 8), kBlack);
    EXPECT_EQ(window.at(24, 5), kWhite);

    // A copy of the whole canvas, so that the comparison also notices stray pixels outside the
    // focus rectangle.
    const std::vector<std::uint32_t> before = window.canvas.pixels;
    RECT focus{1, 11, 29, 19};
    DrawFocusRect(window.dc, &focus);
    EXPECT_NE(window.canvas.pixels, before);
    DrawFocusRect(window.dc, &focus);
    EXPECT_EQ(window.canvas.pixels, before) << "a second focus rectangle removes the first";
    // The focus rectangle is gone again, so (1, 11) is white here and its inverse is black.
    InvertRect(window.dc, &focus);
    EXPECT_EQ(window.at(1, 11), kBlack);
}

// An 8 x 8 checker pattern brush from a DIB, light at (0, 0). The rows are
// stored bottom first.
HBRUSH CheckerBrush() {
    // Header, colour table and rows must follow one another in memory, as a packed DIB is read
    // from one pointer. Each 8-pixel row takes one byte padded to four, hence a DWORD a row and 8
    // * 4 = 32 bytes of image. The last row, 0x55, is the top one: its first bit is 0, which picks
    // the light colour.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[2];
        DWORD rows[8];
    } dib{{40, 8, 8, 1, 1, BI_RGB, 32, 0, 0, 2, 0},
          {{192, 192, 192, 0}, {128, 128, 128, 0}},
          {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}};
    return CreateDIBPatternBrushPt(&dib, DIB_RGB_COLORS);
}

TEST_F(PictureTest, PatternsAlignToEachWindowsOrigin) {
    Surface window(40, 20);
    picture = &window;
    HBRUSH checker = CheckerBrush();
    ASSERT_NE(checker, 0);
    // Two windows on one canvas, the second at an odd offset.
    HDC second = win16::gdi::CreateSurfaceDC({&window.canvas, {21, 3}, {{21, 3, 40, 20}}, 0});
    // Logical coordinates, used by both contexts. From the second one's origin it reaches past the
    // canvas, and the visible rectangle cuts it off.
    RECT area{0, 0, 40, 20};
    FillRect(window.dc, &area, checker);
    FillRect(second, &area, checker);
    EXPECT_EQ(window.at(0, 0), 0xC0C0C0u);
    EXPECT_EQ(window.at(1, 0), 0x808080u);
    EXPECT_EQ(window.at(21, 3), 0xC0C0C0u) << "the pattern starts again at the window";
    EXPECT_EQ(window.at(22, 3), 0x808080u);
    EXPECT_EQ(window.at(20, 3), 0x808080u) << "the first window is left alone";
    win16::gdi::DeleteSurfaceDC(second);

    // A pattern from a monochrome bitmap takes the text and background colours.
    const BYTE rows[4] = {0x40, 0, 0x80, 0}; // 1 bit a pixel, top row first, rows of a word
    HBITMAP bits = CreateBitmap(2, 2, 1, 1, rows);
    HBRUSH mono = CreatePatternBrush(bits);
    // Set after the brush was made: the colours are looked up when the brush fills, not when it is
    // created.
    SetTextColor(window.dc, RGB(255, 0, 0));
    SetBkColor(window.dc, RGB(0, 0, 255));
    RECT corner{0, 0, 2, 2};
    FillRect(window.dc, &corner, mono);
    // The top row 0x40 starts with bits 0, 1 and the next row 0x80 with 1, 0. A 0 takes the text
    // colour, red, and a 1 the background colour, blue.
    EXPECT_EQ(window.at(0, 0), 0xFF0000u);
    EXPECT_EQ(window.at(1, 0), 0x0000FFu);
    EXPECT_EQ(window.at(0, 1), 0x0000FFu);
    for (HGDIOBJ object : {mono, bits, checker})
        DeleteObject(object);
}

TEST_F(PictureTest, DrawingStaysInsideTheVisibleRectanglesAndTheProgramsClip) {
    Surface window(30, 20);
    picture = &window;
    // Visible: two strips of the window whose client starts at (5, 2).
    HDC dc =
        win16::gdi::CreateSurfaceDC({&window.canvas, {5, 2}, {{5, 2, 15, 8}, {5, 12, 30, 20}}, 0});
    // Larger than the window on every side, so the visible rectangles and the clip alone decide
    // what is painted.
    RECT all{-10, -10, 50, 50};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(Ink(window).count, 10 * 6 + 25 * 8);
    EXPECT_EQ(window.at(4, 2), kWhite);
    EXPECT_EQ(window.at(5, 2), kBlack);
    EXPECT_EQ(window.at(15, 2), kWhite);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0)) << "logical (0, 0) is the client's corner";
    // Client row 8 is canvas row 10, in the gap between the strips that end at 8 and start at 12.
    EXPECT_EQ(GetPixel(dc, 0, 8), static_cast<COLORREF>(-1)) << "not visible";

    const RECT white{0, 0, 30, 20};
    // Painted through the context that covers the whole canvas, so the next ink count starts from
    // zero.
    FillRect(window.dc, &white, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // Saved before any clip is set, so that restoring returns to the unclipped state.
    const int saved = SaveDC(dc);
    EXPECT_EQ(IntersectClipRect(dc, 0, 0, 4, 4), SIMPLEREGION);
    EXPECT_EQ(ExcludeClipRect(dc, 1, 1, 2, 2), COMPLEXREGION);
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // The 4 x 4 clip lies wholly in the first strip and has a hole of one pixel: 16 - 1 = 15.
    EXPECT_EQ(Ink(window).count, 15);
    RECT box;
    EXPECT_EQ(GetClipBox(dc, &box), COMPLEXREGION);
    // The clip box is in logical coordinates; on the canvas the same columns are 5 to 8.
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.right, 4);
    RestoreDC(dc, saved);
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(Ink(window).count, 10 * 6 + 25 * 8) << "restoring lifts the clip";
    win16::gdi::DeleteSurfaceDC(dc);
}

TEST_F(PictureTest, IconsShowTheScreenThroughTheirMask) {
    Surface window(40, 40, 0x00FF00);
    picture = &window;
    HICON icon = LoadIcon(0, IDI_APPLICATION);
    ASSERT_NE(icon, 0);
    EXPECT_EQ(LoadIcon(0, IDI_APPLICATION), icon) << "loaded once";
    EXPECT_EQ(LoadIcon(0, MAKEINTRESOURCE(1)), 0);
    ASSERT_TRUE(DrawIcon(window.dc, 4, 4, icon));
    EXPECT_EQ(window.at(4, 4), 0x00FF00u) << "the corner is transparent";
    // Something was drawn, whatever the icon looks like.
    EXPECT_NE(window.count(0x00FF00), 40 * 40);
    // Columns 3 and 36 are the neighbours of 4 to 35, the span of a 32-pixel icon drawn at x = 4.
    EXPECT_EQ(window.at(3, 20), 0x00FF00u);
    EXPECT_EQ(window.at(36, 20), 0x00FF00u);
}

TEST(GdiObjects, StockSelectionAndDeletion) {
    Surface window(4, 4);
    EXPECT_FALSE(DeleteObject(GetStockObject(BLACK_PEN)));
    EXPECT_EQ(GetStockObject(99), 0);

    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    // SelectObject returns the object it replaces, which shows that a new context starts with the
    // black stock pen.
    EXPECT_EQ(SelectObject(window.dc, red), GetStockObject(BLACK_PEN));
    LOGPEN pen{};
    EXPECT_EQ(GetObject(red, sizeof pen, &pen), static_cast<int>(sizeof pen));
    EXPECT_EQ(pen.lopnColor, RGB(255, 0, 0));
    // A pen deleted while selected draws as the default black pen.
    EXPECT_TRUE(DeleteObject(red));
    MoveTo(window.dc, 0, 0);
    LineTo(window.dc, 2, 0);
    EXPECT_EQ(window.at(0, 0), kBlack);

    HDC memory = CreateCompatibleDC(window.dc);
    // Made compatible with the window's context, not the memory one, which starts out with a
    // monochrome bitmap and would give a monochrome result.
    HBITMAP bitmap = CreateCompatibleBitmap(window.dc, 5, 3);
    HGDIOBJ original = SelectObject(memory, bitmap);
    EXPECT_NE(original, 0);
    BITMAP info{};
    GetObject(bitmap, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 5);
    EXPECT_EQ(info.bmHeight, 3);
    EXPECT_EQ(info.bmBitsPixel, 24);
    EXPECT_EQ(info.bmPlanes, 1);
    // Unlike the pen above, a selected bitmap refuses deletion and stays valid.
    EXPECT_FALSE(DeleteObject(bitmap)) << "still selected into a device context";
    HDC other = CreateCompatibleDC(window.dc);
    EXPECT_EQ(SelectObject(other, bitmap), 0) << "in one device context at a time";
    // Putting the original back releases the bitmap, and only then does deleting it succeed.
    SelectObject(memory, original);
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_EQ(SelectObject(memory, bitmap), 0) << "a deleted handle selects nothing";
    DeleteDC(other);
    DeleteDC(memory);

    EXPECT_EQ(GetDeviceCaps(window.dc, LOGPIXELSY), 96);
    // Colour depth is the product of the two values, since a device may divide its bits among
    // planes.
    EXPECT_EQ(GetDeviceCaps(window.dc, BITSPIXEL) * GetDeviceCaps(window.dc, PLANES), 24);
}

} // namespace
