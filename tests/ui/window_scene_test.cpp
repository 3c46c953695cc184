// A top-level window with child windows on a pattern background: painted,
// covered by another window and uncovered; children shown, hidden and moved.
#include <cstring>
#include <vector>

#include "harness.h"

namespace {

const COLORREF kLight = RGB(192, 192, 192);
const COLORREF kDark = RGB(128, 128, 128);

// An 8 x 8 checkerboard of light and dark grey as a packed 4-bit DIB.
std::vector<BYTE> CheckerDib() {
    std::vector<BYTE> dib(sizeof(BITMAPINFOHEADER) + 16 * sizeof(RGBQUAD) + 8 * 4, 0);
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(dib.data());
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = 8;
    header->biHeight = 8;
    header->biPlanes = 1;
    header->biBitCount = 4;
    header->biClrUsed = 16;
    auto* colours = reinterpret_cast<RGBQUAD*>(dib.data() + sizeof(BITMAPINFOHEADER));
    colours[0] = RGBQUAD{192, 192, 192, 0};
    colours[1] = RGBQUAD{128, 128, 128, 0};
    BYTE* bits = dib.data() + sizeof(BITMAPINFOHEADER) + 16 * sizeof(RGBQUAD);
    for (int row = 0; row < 8; ++row)
        for (int x = 0; x < 8; x += 2) {
            // Pixel (x, y) is dark when x + y is odd; rows are stored bottom-up.
            int y = 7 - row;
            int first = (x + y) & 1, second = (x + 1 + y) & 1;
            bits[row * 4 + x / 2] = static_cast<BYTE>((first << 4) | second);
        }
    return dib;
}

COLORREF CheckerAt(int x, int y) {
    return ((x + y) & 1) ? kDark : kLight;
}

int framePaints = 0;

LRESULT FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT)
        ++framePaints;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class SceneTest : public ui::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        framePaints = 0;
        dib_ = CheckerDib();
        pattern_ = CreateDIBPatternBrushPt(dib_.data(), DIB_RGB_COLORS);
        red_ = CreateSolidBrush(RGB(255, 0, 0));
        blue_ = CreateSolidBrush(RGB(0, 0, 255));
        RegisterTestClass("SceneFrame", FrameProc, pattern_);
        RegisterTestClass("RedChild", DefWindowProc, red_);
        RegisterTestClass("BlueChild", DefWindowProc, blue_);
        RegisterTestClass("Cover", DefWindowProc, GetStockObject(WHITE_BRUSH));
        frame_ = CreateWindow("SceneFrame", "Scene", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 40, 30,
                              300, 200, 0, 0, 0, nullptr);
        red = CreateWindow("RedChild", "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 20, 20, 60, 40,
                           frame_, 1, 0, nullptr);
        blue = CreateWindow("BlueChild", "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 60, 40, 60,
                            40, frame_, 2, 0, nullptr);
        ShowWindow(frame_, SW_SHOWNORMAL);
        UpdateWindow(frame_);
        Settle();
    }
    void TearDown() override {
        UiTest::TearDown();
        DestroyWindow(frame_);
        DeleteObject(pattern_);
        DeleteObject(red_);
        DeleteObject(blue_);
    }
    // A client point of the frame on the screen.
    POINT At(int x, int y) { return OnScreen(frame_, x, y); }
    COLORREF ClientPixel(int x, int y) {
        POINT p = At(x, y);
        return Pixel(p.x, p.y);
    }

    std::vector<BYTE> dib_;
    HBRUSH pattern_ = 0, red_ = 0, blue_ = 0;
    HWND frame_ = 0, red = 0, blue = 0;
};

TEST_F(SceneTest, PaintsFramePatternAndChildrenInZOrder) {
    RECT client;
    GetClientRect(frame_, &client);
    EXPECT_EQ(client.right, 300 - 2 * 4);
    EXPECT_EQ(client.bottom, 200 - 2 * 4 - 19);
    // The pattern starts at the client area's corner, whatever the screen position.
    for (POINT p : {POINT{0, 0}, POINT{1, 0}, POINT{5, 7}, POINT{200, 100}, POINT{291, 172}})
        EXPECT_COLOUR(ClientPixel(p.x, p.y), CheckerAt(p.x, p.y)) << p.x << "," << p.y;
    EXPECT_COLOUR(ClientPixel(25, 25), RGB(255, 0, 0));
    // Children lie in the order of their creation, the first on top.
    EXPECT_COLOUR(ClientPixel(70, 50), RGB(255, 0, 0));
    EXPECT_COLOUR(ClientPixel(110, 70), RGB(0, 0, 255));
    // The active caption, and the outer black line of the sizing border.
    EXPECT_COLOUR(Pixel(40 + 150, 30 + 10), GetSysColor(COLOR_ACTIVECAPTION));
    EXPECT_COLOUR(Pixel(40, 30 + 100), RGB(0, 0, 0));
}

int childPaints = 0;

LRESULT CountingChildProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT)
        ++childPaints;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(SceneTest, RepaintingTheFrameRepaintsChildrenOnlyWhenItPaintsOverThem) {
    SetWindowLong(red, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(CountingChildProc));
    childPaints = 0;
    InvalidateRect(frame_, nullptr, TRUE);
    Settle();
    EXPECT_EQ(childPaints, 0); // WS_CLIPCHILDREN: the frame leaves the children alone
    EXPECT_COLOUR(ClientPixel(25, 25), RGB(255, 0, 0));

    SetWindowLong(frame_, GWL_STYLE, GetWindowLong(frame_, GWL_STYLE) & ~WS_CLIPCHILDREN);
    InvalidateRect(frame_, nullptr, TRUE);
    Settle();
    // The frame's background went over the children, and they came back.
    EXPECT_EQ(childPaints, 1);
    EXPECT_COLOUR(ClientPixel(25, 25), RGB(255, 0, 0));
    EXPECT_COLOUR(ClientPixel(110, 70), RGB(0, 0, 255));
}

TEST_F(SceneTest, CoveringWindowLeavesTheFrameIntactWithoutRepaint) {
    int paintsBefore = framePaints;
    HWND cover = CreateWindow("Cover", "", WS_POPUP | WS_BORDER | WS_VISIBLE, 100, 80, 150, 100, 0,
                              0, 0, nullptr);
    Settle();
    EXPECT_COLOUR(Pixel(230, 160), RGB(255, 255, 255));
    DestroyWindow(cover);
    Settle();
    // Every top-level window keeps its own pixels: uncovering needs no paint.
    EXPECT_EQ(framePaints, paintsBefore);
    POINT p{230, 160};
    ScreenToClient(frame_, &p);
    EXPECT_COLOUR(Pixel(230, 160), CheckerAt(p.x, p.y));
}

TEST_F(SceneTest, HidingMovingAndRaisingChildrenRepaintsWhatTheyUncover) {
    ShowWindow(blue, SW_HIDE);
    Settle();
    EXPECT_COLOUR(ClientPixel(70, 50), RGB(255, 0, 0));
    EXPECT_COLOUR(ClientPixel(110, 70), CheckerAt(110, 70));

    ShowWindow(blue, SW_SHOWNA);
    BringWindowToTop(blue);
    Settle();
    EXPECT_COLOUR(ClientPixel(70, 50), RGB(0, 0, 255));
    EXPECT_COLOUR(ClientPixel(25, 25), RGB(255, 0, 0));
    EXPECT_COLOUR(ClientPixel(110, 70), RGB(0, 0, 255));

    MoveWindow(red, 150, 100, 30, 30, TRUE);
    Settle();
    EXPECT_COLOUR(ClientPixel(25, 25), CheckerAt(25, 25));
    EXPECT_COLOUR(ClientPixel(160, 110), RGB(255, 0, 0));
}

} // namespace
