// Windows asked for at any size or position, as a template read from outside
// may ask: the window manager keeps their rectangles within 16-bit
// coordinates and their canvases within what the screen can show, and
// drawing over the whole of such a window touches only the canvas.
#include <climits>

#include "harness.h"
#include "user/wm/window_object.h"

namespace {

class BoundsTest : public ui::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        RegisterTestClass("Plain", DefWindowProc, GetStockObject(WHITE_BRUSH));
    }
    static RECT Rect(HWND hwnd) {
        RECT r;
        GetWindowRect(hwnd, &r);
        return r;
    }
    static void ExpectBounded(HWND hwnd, const char* what) {
        RECT r = Rect(hwnd);
        EXPECT_GE(r.left, -32768) << what;
        EXPECT_GE(r.top, -32768) << what;
        EXPECT_LE(r.right, 32767) << what;
        EXPECT_LE(r.bottom, 32767) << what;
        EXPECT_LE(r.left, r.right) << what;
        EXPECT_LE(r.top, r.bottom) << what;
        const win16::user::Window* w = win16::user::FindWindowObject(hwnd);
        ASSERT_NE(w, nullptr) << what;
        ASSERT_NE(w->canvas, nullptr) << what;
        // The headless screen is 640 x 480.
        EXPECT_LE(w->canvas->width, 2 * 640) << what;
        EXPECT_LE(w->canvas->height, 2 * 480) << what;
    }
};

struct Placement {
    const char* what;
    int x, y, width, height;
};

const Placement kGiant[] = {
    {"giant size", 0, 0, 0x7fff0000, 0x7fff0000},
    {"largest int size", 10, 10, INT_MAX, INT_MAX},
    {"far right and down", INT_MAX - 5, INT_MAX - 5, 1000, 1000},
    {"far left and up", INT_MIN, INT_MIN, INT_MAX, INT_MAX},
    {"16-bit size", -100, -100, 32767, 32767},
    {"negative size", 20, 20, -5000, INT_MIN},
};

TEST_F(BoundsTest, AGiantWindowIsKeptWithinCoordinatesAndCanvasBounds) {
    for (DWORD style : {DWORD{WS_POPUP}, DWORD{WS_OVERLAPPEDWINDOW}}) {
        for (const Placement& p : kGiant) {
            HWND hwnd = CreateWindow("Plain", "", style | WS_VISIBLE, p.x, p.y, p.width, p.height,
                                     0, 0, 0, nullptr);
            ASSERT_NE(hwnd, 0) << p.what;
            Settle();
            ExpectBounded(hwnd, p.what);
            DestroyWindow(hwnd);
        }
    }
}

TEST_F(BoundsTest, MovingOrSizingToGiantValuesIsKeptWithinBounds) {
    HWND hwnd = CreateWindow("Plain", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, 0, 0, 0, nullptr);
    Settle();
    for (const Placement& p : kGiant) {
        MoveWindow(hwnd, p.x, p.y, p.width, p.height, TRUE);
        Settle();
        ExpectBounded(hwnd, p.what);
        SetWindowPos(hwnd, 0, p.x, p.y, p.width, p.height, SWP_NOZORDER);
        Settle();
        ExpectBounded(hwnd, p.what);
    }
    // Back at an ordinary size, the canvas fits the window again.
    MoveWindow(hwnd, 10, 20, 300, 200, TRUE);
    const win16::user::Window* w = win16::user::FindWindowObject(hwnd);
    EXPECT_EQ(w->canvas->width, 300);
    EXPECT_EQ(w->canvas->height, 200);
}

TEST_F(BoundsTest, PaintingAllOfAWindowLargerThanItsCanvasFillsWhatIsSeen) {
    HWND hwnd =
        CreateWindow("Plain", "", WS_POPUP | WS_VISIBLE, -50, -40, 30000, 30000, 0, 0, 0, nullptr);
    Settle();
    HDC dc = GetDC(hwnd);
    RECT all{0, 0, 30000, 30000};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &all, red);
    ReleaseDC(hwnd, dc);
    DeleteObject(red);
    Settle();
    for (POINT p : {POINT{0, 0}, POINT{639, 479}, POINT{320, 240}})
        EXPECT_COLOUR(Pixel(p.x, p.y), RGB(255, 0, 0)) << p.x << "," << p.y;
}

} // namespace
