// The SCROLLBAR control and the scroll-bar functions.
#include "control_fixture.h"

namespace {

using namespace win16::automation;

// Each entry pairs the scroll code with the position sent with it. The vector outlives a test, so
// it is emptied before each part that counts what it holds.
std::vector<std::pair<WPARAM, int>> scrolls;

class ScrollBarTest : public ui::ControlTest {};

// The dialog's WM_VSCROLL is not recorded by the fixture, so a subclass of
// the dialog takes it.
WNDPROC dialogProc = nullptr;
// Plays the owner of the bar: the control only asks to scroll, and its thumb stays put unless the
// owner calls SetScrollPos. SB_THUMBPOSITION and SB_ENDSCROLL are noted but move nothing, since
// the last SB_THUMBTRACK has already set the place.
LRESULT RecordScrolls(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_VSCROLL) {
        HWND bar = HIWORD(lParam);
        scrolls.emplace_back(wParam, static_cast<short>(LOWORD(lParam)));
        int pos = GetScrollPos(bar, SB_CTL);
        if (wParam == SB_LINEDOWN)
            SetScrollPos(bar, SB_CTL, pos + 1, TRUE);
        else if (wParam == SB_THUMBTRACK)
            SetScrollPos(bar, SB_CTL, static_cast<short>(LOWORD(lParam)), TRUE);
        return 0;
    }
    return CallWindowProc(dialogProc, hwnd, message, wParam, lParam);
}

TEST_F(ScrollBarTest, ArrowsRepeatWhileHeldAndTheThumbFollowsTheMouse) {
    scrolls.clear();
    dialogProc = reinterpret_cast<WNDPROC>(
        SetWindowLong(dialog(), GWL_WNDPROC, reinterpret_cast<LONG_PTR>(RecordScrolls)));
    HWND bar = Add("SCROLLBAR", "", SBS_VERT, 20, 20, 17, 200, 40);
    SetScrollRange(bar, SB_CTL, 0, 50, FALSE);
    // SetScrollPos returns the position before the call, hence 0; the clamped 50 has to be read
    // back.
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, 80, TRUE), 0);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 50); // kept within the range
    SetScrollPos(bar, SB_CTL, 0, TRUE);

    Click(bar, 8, 195);
    std::vector<std::pair<WPARAM, int>> once = {{SB_LINEDOWN, 0}, {SB_ENDSCROLL, 0}};
    EXPECT_EQ(scrolls, once);

    scrolls.clear();
    // The clock must move as it is read, or the wait for the next repeat would not end; it is
    // stopped again before the drag.
    AdvanceTicksPerRead(5);
    HoldLeftButton(true);
    ReleaseLeftButtonAfter(1000); // 400 ms before repeating, then every 50 ms
    POINT p = OnScreen(bar, 8, 195);
    Press(p.x, p.y);
    Settle();
    Release(p.x, p.y);
    Settle();
    AdvanceTicksPerRead(0);
    int lines = 0;
    for (auto& s : scrolls)
        lines += s.first == SB_LINEDOWN;
    // One line at the press and repeats at 400, 450 and so on up to 1000 ms make 14 at most.
    EXPECT_GE(lines, 10);
    EXPECT_LE(lines, 14);

    scrolls.clear();
    int pos = GetScrollPos(bar, SB_CTL);
    // With pos at 14, 153 * 14 / 50 is 42 in whole pixels, so the thumb starts at 58, and 8 more
    // lands inside it.
    int thumbTop = 16 + (200 - 32 - 17 + 2) * pos / 50;
    // y 400 lies well below the 200-pixel bar, so the drag has to stop at the range's end, 50.
    POINT from = OnScreen(bar, 8, thumbTop + 8), to = OnScreen(bar, 8, 400);
    Drag(from.x, from.y, to.x, to.y);
    Settle();
    ASSERT_GE(scrolls.size(), 3u);
    EXPECT_EQ(scrolls[scrolls.size() - 2], std::make_pair(WPARAM{SB_THUMBPOSITION}, 50));
    EXPECT_EQ(scrolls.back().first, WPARAM{SB_ENDSCROLL});
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 50);
}

TEST_F(ScrollBarTest, AnEmptyRangeHidesAWindowsBar) {
    HWND list = Add("EDIT", "", ES_MULTILINE | WS_VSCROLL | WS_BORDER, 20, 20, 200, 100, 41);
    RECT before;
    GetClientRect(list, &before);
    HWND plain = Add("STATIC", "", SS_LEFT | WS_VSCROLL, 240, 20, 100, 100, 42);
    // For a window's own bar, equal ends clear WS_VSCROLL and a real range sets it again.
    SetScrollRange(plain, SB_VERT, 0, 0, TRUE);
    EXPECT_FALSE(GetWindowLong(plain, GWL_STYLE) & WS_VSCROLL);
    SetScrollRange(plain, SB_VERT, 0, 10, TRUE);
    EXPECT_TRUE(GetWindowLong(plain, GWL_STYLE) & WS_VSCROLL);
    int lo, hi;
    GetScrollRange(plain, SB_VERT, &lo, &hi);
    EXPECT_EQ(hi, 10);
    // The edit control keeps its bar with nothing to scroll.
    EXPECT_TRUE(GetWindowLong(list, GWL_STYLE) & WS_VSCROLL);
}

} // namespace
