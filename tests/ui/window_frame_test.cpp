// The frame of windows: its size, hit testing, moving and sizing by the
// mouse, the minimize and maximize boxes, closing; and the painting rules
// that the program leans on (WM_SETREDRAW, surfaces shared with the parent).
#include <vector>

#include "harness.h"

namespace {

using win16::automation::Drag;

// Drives real windows on the headless 640 x 480 screen with simulated mouse and keys, then reads
// back their rectangles, states and pixels. Input and invalidation take effect as messages are
// handled, so the tests call Settle before they check. The window procedures are free functions
// and share their state with the tests through globals such as closeRefused, steps and paints,
// which a test sets before the part it measures. Many tests use a window at (100, 100) of 300 x
// 200, whose edges are thus 100 to 400 and 100 to 300.
class FrameTest : public ui::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        RegisterTestClass("Plain", DefWindowProc, GetStockObject(WHITE_BRUSH), CS_DBLCLKS);
    }
    // Settles before returning, so the caller gets a window that is already shown and painted and
    // can be driven at once.
    static HWND Overlapped(int x, int y, int w, int h) {
        HWND hwnd = CreateWindow("Plain", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, y, w, h, 0,
                                 0, 0, nullptr);
        Settle();
        return hwnd;
    }
    static RECT Rect(HWND hwnd) {
        RECT r;
        GetWindowRect(hwnd, &r);
        return r;
    }
};

// Checks the function against real windows: a client area of 200 x 100 at (100, 100) is grown by
// AdjustWindowRect, and a window made with the result must have exactly that client area.
TEST_F(FrameTest, AdjustWindowRectMatchesTheClientAreaOfEachFrame) {
    struct Case {
        DWORD style;
        RECT grown; // how far each side moves out
    };
    // The caption adds 19 to the top border: 4 + 19 = 23 with the sizing frame, 1 + 19 = 20 with
    // the thin one.
    const Case cases[] = {
        {WS_OVERLAPPEDWINDOW, {4, 23, 4, 4}},
        {WS_CAPTION | WS_SYSMENU, {1, 20, 1, 1}},
        {WS_POPUP | WS_BORDER, {1, 1, 1, 1}},
        {WS_POPUP | WS_DLGFRAME, {4, 4, 4, 4}},
        {WS_POPUP, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        RECT r{100, 100, 300, 200};
        AdjustWindowRect(&r, c.style, FALSE);
        EXPECT_EQ(100 - r.left, c.grown.left) << std::hex << c.style;
        EXPECT_EQ(100 - r.top, c.grown.top) << std::hex << c.style;
        EXPECT_EQ(r.right - 300, c.grown.right) << std::hex << c.style;
        EXPECT_EQ(r.bottom - 200, c.grown.bottom) << std::hex << c.style;
        // For the first case the rectangle is 96, 77 to 304, 204, so the window is 208 x 127.
        HWND w = CreateWindow("Plain", "", c.style, r.left, r.top, r.right - r.left,
                              r.bottom - r.top, 0, 0, 0, nullptr);
        RECT client;
        GetClientRect(w, &client);
        POINT origin{0, 0};
        // The client size alone would not show a frame that is shifted, so the origin is checked
        // too.
        ClientToScreen(w, &origin);
        EXPECT_EQ(client.right, 200) << std::hex << c.style;
        EXPECT_EQ(client.bottom, 100) << std::hex << c.style;
        EXPECT_EQ(origin.x, 100) << std::hex << c.style;
        EXPECT_EQ(origin.y, 100) << std::hex << c.style;
        DestroyWindow(w);
    }
    RECT withMenu{0, 0, 10, 10};
    AdjustWindowRect(&withMenu, WS_OVERLAPPEDWINDOW, TRUE);
    EXPECT_EQ(withMenu.top, -23 - 20); // a line above the menu's row and one below
}

TEST_F(FrameTest, HitTestFindsEveryPartOfTheFrame) {
    HWND w = Overlapped(100, 100, 300, 200);
    struct Case {
        int x, y, hit;
    };
    // The points are screen coordinates. Corners reach further along the border than its 4-pixel
    // width: (102, 290) lies 10 pixels above the bottom edge and still counts as the bottom-left
    // corner. (99, 200) is one pixel outside the window.
    const Case cases[] = {
        {250, 110, HTCAPTION},     {110, 110, HTSYSMENU},    {365, 110, HTMINBUTTON},
        {390, 110, HTMAXBUTTON},   {101, 200, HTLEFT},       {398, 200, HTRIGHT},
        {250, 101, HTTOP},         {250, 298, HTBOTTOM},     {101, 101, HTTOPLEFT},
        {398, 298, HTBOTTOMRIGHT}, {102, 290, HTBOTTOMLEFT}, {250, 200, HTCLIENT},
        {99, 200, HTNOWHERE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, MAKELONG(c.x, c.y)), c.hit) << c.x << "," << c.y;
}

TEST_F(FrameTest, CaptionMovesAndBordersSizeTheWindow) {
    HWND w = Overlapped(100, 100, 300, 200);
    // Moves by 50 and 40, so the corner goes from (100, 100) to (150, 140) and the size stays.
    Drag(250, 110, 300, 150);
    Settle();
    RECT r = Rect(w);
    EXPECT_EQ(r.left, 150);
    EXPECT_EQ(r.top, 140);
    EXPECT_EQ(r.right - r.left, 300);

    // Starts 2 pixels inside the corner, within the border, and pulls it out by 40 and 20.
    Drag(r.right - 2, r.bottom - 2, r.right + 38, r.bottom + 18);
    Settle();
    r = Rect(w);
    EXPECT_EQ(r.right - r.left, 340);
    EXPECT_EQ(r.bottom - r.top, 220);
    RECT client;
    GetClientRect(w, &client);
    // The sizing border takes 4 pixels on each side.
    EXPECT_EQ(client.right, 340 - 8);

    // No smaller than the smallest size a frame may have.
    Drag(r.left + 1, (r.top + r.bottom) / 2, r.right, (r.top + r.bottom) / 2);
    Settle();
    r = Rect(w);
    EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXMINTRACK));
    EXPECT_COLOUR(Pixel(r.left, r.top + 50), RGB(0, 0, 0)); // the frame was drawn anew
}

// Answers WM_GETMINMAXINFO with a smallest size of 200 x 120 and a largest of 360 x 260, which
// sizing by the mouse must then respect.
LRESULT LimitedProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETMINMAXINFO) {
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        info->ptMinTrackSize = POINT{200, 120};
        info->ptMaxTrackSize = POINT{360, 260};
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(FrameTest, SizingKeepsToTheLimitsTheWindowGives) {
    RegisterTestClass("Limited", LimitedProc, GetStockObject(WHITE_BRUSH));
    HWND w = CreateWindow("Limited", "l", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200, 0,
                          0, 0, nullptr);
    Settle();
    // The pull of 202 by 152 would give 502 x 352, so both directions hit the upper limit.
    Drag(398, 298, 600, 450); // the bottom-right corner, far out
    Settle();
    EXPECT_EQ(Rect(w).right - Rect(w).left, 360);
    EXPECT_EQ(Rect(w).bottom - Rect(w).top, 260);
    Drag(101, 101, 400, 400); // the top-left corner, far in
    Settle();
    EXPECT_EQ(Rect(w).right - Rect(w).left, 200);
    EXPECT_EQ(Rect(w).bottom - Rect(w).top, 120);
    // The edge that is not dragged stays at 100 + 360 = 460. At the lower limit the left edge
    // stops at 260 and does not push the window along.
    EXPECT_EQ(Rect(w).right, 460);
}

TEST_F(FrameTest, ArrowKeysMoveAndSizeAfterTheSystemMenusCommands) {
    HWND w = Overlapped(100, 100, 300, 200);
    // SendMessage returns while the move is still under way. The keys pressed next carry it on
    // until Enter accepts it or Escape cancels it.
    SendMessage(w, WM_SYSCOMMAND, SC_MOVE, 0);
    win16::automation::PressKey(VK_RIGHT);
    win16::automation::PressKey(VK_RIGHT);
    win16::automation::PressKey(VK_DOWN);
    win16::automation::PressKey(VK_RETURN);
    Settle();
    // An arrow key moves by 8 pixels: two to the right make 16, one down makes 8.
    EXPECT_EQ(Rect(w).left, 116);
    EXPECT_EQ(Rect(w).top, 108);

    SendMessage(w, WM_SYSCOMMAND, SC_SIZE, 0);
    win16::automation::PressKey(VK_LEFT); // picks the left edge and moves it
    win16::automation::PressKey(VK_LEFT);
    win16::automation::PressKey(VK_RETURN);
    Settle();
    EXPECT_EQ(Rect(w).left, 100);
    // Only the left edge has moved, from 116 back to 100. The right one is still at 116 + 300.
    EXPECT_EQ(Rect(w).right, 416);

    SendMessage(w, WM_SYSCOMMAND, SC_MOVE, 0);
    win16::automation::PressKey(VK_UP);
    win16::automation::PressKey(VK_ESCAPE); // puts it back
    Settle();
    EXPECT_EQ(Rect(w).top, 108);
}

TEST_F(FrameTest, BoxesMaximizeRestoreAndMinimize) {
    // Made first, so that w is the active window and this one is there to take over when w is
    // minimized.
    HWND other = Overlapped(20, 20, 200, 150);
    HWND w = Overlapped(100, 100, 300, 200);
    ASSERT_EQ(GetActiveWindow(), w);
    win16::automation::Click(390, 110);
    Settle();
    EXPECT_TRUE(IsZoomed(w));
    RECT r = Rect(w);
    // A maximized window hangs its 4-pixel sizing border off every side of the 640 x 480 screen.
    EXPECT_EQ(r.left, -4);
    EXPECT_EQ(r.top, -4);
    EXPECT_EQ(r.right, 644);
    EXPECT_EQ(r.bottom, 484);

    // A double click on the caption of the maximized window restores it.
    win16::automation::DoubleClick(320, 10);
    Settle();
    EXPECT_FALSE(IsZoomed(w));
    r = Rect(w);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.right, 400);

    // A press on the box that ends off it does nothing.
    Drag(365, 110, 250, 110);
    Settle();
    EXPECT_FALSE(IsIconic(w));

    win16::automation::Click(365, 110);
    Settle();
    EXPECT_TRUE(IsIconic(w));
    EXPECT_EQ(GetActiveWindow(), other);
    ShowWindow(w, SW_RESTORE);
    // The minimized window had kept its normal rectangle, and restoring brings it back.
    EXPECT_EQ(Rect(w).left, 100);
    EXPECT_EQ(Rect(w).bottom, 300);
}

bool closeRefused = false;

// Returning 0 without calling DefWindowProc keeps the window alive, since the default handling of
// WM_CLOSE is what destroys it.
LRESULT StubbornProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE && closeRefused)
        return 0;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(FrameTest, AltF4ClosesUnlessTheWindowRefuses) {
    RegisterTestClass("Stubborn", StubbornProc, GetStockObject(WHITE_BRUSH));
    HWND w = CreateWindow("Stubborn", "s", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100, 0, 0,
                          0, nullptr);
    Settle();
    closeRefused = true;
    win16::automation::PressKey(VK_F4, win16::automation::kAlt);
    Settle();
    EXPECT_TRUE(IsWindow(w));
    closeRefused = false;
    win16::automation::PressKey(VK_F4, win16::automation::kAlt);
    Settle();
    EXPECT_FALSE(IsWindow(w));
}

int steps = 0;

// Steps while the button is held, reading the "hardware" state and waiting
// for the ticks, as the program's arrow buttons do.
LRESULT RepeatProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN) {
        // The body runs before the button is tested, so even a very short click makes one step.
        do {
            ++steps;
            // The difference of two unsigned tick counts stays right even if the counter wraps
            // around between them.
            DWORD start = GetTickCount();
            while (GetTickCount() - start < 165) {
            }
        } while (GetAsyncKeyState(VK_LBUTTON) < 0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(FrameTest, GetAsyncKeyStateReportsTheHeldButtonAsTheClockRuns) {
    RegisterTestClass("Repeat", RepeatProc, GetStockObject(WHITE_BRUSH));
    CreateWindow("Repeat", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, 0, 0, 0, nullptr);
    Settle();
    // The wait in RepeatProc does nothing but read the clock, so the clock has to move on with
    // each read or the wait would not end.
    win16::automation::AdvanceTicksPerRead(5);
    steps = 0;
    win16::automation::Press(50, 50);
    // Must be arranged before Settle: once RepeatProc is looping, the test gets no turn to let the
    // button go.
    win16::automation::ReleaseLeftButtonAfter(1000);
    Settle();
    // A step takes about 34 clock reads of 5 ticks, or 170 ticks. Five steps end near 850 with the
    // button still down, and the sixth near 1020, after the release. One more is allowed for.
    EXPECT_GE(steps, 6);
    EXPECT_LE(steps, 7);
    EXPECT_EQ(GetAsyncKeyState(VK_LBUTTON), 0);
}

int paints = 0;

// Still hands WM_PAINT on after counting it, because DefWindowProc validates the window. Otherwise
// the message would keep coming.
LRESULT CountingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT)
        ++paints;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(FrameTest, SetRedrawHoldsPaintingBack) {
    RegisterTestClass("Counting", CountingProc, GetStockObject(WHITE_BRUSH));
    HWND w = CreateWindow("Counting", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, 0, 0, 0, nullptr);
    Settle();
    // Showing the window has already painted it, so the count starts afresh.
    paints = 0;
    SendMessage(w, WM_SETREDRAW, FALSE, 0);
    InvalidateRect(w, nullptr, TRUE);
    Settle();
    EXPECT_EQ(paints, 0);
    SendMessage(w, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(w, nullptr, TRUE);
    Settle();
    // Exactly one: the invalidation made while redrawing was off must not add a paint of its own.
    EXPECT_EQ(paints, 1);
}

// Draws a black line 4 pixels outside its own rectangle, as the program's
// frames around controls do.
LRESULT OutlineProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        // In client coordinates, so the line lies outside the window and is visible only if the
        // device context is not clipped to it.
        MoveTo(dc, -4, -4);
        LineTo(dc, 40, -4);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(FrameTest, ParentSurfacesLetControlsDrawAroundThemselves) {
    RegisterTestClass("Dialog", DefWindowProc, GetStockObject(WHITE_BRUSH));
    RegisterTestClass("SharedSurface", OutlineProc, GetStockObject(LTGRAY_BRUSH), CS_PARENTDC);
    RegisterTestClass("OwnSurface", OutlineProc, GetStockObject(LTGRAY_BRUSH));
    HWND dialog =
        CreateWindow("Dialog", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, 0, 0, 0, nullptr);
    CreateWindow("SharedSurface", "", WS_CHILD | WS_VISIBLE, 20, 20, 40, 20, dialog, 1, 0, nullptr);
    CreateWindow("OwnSurface", "", WS_CHILD | WS_VISIBLE, 120, 20, 40, 20, dialog, 2, 0, nullptr);
    Settle();
    EXPECT_COLOUR(Pixel(30, 16), RGB(0, 0, 0));
    EXPECT_COLOUR(Pixel(130, 16), RGB(255, 255, 255));
    // The parent's paint of that margin brings the control's lines back.
    RECT margin{10, 10, 70, 18};
    // The strip ends at y = 18, above the child's top at 20. It wipes the line without touching
    // the child's own rectangle, yet the child must be painted again.
    InvalidateRect(dialog, &margin, TRUE);
    Settle();
    EXPECT_COLOUR(Pixel(30, 16), RGB(0, 0, 0));
}

TEST_F(FrameTest, BeepsAreCounted) {
    // Compared with a starting value, so beeps from earlier tests do not matter.
    int before = win16::automation::BeepCount();
    MessageBeep(0);
    MessageBeep(static_cast<UINT>(-1));
    EXPECT_EQ(win16::automation::BeepCount(), before + 2);
}

} // namespace
