// A child window moved or sized while the window manager is painting: the
// parent repaints only the part of the child's old place that the child no
// longer covers, and the child repaints itself where it now is. The
// horoscope's report view fits itself to its window as it paints, so after
// any resize of that window its text must still be on the screen.
#include <algorithm>

#include "horoscope/horoscope_window.h"
#include "horoscope_program.h"
#include "resources/ids.h"

namespace ui {
namespace {

const COLORREF kParentColour = RGB(0, 128, 0);
const COLORREF kChildColour = RGB(255, 0, 0);

// Where the self-placing child wants to be: its parent's client area less a
// margin, as the report view does.
constexpr int kMargin = 10;

HWND selfPlacing = 0;
RECT parentPaintBounds{};
int parentPaints = 0;

bool Empty(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

void Grow(RECT& bounds, const RECT& r) {
    if (Empty(r))
        return;
    if (Empty(bounds)) {
        bounds = r;
        return;
    }
    bounds = RECT{std::min(bounds.left, r.left), std::min(bounds.top, r.top),
                  std::max(bounds.right, r.right), std::max(bounds.bottom, r.bottom)};
}

LRESULT ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        ++parentPaints;
        Grow(parentPaintBounds, ps.rcPaint);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// Fits itself to the parent first, then paints as any window does.
LRESULT SelfPlacingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        RECT client;
        GetClientRect(GetParent(hwnd), &client);
        MoveWindow(hwnd, kMargin, kMargin, client.right - 2 * kMargin, client.bottom - 2 * kMargin,
                   TRUE);
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class ChildMoveTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        green_ = CreateSolidBrush(kParentColour);
        red_ = CreateSolidBrush(kChildColour);
        RegisterTestClass("MoveParent", ParentProc, green_);
        RegisterTestClass("SelfPlacing", SelfPlacingProc, red_);
        frame_ = CreateWindow("MoveParent", "Parent", WS_OVERLAPPEDWINDOW, 20, 20, 300, 200, 0, 0,
                              0, nullptr);
        selfPlacing = CreateWindow("SelfPlacing", "", WS_CHILD | WS_VISIBLE, kMargin, kMargin, 40,
                                   30, frame_, 1, 0, nullptr);
        ShowWindow(frame_, SW_SHOWNORMAL);
        Settle();
        parentPaints = 0;
        parentPaintBounds = RECT{};
    }
    void TearDown() override {
        UiTest::TearDown();
        DestroyWindow(frame_);
        DeleteObject(green_);
        DeleteObject(red_);
    }
    // Every pixel of the child's client area on the screen is its colour.
    void ExpectChildPainted() {
        RECT r;
        GetClientRect(selfPlacing, &r);
        ASSERT_GT(r.right, 0);
        for (int y = 0; y < r.bottom; y += 3)
            for (int x = 0; x < r.right; x += 3) {
                POINT p = OnScreen(selfPlacing, x, y);
                ASSERT_EQ(ColourText(Pixel(p.x, p.y)), ColourText(kChildColour))
                    << "at (" << x << ", " << y << ") of the child";
            }
    }
    COLORREF ParentPixel(int x, int y) {
        POINT p = OnScreen(frame_, x, y);
        return Pixel(p.x, p.y);
    }

    HWND frame_ = 0;
    HBRUSH green_ = 0, red_ = 0;
};

TEST_F(ChildMoveTest, AChildThatPlacesItselfAsItPaintsStaysPainted) {
    // The first paint already moved the child from its 40 x 30 start.
    ExpectChildPainted();
    RECT client;
    GetClientRect(frame_, &client);
    RECT child;
    GetWindowRect(selfPlacing, &child);
    EXPECT_EQ(child.right - child.left, client.right - 2 * kMargin);

    struct Case {
        const char* what;
        int width, height;
    };
    for (const Case& c : {Case{"larger", 420, 300}, Case{"smaller", 200, 150},
                          Case{"wider, lower", 320, 120}, Case{"narrower, taller", 180, 260}}) {
        SCOPED_TRACE(c.what);
        MoveWindow(frame_, 20, 20, c.width, c.height, TRUE);
        Settle();
        ExpectChildPainted();
        // The margins are the parent's again.
        GetClientRect(frame_, &client);
        EXPECT_COLOUR(ParentPixel(kMargin / 2, kMargin / 2), kParentColour);
        EXPECT_COLOUR(ParentPixel(client.right - kMargin / 2, client.bottom - kMargin / 2),
                      kParentColour);
    }
}

TEST_F(ChildMoveTest, TheParentRepaintsOnlyTheOldPlaceThatTheChildLeft) {
    RECT before;
    GetWindowRect(selfPlacing, &before);
    MapWindowPoints(0, frame_, reinterpret_cast<POINT*>(&before), 2);

    struct Case {
        const char* what;
        RECT to;      // in the parent's client coordinates
        RECT exposed; // the bounds of what the parent is asked to paint; empty: no paint
    };
    const Case cases[] = {
        {"grown over its old place",
         {before.left, before.top, before.right + 20, before.bottom + 20},
         {}},
        {"shrunk from the right",
         {before.left, before.top, before.right - 30, before.bottom},
         {before.right - 30, before.top, before.right, before.bottom}},
        {"moved down by 5",
         {before.left, before.top + 5, before.right, before.bottom + 5},
         {before.left, before.top, before.right, before.top + 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        parentPaints = 0;
        parentPaintBounds = RECT{};
        SetWindowPos(selfPlacing, 0, c.to.left, c.to.top, c.to.right - c.to.left,
                     c.to.bottom - c.to.top, SWP_NOZORDER | SWP_NOACTIVATE);
        // The child's class would put itself back as it paints: paint only
        // the parent here.
        UpdateWindow(frame_);
        if (Empty(c.exposed)) {
            EXPECT_EQ(parentPaints, 0);
        } else {
            EXPECT_EQ(parentPaints, 1);
            EXPECT_TRUE(parentPaintBounds.left == c.exposed.left &&
                        parentPaintBounds.top == c.exposed.top &&
                        parentPaintBounds.right == c.exposed.right &&
                        parentPaintBounds.bottom == c.exposed.bottom)
                << parentPaintBounds.left << "," << parentPaintBounds.top << " "
                << parentPaintBounds.right << "," << parentPaintBounds.bottom;
        }
        Settle();
        ExpectChildPainted();
    }
}

class HoroscopeResizeTest : public HoroscopeProgramTest {
  protected:
    void SetUp() override {
        HoroscopeProgramTest::SetUp();
        win16::automation::SetDate({2026, 12, 20});
        SavePeople({{"Mary Smith", "12/25/60"}});
        StartProgram();
        ASSERT_NE(Horoscope(), 0);
        ASSERT_FALSE(Report().empty());
    }
    // The report's text is on the screen: a blank view shows only its
    // background.
    static void ExpectReportShown() {
        HWND view = GetDlgItem(Horoscope(), IDC_REPORT_VIEW);
        RECT r;
        GetClientRect(view, &r);
        ASSERT_GT(r.bottom, 40);
        EXPECT_TRUE(ColoursIn(view, r).count(GetSysColor(COLOR_WINDOWTEXT)))
            << "no text in the report view";
    }
    static RECT InParent(HWND window) {
        RECT r;
        GetWindowRect(window, &r);
        MapWindowPoints(0, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
};

TEST_F(HoroscopeResizeTest, TheReportStaysShownWhenTheWindowIsResized) {
    ExpectReportShown();
    const RECT start = InParent(Horoscope());
    struct Case {
        const char* what;
        int dx, dy;
    };
    for (const Case& c : {Case{"larger", 60, 50}, Case{"smaller", -90, -70}, Case{"wider", 80, 0},
                          Case{"lower", 0, -40}}) {
        SCOPED_TRACE(c.what);
        MoveWindow(Horoscope(), start.left, start.top, start.right - start.left + c.dx,
                   start.bottom - start.top + c.dy, TRUE);
        Settle();
        ExpectReportShown();
    }
}

TEST_F(HoroscopeResizeTest, TheReportStaysShownWhenTheSizingBorderIsDragged) {
    RECT outer;
    GetWindowRect(Horoscope(), &outer);
    // The bottom-right corner of the sizing border, dragged in and then
    // part of the way out again (the window fills the frame at first).
    const int x = outer.right - 2, y = outer.bottom - 2;
    win16::automation::Drag(x, y, x - 80, y - 60);
    Settle();
    RECT sized;
    GetWindowRect(Horoscope(), &sized);
    ASSERT_EQ(outer.right - sized.right, 80) << "the drag sized the window";
    ASSERT_EQ(outer.bottom - sized.bottom, 60);
    ExpectReportShown();
    win16::automation::Drag(x - 80, y - 60, x - 40, y - 30);
    Settle();
    GetWindowRect(Horoscope(), &sized);
    ASSERT_EQ(outer.right - sized.right, 40);
    ExpectReportShown();
}

} // namespace
} // namespace ui
