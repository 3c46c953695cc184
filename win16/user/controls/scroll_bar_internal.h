// The scroll bars' shared parts: the geometry and painting of one bar (used
// by the SCROLLBAR control and by the window scroll bars in the frame), and
// the state of a window's own scroll bars.
#pragma once

#include "win16/types.h"

namespace win16::user::scrollbars {

struct BarState {
    int minimum = 0;
    int maximum = 100;
    int position = 0;
};

// Where the parts of a bar lie in its rectangle.
struct BarLayout {
    RECT lessArrow{}; // up or left
    RECT moreArrow{}; // down or right
    RECT track{};     // between the arrows
    RECT thumb{};     // empty when there is nothing to scroll or no room
};

enum class Part { None, LessArrow, MoreArrow, PageLess, PageMore, Thumb };

BarLayout LayOut(const RECT& bar, bool vertical, const BarState& state);
Part HitTest(const BarLayout& layout, bool vertical, POINT p);
// The position that a thumb dragged so that its leading edge lies at
// `edge` (pixels along the bar) stands for.
int PositionAt(const BarLayout& layout, bool vertical, const BarState& state, int edge);

// pressed: the part shown pressed (an arrow), or Part::None.
void Paint(HDC dc, const RECT& bar, bool vertical, const BarState& state, Part pressed,
           const RECT* thumbOverride = nullptr);

// Runs the mouse on a bar from a press at `start` (in the coordinates of
// `bar`) until the button is released: arrows and the track repeat while
// held, the thumb follows the mouse. `scroll` is called with a WM_VSCROLL /
// WM_HSCROLL code and position; `repaint` redraws the bar in its state with
// the pressed part and a thumb rectangle while dragging.
struct Tracker {
    HWND capture = 0;   // the window that takes the mouse meanwhile
    RECT bar{};         // in the capture window's client coordinates (for a
                        // window's own bar: window coordinates, see offset)
    POINT offset{0, 0}; // added to client mouse positions to get bar coordinates
    bool vertical = true;
    BarState (*state)(void* context) = nullptr;
    void (*scroll)(void* context, WPARAM code, int position) = nullptr;
    void (*repaint)(void* context, Part pressed, const RECT* thumb) = nullptr;
    void* context = nullptr;
};
void Track(const Tracker& tracker, POINT start);

// A window's own scroll bar (SB_VERT, SB_HORZ).
BarState WindowBar(HWND hwnd, int bar);
// Sets a window scroll bar without hiding it when the range is empty (the
// edit control keeps its bar).
void SetWindowBar(HWND hwnd, int bar, const BarState& state, bool redraw);
// Plugs the window scroll bars into the frame that the window manager draws.
void InstallWindowBars();

// The SCROLLBAR control's own state (SB_CTL).
bool ControlBar(HWND control, BarState* state);
void SetControlBar(HWND control, const BarState& state, bool redraw);

} // namespace win16::user::scrollbars
