// Drawing in real windows: a picture with a magenta background laid over a
// child window's pattern by the program's transparent draw (the mask-and-XOR
// composition of graphics/bitmaps.cpp), and the metrics of a 10-point bold
// "Arial" on a window's device context.
#include <cstring>
#include <vector>

#include "graphics/bitmaps.h"
#include "harness.h"
#include "win16/resource_table.h"

namespace {

constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr int kImageWidth = 12, kImageHeight = 10;
constexpr int kDrawX = 3, kDrawY = 2;

// An 8 x 8 checker of light and dark grey as a packed 1-bit DIB; light at
// (0, 0). Rows are stored bottom first.
std::vector<BYTE> CheckerDib() {
    std::vector<BYTE> dib(40 + 2 * 4 + 8 * 4, 0);
    const BITMAPINFOHEADER header{40, 8, 8, 1, 1, BI_RGB, 32, 0, 0, 2, 0};
    std::memcpy(dib.data(), &header, 40);
    const RGBQUAD colours[2] = {{192, 192, 192, 0}, {128, 128, 128, 0}};
    std::memcpy(dib.data() + 40, colours, sizeof colours);
    for (int row = 0; row < 8; ++row)
        dib[48 + row * 4] = (7 - row) % 2 ? 0xAA : 0x55;
    return dib;
}

COLORREF CheckerAt(int x, int y) {
    return ((x + y) & 1) ? RGB(128, 128, 128) : RGB(192, 192, 192);
}

// The picture as a packed 4-bit DIB in the standard colours: magenta with a
// red square and a blue bar along the bottom.
std::vector<BYTE> PictureDib() {
    static const std::uint32_t standard[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    const int stride = 8;
    std::vector<BYTE> dib(40 + 64 + stride * kImageHeight, 0);
    const BITMAPINFOHEADER header{40,
                                  kImageWidth,
                                  kImageHeight,
                                  1,
                                  4,
                                  BI_RGB,
                                  static_cast<DWORD>(stride * kImageHeight),
                                  0,
                                  0,
                                  0,
                                  0};
    std::memcpy(dib.data(), &header, 40);
    for (int i = 0; i < 16; ++i) {
        dib[40 + i * 4] = static_cast<BYTE>(standard[i]);
        dib[41 + i * 4] = static_cast<BYTE>(standard[i] >> 8);
        dib[42 + i * 4] = static_cast<BYTE>(standard[i] >> 16);
    }
    for (int y = 0; y < kImageHeight; ++y)
        for (int x = 0; x < kImageWidth; ++x) {
            int index = 13; // magenta
            if (x >= 2 && x < 6 && y >= 2 && y < 6)
                index = 9; // red
            if (y >= 8)
                index = 12; // blue
            BYTE& b = dib[104 + (kImageHeight - 1 - y) * stride + x / 2];
            b = static_cast<BYTE>(x % 2 ? (b & 0xF0) | index : (b & 0x0F) | (index << 4));
        }
    return dib;
}

COLORREF PictureAt(int x, int y) {
    if (y >= 8)
        return RGB(0, 0, 255);
    if (x >= 2 && x < 6 && y >= 2 && y < 6)
        return RGB(255, 0, 0);
    return kMagenta;
}

std::vector<BYTE> picture;

LRESULT PictureProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        DrawBitmap(dc, hwnd, "PICTURE", kDrawX, kDrawY, TRUE);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class GdiPaintTest : public ui::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        checker_ = CheckerDib();
        picture = PictureDib();
        entries_ = {{2, nullptr, 0, "PICTURE", picture.data(), DWORD(picture.size())}};
        win16::RegisterResourceTable(entries_.data(), entries_.size());
        pattern_ = CreateDIBPatternBrushPt(checker_.data(), DIB_RGB_COLORS);
        RegisterTestClass("PatternFrame", DefWindowProc, pattern_);
        RegisterTestClass("Picture", PictureProc, pattern_);
        frame_ = CreateWindow("PatternFrame", "Pictures", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 40,
                              30, 300, 200, 0, 0, 0, nullptr);
        // At an odd place, so that its pattern is out of step with the frame's.
        child_ = CreateWindow("Picture", "", WS_CHILD | WS_VISIBLE, 33, 21, 40, 30, frame_, 1, 0,
                              nullptr);
        ShowWindow(frame_, SW_SHOWNORMAL);
        UpdateWindow(frame_);
        Settle();
    }
    void TearDown() override {
        UiTest::TearDown();
        DestroyWindow(frame_);
        DeleteObject(pattern_);
        win16::UnregisterResourceTable(entries_.data());
    }

    std::vector<BYTE> checker_;
    std::vector<win16::ResourceEntry> entries_;
    HBRUSH pattern_ = 0;
    HWND frame_ = 0, child_ = 0;
};

TEST_F(GdiPaintTest, TransparentPictureShowsThePatternThroughMagenta) {
    for (int y = 0; y < kImageHeight; ++y)
        for (int x = 0; x < kImageWidth; ++x) {
            const POINT p = OnScreen(child_, kDrawX + x, kDrawY + y);
            const COLORREF expected =
                PictureAt(x, y) == kMagenta ? CheckerAt(kDrawX + x, kDrawY + y) : PictureAt(x, y);
            ASSERT_EQ(ui::ColourText(Pixel(p.x, p.y)), ui::ColourText(expected))
                << "picture pixel " << x << "," << y;
        }
    // Around the picture the child's background is untouched.
    const POINT after = OnScreen(child_, kDrawX + kImageWidth, kDrawY);
    EXPECT_COLOUR(Pixel(after.x, after.y), CheckerAt(kDrawX + kImageWidth, kDrawY));

    // Drawn again over itself, the picture stays the same.
    InvalidateRect(child_, nullptr, FALSE);
    Settle();
    const POINT corner = OnScreen(child_, kDrawX, kDrawY);
    EXPECT_COLOUR(Pixel(corner.x, corner.y), CheckerAt(kDrawX, kDrawY));
}

TEST_F(GdiPaintTest, TenPointBoldArialGivesDialogUnitsOfEightByFifteen) {
    HDC dc = GetDC(frame_);
    const int height = -MulDiv(10, GetDeviceCaps(dc, LOGPIXELSY), 72);
    EXPECT_EQ(height, -13);
    HFONT font = CreateFont(height, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const int width = LOWORD(GetTextExtent(dc, letters, 52));
    EXPECT_EQ(width / 52 + 1, 8);
    EXPECT_EQ(tm.tmHeight, 15);
    EXPECT_EQ(tm.tmAscent, 12);
    EXPECT_EQ(tm.tmDescent, 3);
    EXPECT_EQ(tm.tmInternalLeading, 2);
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(frame_, dc);
}

} // namespace
