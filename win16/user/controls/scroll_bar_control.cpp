// The SCROLLBAR control, and the scroll-bar functions of the API for it and
// for the window scroll bars.
#include <algorithm>

#include "user/controls/control_common.h"
#include "user/controls/scroll_bar_internal.h"

namespace win16::user::controls {

namespace {

using scrollbars::BarState;
using scrollbars::Part;

// What one SCROLLBAR control remembers, kept under its window handle from WM_NCCREATE to
// WM_NCDESTROY.
struct ScrollBar {
    BarState state;
    bool focused = false;
};

StateTable<ScrollBar> Bars() {
    return StateTable<ScrollBar>(Controls().scrollBars);
}

bool Vertical(HWND hwnd) {
    return (StyleOf(hwnd) & SBS_VERT) != 0;
}

// The clip keeps the drawing inside the client area even when the DC comes from GetDC. AskColours
// runs before Paint so that what it sets in the DC applies to the bar; the brush it returns is not
// used here.
void PaintBar(HWND hwnd, HDC dc, const ScrollBar& s, Part pressed, const RECT* thumb) {
    RECT client = ClientRectOf(hwnd);
    IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
    AskColours(hwnd, dc, CTLCOLOR_SCROLLBAR);
    scrollbars::Paint(dc, client, Vertical(hwnd), s.state, pressed, thumb);
}

// Draws at once through GetDC instead of waiting for WM_PAINT, so a dragged thumb or a new
// position shows immediately. A hidden window or a handle without bar state draws nothing.
void Repaint(HWND hwnd, Part pressed, const RECT* thumb) {
    std::shared_ptr<ScrollBar> s = Bars().find(hwnd);
    if (!s || !IsWindowVisible(hwnd))
        return;
    HDC dc = GetDC(hwnd);
    PaintBar(hwnd, dc, *s, pressed, thumb);
    ReleaseDC(hwnd, dc);
}

// Packs the message the 16-bit way: the code in wParam, the position in the low word of lParam and
// the control in the high word. The position is cut to 16 bits, so -1 travels as 0xFFFF. Nothing
// here moves the bar; the parent answers by calling SetScrollPos.
void Scroll(HWND hwnd, WPARAM code, int position) {
    SendMessage(GetParent(hwnd), Vertical(hwnd) ? WM_VSCROLL : WM_HSCROLL, code,
                MAKELONG(static_cast<WORD>(position), hwnd));
}

// Connects the shared tracker to this control. The context is the address of the local hwnd, which
// holds because Track runs until the button is released and returns before this function does.
void TrackMouse(HWND hwnd, LPARAM lParam) {
    scrollbars::Tracker t;
    t.capture = hwnd;
    t.bar = ClientRectOf(hwnd);
    t.vertical = Vertical(hwnd);
    t.context = &hwnd;
    // Reads the state afresh at each call, since the parent may have changed it in answer to a
    // scroll message. If the control is gone, the BarState defaults are returned.
    t.state = [](void* c) {
        BarState s;
        scrollbars::ControlBar(*static_cast<HWND*>(c), &s);
        return s;
    };
    t.scroll = [](void* c, WPARAM code, int position) {
        HWND h = *static_cast<HWND*>(c);
        Scroll(h, code, position);
        // Lets the parent paint its scrolled contents while the button is still held. The parent
        // is looked up after the message, whose handler may have changed the windows.
        if (HWND parent = GetParent(h))
            UpdateWindow(parent);
    };
    t.repaint = [](void* c, Part pressed, const RECT* thumb) {
        Repaint(*static_cast<HWND*>(c), pressed, thumb);
    };
    // The casts to short keep the sign: 0xFFFF becomes -1, not 65535, for a point left of or above
    // the client area.
    scrollbars::Track(
        t, POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
}

// Both arrow pairs work whichever way the bar lies. A handled key sends its code and then
// SB_ENDSCROLL, as a mouse action would end; other keys return early and send nothing.
void KeyDown(HWND hwnd, WPARAM key) {
    switch (key) {
        case VK_UP:
        case VK_LEFT:
            Scroll(hwnd, SB_LINEUP, 0);
            break;
        case VK_DOWN:
        case VK_RIGHT:
            Scroll(hwnd, SB_LINEDOWN, 0);
            break;
        case VK_PRIOR:
            Scroll(hwnd, SB_PAGEUP, 0);
            break;
        case VK_NEXT:
            Scroll(hwnd, SB_PAGEDOWN, 0);
            break;
        case VK_HOME:
            Scroll(hwnd, SB_TOP, 0);
            break;
        case VK_END:
            Scroll(hwnd, SB_BOTTOM, 0);
            break;
        default:
            return;
    }
    Scroll(hwnd, SB_ENDSCROLL, 0);
}

} // namespace

// State is made at WM_NCCREATE; a message that finds none goes straight to DefWindowProc. The
// shared_ptr held here keeps the state alive for the rest of the call, even if a handler destroys
// the window.
LRESULT ScrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    std::shared_ptr<ScrollBar> s = Bars().find(hwnd);
    if (!s) {
        if (message != WM_NCCREATE)
            return DefWindowProc(hwnd, message, wParam, lParam);
        s = Bars().make(hwnd);
    }
    switch (message) {
        case WM_NCDESTROY:
            Bars().drop(hwnd);
            return DefWindowProc(hwnd, message, wParam, lParam);
        case WM_GETDLGCODE:
            // Without this answer TakeKey in the dialog manager would use the arrows to move the
            // focus, and KeyDown would not see them.
            return DLGC_WANTARROWS;
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            PaintBar(hwnd, dc, *s, Part::None, nullptr);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_LBUTTONDOWN:
        // In a window class that gets double clicks, the second of two quick presses arrives as
        // this message, so it must scroll like the first.
        case WM_LBUTTONDBLCLK:
            if (StyleOf(hwnd) & WS_TABSTOP)
                SetFocus(hwnd);
            TrackMouse(hwnd, lParam);
            return 0;
        case WM_SETFOCUS:
            s->focused = true;
            GotFocus(hwnd);
            return 0;
        case WM_KILLFOCUS:
            s->focused = false;
            return 0;
        case WM_KEYDOWN:
            KeyDown(hwnd, wParam);
            return 0;
        default:
            return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace win16::user::controls

namespace win16::user::scrollbars {

// Returns false and leaves *state untouched when the handle has no scroll bar state.
bool ControlBar(HWND control, BarState* state) {
    auto s = controls::Bars().find(control);
    if (!s)
        return false;
    *state = s->state;
    return true;
}

// Stores the state as given; SetScrollPos and SetScrollRange clamp the position before it gets
// here.
void SetControlBar(HWND control, const BarState& state, bool redraw) {
    auto s = controls::Bars().find(control);
    if (!s)
        return;
    s->state = state;
    if (redraw)
        controls::Repaint(control, Part::None, nullptr);
}

} // namespace win16::user::scrollbars

using win16::user::scrollbars::BarState;

namespace {

// For SB_CTL, hwnd is the control itself; otherwise it is the window that owns the bar.
bool ReadBar(HWND hwnd, int bar, BarState* state) {
    if (bar == SB_CTL)
        return win16::user::scrollbars::ControlBar(hwnd, state);
    if (!IsWindow(hwnd))
        return false;
    *state = win16::user::scrollbars::WindowBar(hwnd, bar);
    return true;
}

void WriteBar(HWND hwnd, int bar, const BarState& state, BOOL redraw) {
    if (bar == SB_CTL)
        win16::user::scrollbars::SetControlBar(hwnd, state, redraw);
    else
        win16::user::scrollbars::SetWindowBar(hwnd, bar, state, redraw);
}

void ShowWindowBar(HWND hwnd, DWORD bits, BOOL show) {
    DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    DWORD wanted = show ? (style | bits) : (style & ~bits);
    // An unchanged style ends here, which spares the window a frame calculation at each range
    // change.
    if (wanted == style)
        return;
    SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG_PTR>(wanted));
    // Changing the style bits alone does not resize the client area; SWP_FRAMECHANGED has the
    // frame worked out again.
    SetWindowPos(hwnd, 0, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

// Returns the previous position, or 0 when there is no such bar. With the range 0 to 100, a
// position of 150 is stored as 100. The std::min and std::max keep the bounds of std::clamp in
// order when the range is given backwards, such as 100 to 0.
int SetScrollPos(HWND hwnd, int bar, int position, BOOL redraw) {
    BarState state;
    if (!ReadBar(hwnd, bar, &state))
        return 0;
    int old = state.position;
    state.position = std::clamp(position, std::min(state.minimum, state.maximum),
                                std::max(state.minimum, state.maximum));
    WriteBar(hwnd, bar, state, redraw);
    return old;
}

int GetScrollPos(HWND hwnd, int bar) {
    BarState state;
    return ReadBar(hwnd, bar, &state) ? state.position : 0;
}

// Pulls the position into the new range: 80 becomes 50 when the range shrinks to 0 to 50. The
// frame is changed before the state is written, so a redraw meets the bar already shown or hidden.
// An SB_CTL control stays visible with an empty range.
void SetScrollRange(HWND hwnd, int bar, int minimum, int maximum, BOOL redraw) {
    BarState state;
    if (!ReadBar(hwnd, bar, &state))
        return;
    state.minimum = minimum;
    state.maximum = maximum;
    state.position =
        std::clamp(state.position, std::min(minimum, maximum), std::max(minimum, maximum));
    // An empty range hides a window's scroll bar; a range shows it again.
    if (bar == SB_VERT || bar == SB_HORZ)
        ShowWindowBar(hwnd, bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL, minimum != maximum);
    WriteBar(hwnd, bar, state, redraw);
}

// Reports 0 and 0 for a missing bar, not the BarState default of 0 to 100. Either pointer may be
// null.
void GetScrollRange(HWND hwnd, int bar, int* minimum, int* maximum) {
    BarState state;
    if (!ReadBar(hwnd, bar, &state))
        state = BarState{0, 0, 0};
    if (minimum)
        *minimum = state.minimum;
    if (maximum)
        *maximum = state.maximum;
}
