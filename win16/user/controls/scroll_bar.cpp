// Scroll bars: the geometry and the classic drawing of a bar (two arrow
// boxes, the track and a square thumb), the mouse on it (arrows and the track
// repeat while held, the thumb follows the mouse), the window scroll bars of
// WS_VSCROLL / WS_HSCROLL with SetScrollRange and SetScrollPos, and the
// SCROLLBAR control.
#include <algorithm>
#include <chrono>
#include <thread>

#include "kernel/clock.h"
#include "user/controls/control_common.h"
#include "user/controls/scroll_bar_internal.h"
#include "user/wm/classic_painter.h"
#include "user/wm/nonclient_hooks.h"
#include "win16/kernel.h"

namespace win16::user::scrollbars {

namespace {

constexpr DWORD kFirstRepeatDelay = 400; // milliseconds before an arrow repeats
constexpr DWORD kRepeatInterval = 50;

int Along(POINT p, bool vertical) {
    return vertical ? p.y : p.x;
}
int Start(const RECT& r, bool vertical) {
    return vertical ? r.top : r.left;
}
int End(const RECT& r, bool vertical) {
    return vertical ? r.bottom : r.right;
}
bool Contains(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}
bool IsEmpty(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

RECT Span(const RECT& bar, bool vertical, int from, int to) {
    return vertical ? RECT{bar.left, from, bar.right, to} : RECT{from, bar.top, to, bar.bottom};
}

void PaintBox(HDC dc, const RECT& box, bool pressed) {
    classic::Frame(dc, box, COLOR_WINDOWFRAME);
    RECT inner{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    classic::DrawRaisedBox(dc, inner, pressed);
}

void PaintArrow(HDC dc, const RECT& box, bool vertical, bool less, bool pressed) {
    PaintBox(dc, box, pressed);
    RECT glyph = box;
    if (pressed)
        glyph = RECT{box.left + 1, box.top + 1, box.right + 1, box.bottom + 1};
    classic::Arrow way = vertical ? (less ? classic::Arrow::Up : classic::Arrow::Down)
                                  : (less ? classic::Arrow::Left : classic::Arrow::Right);
    classic::DrawArrow(dc, glyph, way, COLOR_BTNTEXT);
}

} // namespace

// Splits a bar into two arrow boxes, the track between them and a square thumb, in the same
// coordinates as `bar`. For a vertical bar 17 wide from 0 to 100, with a range of 0 to 10 and
// position 5, the arrows are 0-17 and 83-100, the track is 16-84 and the thumb starts at 16 + 51 *
// 5 / 10 = 41.
BarLayout LayOut(const RECT& bar, bool vertical, const BarState& state) {
    BarLayout l;
    int length = End(bar, vertical) - Start(bar, vertical);
    int thickness = vertical ? bar.right - bar.left : bar.bottom - bar.top;
    // A bar too short for two square arrows shares its length between them: 20 long and 17 wide
    // gives 10 each.
    int arrow = std::min(thickness, length / 2);
    int s = Start(bar, vertical), e = End(bar, vertical);
    l.lessArrow = Span(bar, vertical, s, s + arrow);
    l.moreArrow = Span(bar, vertical, e - arrow, e);
    // The arrow boxes share their black lines with the track.
    int trackFrom = s + arrow - 1, trackTo = e - arrow + 1;
    l.track = Span(bar, vertical, trackFrom, trackTo);
    int room = trackTo - trackFrom;
    int thumb = thickness;
    // With an empty range, or a track shorter than the thumb, the thumb keeps its default value;
    // HitTest and Paint take an empty rectangle to mean there is none.
    if (state.maximum > state.minimum && room >= thumb) {
        int range = state.maximum - state.minimum;
        int pos = std::clamp(state.position, state.minimum, state.maximum) - state.minimum;
        // long long keeps the product from overflowing int for wide ranges.
        int at = trackFrom + static_cast<int>(static_cast<long long>(room - thumb) * pos / range);
        l.thumb = Span(bar, vertical, at, at + thumb);
    }
    return l;
}

Part HitTest(const BarLayout& l, bool vertical, POINT p) {
    // The arrows come first, so the line they share with the track counts as the arrow.
    if (Contains(l.lessArrow, p))
        return Part::LessArrow;
    if (Contains(l.moreArrow, p))
        return Part::MoreArrow;
    if (!IsEmpty(l.thumb) && Contains(l.thumb, p))
        return Part::Thumb;
    // Without a thumb there is nothing to page, so the track does not respond.
    if (IsEmpty(l.thumb) || !Contains(l.track, p))
        return Part::None;
    return Along(p, vertical) < Start(l.thumb, vertical) ? Part::PageLess : Part::PageMore;
}

// The inverse of LayOut: from the thumb's leading edge to a position, rounded to the nearest. In
// LayOut's example the room is 51, and edge 41 gives (25 * 10 + 25) / 51 = 5; the two ends of the
// track give exactly the minimum and the maximum.
int PositionAt(const BarLayout& l, bool vertical, const BarState& state, int edge) {
    int thumb = End(l.thumb, vertical) - Start(l.thumb, vertical);
    int from = Start(l.track, vertical);
    int room = End(l.track, vertical) - from - thumb;
    if (room <= 0 || state.maximum <= state.minimum)
        return state.minimum;
    int offset = std::clamp(edge - from, 0, room);
    int range = state.maximum - state.minimum;
    return state.minimum +
           static_cast<int>((static_cast<long long>(offset) * range + room / 2) / room);
}

void Paint(HDC dc, const RECT& bar, bool vertical, const BarState& state, Part pressed,
           const RECT* thumbOverride) {
    if (IsEmpty(bar))
        return;
    BarLayout l = LayOut(bar, vertical, state);
    // During a drag the thumb is drawn where the mouse holds it, whatever the stored position is.
    RECT thumb = thumbOverride ? *thumbOverride : l.thumb;
    classic::Fill(dc, l.track, COLOR_SCROLLBAR);
    classic::Frame(dc, l.track, COLOR_WINDOWFRAME);
    // Drawn after the track, as the boxes overlap its frame by one pixel.
    PaintArrow(dc, l.lessArrow, vertical, true, pressed == Part::LessArrow);
    PaintArrow(dc, l.moreArrow, vertical, false, pressed == Part::MoreArrow);
    if (!IsEmpty(thumb))
        PaintBox(dc, thumb, false);
}

namespace {

// The same codes serve horizontal bars, where SB_LINELEFT and the like have equal values; for a
// window bar the message, WM_VSCROLL or WM_HSCROLL, tells the direction.
WPARAM CodeOf(Part part) {
    switch (part) {
        case Part::LessArrow:
            return SB_LINEUP;
        case Part::MoreArrow:
            return SB_LINEDOWN;
        case Part::PageLess:
            return SB_PAGEUP;
        case Part::PageMore:
            return SB_PAGEDOWN;
        default:
            return SB_ENDSCROLL;
    }
}

// Waits a little for the mouse while nothing is queued; the virtual clock of
// the tests moves on by itself.
void Pause() {
    if (!win16::clock::IsVirtual())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

bool ButtonHeld() {
    return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0;
}

// Turns a screen point into the bar's coordinates, by way of the capture window's client origin
// and the tracker's offset.
POINT BarPoint(const Tracker& t, POINT screen) {
    POINT origin{0, 0};
    ClientToScreen(t.capture, &origin);
    return POINT{screen.x - origin.x + t.offset.x, screen.y - origin.y + t.offset.y};
}

struct MouseNews {
    bool moved = false;
    bool released = false; // the button has been let go (the position still counts)
};

// Takes the mouse messages that have come in since the last look.
MouseNews NextMouse(const Tracker& t, POINT* at) {
    MouseNews news;
    MSG msg;
    // Stops at the button's release, leaving later messages in the queue. Mouse messages of other
    // kinds are removed and dropped, whichever window of the thread they were for.
    while (!news.released && PeekMessage(&msg, 0, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP) {
            *at = BarPoint(t, msg.pt);
            news.moved = true;
        }
        news.released = msg.message == WM_LBUTTONUP;
    }
    // Losing the capture or finding the button up ends the tracking too, even when no WM_LBUTTONUP
    // reaches this loop.
    if (!ButtonHeld() || GetCapture() != t.capture)
        news.released = true;
    return news;
}

// Follows the mouse until release, with the range and layout read once at the start, so that a
// handler that sets the position meanwhile does not move the geometry under the drag.
void TrackThumb(const Tracker& t, POINT start) {
    BarState state = t.state(t.context);
    BarLayout l = LayOut(t.bar, t.vertical, state);
    // Keeps the grabbed point under the mouse: a thumb at 41 grabbed at 45 gives 4, and a mouse at
    // 60 then puts its edge at 56.
    int grip = Along(start, t.vertical) - Start(l.thumb, t.vertical);
    int thickness = End(l.thumb, t.vertical) - Start(l.thumb, t.vertical);
    int last = state.position;
    POINT at = start;
    t.repaint(t.context, Part::None, &l.thumb);
    for (;;) {
        MouseNews news = NextMouse(t, &at);
        if (news.moved) {
            int edge = std::clamp(Along(at, t.vertical) - grip, Start(l.track, t.vertical),
                                  End(l.track, t.vertical) - thickness);
            RECT thumb = Span(t.bar, t.vertical, edge, edge + thickness);
            int position = PositionAt(l, t.vertical, state, edge);
            if (position != last) {
                last = position;
                // Sent before the repaint, so the dragged thumb is drawn over any bar the handler
                // has painted.
                t.scroll(t.context, SB_THUMBTRACK, position);
            }
            if (!news.released)
                t.repaint(t.context, Part::None, &thumb);
        }
        if (news.released)
            break;
        if (!news.moved)
            Pause();
    }
    // Sent once at the end, even if the thumb never moved.
    t.scroll(t.context, SB_THUMBPOSITION, last);
}

// Arrows and the track: one step at once, then repeats while the button is
// held over the same part (for the track: until the thumb reaches the mouse).
void TrackRepeat(const Tracker& t, POINT start, Part part) {
    bool arrow = part == Part::LessArrow || part == Part::MoreArrow;
    POINT at = start;
    t.repaint(t.context, arrow ? part : Part::None, nullptr);
    t.scroll(t.context, CodeOf(part), 0);
    DWORD next = GetTickCount() + kFirstRepeatDelay;
    for (;;) {
        MouseNews news = NextMouse(t, &at);
        if (news.released)
            break;
        bool moved = news.moved;
        // Laid out afresh each round, since the owner may have moved the thumb; when it comes
        // under the mouse, HitTest no longer gives `part` and the paging stops.
        BarLayout l = LayOut(t.bar, t.vertical, t.state(t.context));
        bool over = HitTest(l, t.vertical, at) == part;
        if (moved && arrow)
            t.repaint(t.context, over ? part : Part::None, nullptr);
        DWORD now = GetTickCount();
        // The signed difference also works when the tick count wraps round.
        if (static_cast<int>(now - next) >= 0) {
            if (over)
                t.scroll(t.context, CodeOf(part), 0);
            // The timer runs on while the mouse is off the part, so coming back resumes the steps
            // at this pace, without the first long delay.
            next = now + kRepeatInterval;
        } else if (!moved) {
            Pause();
        }
    }
}

} // namespace

// Handles a press from start to release before it returns. The capture goes to the tracker's
// window meanwhile and then back to its earlier holder, and SB_ENDSCROLL is the last code sent; a
// press on no part sends nothing.
void Track(const Tracker& t, POINT start) {
    BarLayout l = LayOut(t.bar, t.vertical, t.state(t.context));
    Part part = HitTest(l, t.vertical, start);
    if (part == Part::None)
        return;
    HWND previousCapture = GetCapture();
    SetCapture(t.capture);
    if (part == Part::Thumb)
        TrackThumb(t, start);
    else
        TrackRepeat(t, start, part);
    if (GetCapture() == t.capture)
        ReleaseCapture();
    if (previousCapture && IsWindow(previousCapture))
        SetCapture(previousCapture);
    t.scroll(t.context, SB_ENDSCROLL, 0);
    // A scroll handler may have destroyed the window.
    if (IsWindow(t.capture))
        t.repaint(t.context, Part::None, nullptr);
}

// ---------------------------------------------------------------------------
// The window scroll bars
// ---------------------------------------------------------------------------

namespace {

BarState Bar(HWND hwnd, int bar) {
    // The three values are stored as minimum, maximum, position; StoreBar writes the same order.
    const int* v = ScrollBarValues(hwnd, bar);
    if (!v)
        return BarState{};
    return BarState{v[0], v[1], v[2]};
}

void StoreBar(HWND hwnd, int bar, const BarState& state) {
    if (int* v = ScrollBarValues(hwnd, bar)) {
        v[0] = state.minimum;
        v[1] = state.maximum;
        v[2] = state.position;
    }
}

// A bordered window's bar lies over the border on its three outer sides, so
// that its black lines and the border's are one.
RECT OverBorder(HWND hwnd, int bar, RECT r) {
    // WS_BORDER is also one of the two bits of WS_CAPTION, so a captioned window counts as
    // bordered.
    if (!(GetWindowLong(hwnd, GWL_STYLE) & WS_BORDER))
        return r;
    if (bar == SB_VERT)
        return RECT{r.left, r.top - 1, r.right + 1, r.bottom + 1};
    return RECT{r.left - 1, r.top, r.right + 1, r.bottom + 1};
}

bool BarRect(HWND hwnd, int bar, RECT* rect) {
    bool has =
        bar == SB_VERT ? VerticalScrollBarRect(hwnd, rect) : HorizontalScrollBarRect(hwnd, rect);
    if (has)
        *rect = OverBorder(hwnd, bar, *rect);
    return has;
}

void RepaintWindowBar(HWND hwnd, int bar, Part pressed, const RECT* thumb) {
    RECT rect;
    if (!BarRect(hwnd, bar, &rect) || !IsWindowVisible(hwnd))
        return;
    // The rectangle is in window coordinates, so a client DC would draw in the wrong place.
    HDC dc = GetWindowDC(hwnd);
    Paint(dc, rect, bar == SB_VERT, Bar(hwnd, bar), pressed, thumb);
    ReleaseDC(hwnd, dc);
}

void PaintWindowBars(HWND hwnd, HDC dc, const RECT* vertical, const RECT* horizontal) {
    if (vertical)
        Paint(dc, OverBorder(hwnd, SB_VERT, *vertical), true, Bar(hwnd, SB_VERT), Part::None);
    if (horizontal)
        Paint(dc, OverBorder(hwnd, SB_HORZ, *horizontal), false, Bar(hwnd, SB_HORZ), Part::None);
}

struct WindowTrack {
    HWND hwnd;
    int bar;
};

void TrackWindowBar(HWND hwnd, int hitTest, POINT screen) {
    WindowTrack track{hwnd, hitTest == HTVSCROLL ? SB_VERT : SB_HORZ};
    Tracker t;
    t.capture = hwnd;
    if (!BarRect(hwnd, track.bar, &t.bar))
        return;
    t.vertical = track.bar == SB_VERT;
    // Mouse positions arrive in client coordinates; the bar is in window
    // coordinates.
    RECT window;
    GetWindowRect(hwnd, &window);
    POINT client{0, 0};
    ClientToScreen(hwnd, &client);
    t.offset = POINT{client.x - window.left, client.y - window.top};
    // A stack object can serve as context, as Track returns before it goes out of scope.
    t.context = &track;
    t.state = [](void* c) {
        auto* w = static_cast<WindowTrack*>(c);
        return Bar(w->hwnd, w->bar);
    };
    t.scroll = [](void* c, WPARAM code, int position) {
        auto* w = static_cast<WindowTrack*>(c);
        // The position travels in the low word, so it is cut to 16 bits.
        SendMessage(w->hwnd, w->bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, code,
                    MAKELONG(static_cast<WORD>(position), 0));
        // Paints at once what the handler invalidated, because the tracking loop takes only mouse
        // messages from the queue; the check covers a handler that destroys the window.
        if (IsWindow(w->hwnd))
            UpdateWindow(w->hwnd);
    };
    t.repaint = [](void* c, Part pressed, const RECT* thumb) {
        auto* w = static_cast<WindowTrack*>(c);
        RepaintWindowBar(w->hwnd, w->bar, pressed, thumb);
    };
    POINT start{screen.x - window.left, screen.y - window.top};
    Track(t, start);
}

} // namespace

BarState WindowBar(HWND hwnd, int bar) {
    return Bar(hwnd, bar);
}

void SetWindowBar(HWND hwnd, int bar, const BarState& state, bool redraw) {
    // Stored first, since RepaintWindowBar reads the values back.
    StoreBar(hwnd, bar, state);
    if (redraw)
        RepaintWindowBar(hwnd, bar, Part::None, nullptr);
}

void InstallWindowBars() {
    Hooks().paintScrollBars = PaintWindowBars;
    Hooks().trackScrollBar = TrackWindowBar;
}

} // namespace win16::user::scrollbars
