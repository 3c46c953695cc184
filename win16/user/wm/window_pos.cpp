// Showing, hiding, moving, sizing, stacking, minimizing and maximizing.
#include "user/wm/window_pos.h"

#include <algorithm>

#include "backend/backend.h"
#include "gdi/icon.h"
#include "user/wm/focus.h"
#include "user/wm/icon_layout.h"
#include "user/wm/nonclient.h"
#include "user/wm/paint.h"
#include "user/wm/window_dc.h"
#include "user/wm/window_object.h"
#include "user/wm/z_order.h"

using namespace win16;
using namespace win16::user;

namespace win16::user {
// A shown top-level window goes to the desktop at its place.
void PlaceTopLevel(Window& w);
} // namespace win16::user

namespace {

// The popup menus' own window class: the display shows them as menus.
bool IsPopupMenuWindow(const Window& w) {
    return w.windowClass && w.windowClass->name == "#32768";
}

// When true, a minimized top-level window keeps its rectangle and is only reported as minimized,
// and a maximized one gets no overhanging frame. When false, this layer places the icon itself
// through IconSlot.
bool IconifiedByDesktop() {
    return backend::Current().iconifiesWindows();
}

// The program's icon for a top-level window: its class's, else its owner's,
// else that of the first window that has one (the main window).
HICON ProgramIconFor(const Window& w) {
    // The owner chain is tried first, so a dialog whose class has no icon shows its owner's rather
    // than that of an unrelated window.
    for (const Window* at = &w; at; at = FindWindowObject(at->owner))
        if (at->windowClass && at->windowClass->icon)
            return at->windowClass->icon;
    // AllWindows lists handles in creation order, so the oldest top-level window with a class icon
    // wins.
    for (HWND h : AllWindows()) {
        const Window* other = FindWindowObject(h);
        if (other && IsTopLevel(*other) && other->windowClass && other->windowClass->icon)
            return other->windowClass->icon;
    }
    return 0;
}

// Without an icon, iconGiven stays false and PlaceTopLevel tries again the next time it places the
// visible window. Once set, the flag keeps the images from being built on each placement.
void GiveIcon(Window& w) {
    HICON icon = ProgramIconFor(w);
    if (!icon)
        return;
    std::vector<backend::IconImage> images;
    // Up to 128, so that a dock has a picture of its size to show.
    for (int size : {16, 32, 48, 64, 128})
        images.push_back(gdi::IconImageOf(icon, size));
    backend::Current().iconWindow(w.handle, images);
    w.iconGiven = true;
}

// Keeps the low 16 bits, so a negative coordinate survives in two's complement inside MAKELONG: -8
// is packed as 0xFFF8.
WORD Word(int v) {
    return static_cast<WORD>(v);
}

SIZE ClientSize(const Window& w) {
    return SIZE{w.client.right - w.client.left, w.client.bottom - w.client.top};
}

// The wParam for WM_SIZE. It reads the style bits, so callers must change those before they apply
// a new rectangle.
WPARAM SizeKind(const Window& w) {
    if (w.style & WS_MINIMIZE)
        return SIZE_MINIMIZED;
    if (w.style & WS_MAXIMIZE)
        return SIZE_MAXIMIZED;
    return SIZE_RESTORED;
}

// Where a minimized child sits: the first free icon slot of the parent's
// client area.
RECT IconSlot(const Window& w) {
    const Window* parent = FindWindowObject(w.parent);
    RECT area = parent ? RECT{0, 0, parent->client.right - parent->client.left,
                              parent->client.bottom - parent->client.top}
                       : RECT{0, 0, 640, 480};
    // The desktop is the one window whose parent is 0. Icons of top-level windows are laid out
    // over its whole rectangle.
    if (parent && parent->parent == 0)
        area = parent->rect;
    const int cx = GetSystemMetrics(SM_CXICON), cy = GetSystemMetrics(SM_CYICON);
    // A parent narrower than one icon spacing would give 0 per row; at least 1 keeps the slot
    // limit below from being zero.
    const int perRow =
        std::max<int>(1, (area.right - area.left) / GetSystemMetrics(SM_CXICONSPACING));
    for (int slot = 0;; ++slot) {
        const POINT at = IconSlotPosition(area, slot);
        RECT r{at.x, at.y, at.x + cx, at.y + cy};
        bool taken = false;
        if (parent)
            for (HWND h : parent->children) {
                // The window itself is skipped because ShowWindow has already set its WS_MINIMIZE
                // bit, and its old rectangle would otherwise block a slot that is about to become
                // free.
                const Window* other = FindWindowObject(h);
                RECT hit;
                if (other && other != &w && (other->style & WS_MINIMIZE) &&
                    IntersectRects(other->rect, r, &hit))
                    taken = true;
            }
        // Beyond the rows that fit, the icons pile up in the last slot.
        if (!taken || at.y < area.top || slot >= 64 * perRow)
            return r;
    }
}

// The rectangle that a maximized window fills: its parent's client area, or
// for a top-level window the screen without the desktop's panels. The sizing
// frame goes just outside it, though not over a panel nor, under a window
// manager, off the screen; the caption stays inside.
RECT MaximizedOuterRect(const Window& w) {
    const Window* parent = FindWindowObject(w.parent);
    const int frame = FrameThickness(w.style, w.exStyle);
    if (parent && parent->parent == 0) {
        const RECT screen = parent->rect;
        const RECT work = backend::Current().workArea();
        // Window managers keep a window's edges on the screen.
        if (IconifiedByDesktop())
            return work;
        // Each side is pushed out only where the work area reaches the screen edge. With a 640x480
        // screen, a panel over the bottom 30 rows and a frame of 4, the result is (-4, -4, 644,
        // 450): the bottom edge stops at the panel.
        return RECT{work.left - (work.left <= screen.left ? frame : 0),
                    work.top - (work.top <= screen.top ? frame : 0),
                    work.right + (work.right >= screen.right ? frame : 0),
                    work.bottom + (work.bottom >= screen.bottom ? frame : 0)};
    }
    const SIZE area = parent ? ClientSize(*parent) : SIZE{0, 0};
    // A child's rectangle is in its parent's client coordinates, so the area starts at (0, 0). A
    // 300x200 client area with a frame of 4 gives (-4, -4, 304, 204).
    return RECT{-frame, -frame, area.cx + frame, area.cy + frame};
}

// Offers the default rectangle to the window through WM_GETMINMAXINFO and uses whatever maximized
// position and size come back. The handler may destroy the window, so `w` is not touched after the
// message and the caller must find the record again by its handle.
RECT MaximizedRect(Window& w) {
    const RECT outer = MaximizedOuterRect(w);
    MINMAXINFO info{};
    info.ptMaxSize = {outer.right - outer.left, outer.bottom - outer.top};
    info.ptMaxPosition = {outer.left, outer.top};
    info.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    info.ptMaxTrackSize = info.ptMaxSize;
    SendMessage(w.handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    return RECT{info.ptMaxPosition.x, info.ptMaxPosition.y, info.ptMaxPosition.x + info.ptMaxSize.x,
                info.ptMaxPosition.y + info.ptMaxSize.y};
}

// Does nothing, and sends nothing, if the visibility is already as asked. WM_SHOWWINDOW goes out
// before WS_VISIBLE changes, and its handler may destroy the window, so the reference passed in is
// given up for a fresh lookup. Callers must do the same afterwards.
void SetShown(Window& w, bool show) {
    HWND hwnd = w.handle;
    if (bool(w.style & WS_VISIBLE) == show)
        return;
    NoteLayoutChanged();
    SendMessage(hwnd, WM_SHOWWINDOW, show, 0);
    Window* again = FindWindowObject(hwnd);
    if (!again)
        return;
    if (show) {
        again->style |= WS_VISIBLE;
        InvalidateWhole(*again);
    } else {
        // Both calls run while WS_VISIBLE is still set, so they see the window as it was on the
        // screen.
        ExposeParentArea(*again);
        WindowGoingAway(*again);
        again->style &= ~WS_VISIBLE;
    }
    if (IsTopLevel(*again))
        PlaceTopLevel(*again);
}

// Moves the window to `r` (parent-client coordinates) and tells it.
void ApplyRect(Window& w, const RECT& asked, bool redraw) {
    // The leading 0LL makes the subtraction 64-bit, so far-apart edges cannot overflow an int
    // before they are clamped.
    RECT r = RectInCoordinateRange(asked.left, asked.top, 0LL + asked.right - asked.left,
                                   0LL + asked.bottom - asked.top);
    HWND hwnd = w.handle;
    RECT old = w.rect;
    SIZE oldClient = ClientSize(w);
    RECT oldClientRect = w.client;
    // An unchanged rectangle ends here with no message, repaint or placement. Callers that changed
    // only the style must therefore recompute the client area or call PlaceTopLevel themselves.
    if (SameRect(old, r))
        return;
    NoteLayoutChanged();
    w.rect = r;
    w.client = CalcClientRect(w, r);
    if (redraw && (w.style & WS_VISIBLE))
        ExposeVacatedArea(w, old);
    if (IsTopLevel(w)) {
        // The canvas is sized first because PlaceTopLevel cuts the shown rectangle to the canvas's
        // dimensions.
        SizeCanvas(w);
        PlaceTopLevel(w);
    }
    bool sized = ClientSize(w).cx != oldClient.cx || ClientSize(w).cy != oldClient.cy ||
                 (r.right - r.left) != (old.right - old.left) ||
                 (r.bottom - r.top) != (old.bottom - old.top);
    // Moving is judged by the client origin. Dragging the left border from 100 to 90 changes both
    // the origin and the width, so the window gets WM_SIZE and then WM_MOVE.
    bool moved = w.client.left != oldClientRect.left || w.client.top != oldClientRect.top;
    // A child window draws in its top-level window's canvas: it is drawn
    // anew wherever it lands. A top-level window only when its size changed.
    if (redraw && (!IsTopLevel(w) || sized))
        InvalidateWhole(w);
    SIZE c = ClientSize(w);
    if (sized)
        SendMessage(hwnd, WM_SIZE, SizeKind(w), MAKELONG(Word(c.cx), Word(c.cy)));
    // The WM_SIZE handler may have destroyed or moved the window, so WM_MOVE needs a fresh lookup
    // and reports the origin as it is now.
    Window* again = FindWindowObject(hwnd);
    if (moved && again)
        SendMessage(hwnd, WM_MOVE, 0, MAKELONG(Word(again->client.left), Word(again->client.top)));
}

} // namespace

namespace win16::user {

// The corner is clamped first and the size is measured from the clamped corner. An x of 32000 with
// a width of 1000 gives 32000 to 32767; an x of -40000 with a width of 100 gives -32768 to -32668.
// A negative size becomes an empty rectangle, never an inverted one.
RECT RectInCoordinateRange(long long x, long long y, long long width, long long height) {
    constexpr long long kLow = -32768, kHigh = 32767;
    long long left = std::clamp(x, kLow, kHigh);
    long long top = std::clamp(y, kLow, kHigh);
    long long right = std::clamp(left + std::max(width, 0LL), left, kHigh);
    long long bottom = std::clamp(top + std::max(height, 0LL), top, kHigh);
    return RECT{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                static_cast<int>(bottom)};
}

std::string DesktopTitleOf(const Window& w) {
    for (const Window* at = &w; at; at = FindWindowObject(at->owner))
        if (!at->text.empty())
            return at->text;
    return w.text;
}

// Passes the title, rectangle and state bits on to the display. It reads the record as it stands,
// so style, rect and canvas must be up to date before the call.
void PlaceTopLevel(Window& w) {
    backend::Current().titleWindow(w.handle, DesktopTitleOf(w));
    // The display shows what the canvas holds: a window larger than its
    // canvas may be is shown cut to it.
    RECT shown = w.rect;
    // With a canvas 2000 wide, a window from 10 to 3000 is shown from 10 to 2010. Only the
    // placement is cut; w.rect keeps the full size.
    if (w.canvas) {
        shown.right = std::min(shown.right, shown.left + w.canvas->width);
        shown.bottom = std::min(shown.bottom, shown.top + w.canvas->height);
    }
    backend::Placement placement;
    placement.rect = shown;
    placement.visible = (w.style & WS_VISIBLE) != 0;
    placement.minimized = (w.style & WS_MINIMIZE) != 0;
    placement.maximized = (w.style & WS_MAXIMIZE) != 0;
    placement.resizable = (w.style & WS_THICKFRAME) && !(w.style & WS_MAXIMIZE);
    placement.popupMenu = IsPopupMenuWindow(w);
    placement.owner = placement.popupMenu ? 0 : w.owner;
    // Waits for the first visible placement, and hands the icon over before the window is placed.
    if (placement.visible && !placement.popupMenu && !w.iconGiven)
        GiveIcon(w);
    backend::Current().placeWindow(w.handle, placement);
    if (w.style & WS_VISIBLE)
        MarkCanvasDirty(w);
}

// A child is shown with SW_SHOWNA because SW_SHOW would also bring it in front of its siblings.
// Any other window is shown and activated.
void ShowNewWindow(Window& w) {
    ShowWindow(w.handle, (w.style & WS_CHILD) ? SW_SHOWNA : SW_SHOW);
}

} // namespace win16::user

// Returns whether the window was visible before the call, not whether the call succeeded. Most
// steps send messages whose handlers may destroy the window, so the record is looked up again
// after them. The desktop, with parent 0, is refused.
BOOL ShowWindow(HWND hwnd, int command) {
    Window* w = FindWindowObject(hwnd);
    if (!w || w->parent == 0)
        return FALSE;
    BOOL wasShown = (w->style & WS_VISIBLE) != 0;
    const bool wasMinimized = (w->style & WS_MINIMIZE) != 0;
    bool activate = false;
    switch (command) {
        case SW_HIDE:
            SetShown(*w, false);
            return wasShown;
        case SW_SHOWMINNOACTIVE:
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
            if (!(w->style & WS_MINIMIZE)) {
                // A maximized window already holds its restored rectangle in normalRect. Saving
                // here too would overwrite it, and going from maximized to minimized to restored
                // would end at the maximized size.
                if (!(w->style & WS_MAXIMIZE))
                    w->normalRect = w->rect;
                // The bits change before any rectangle is applied, so that WM_SIZE carries
                // SIZE_MINIMIZED.
                w->style = (w->style | WS_MINIMIZE) & ~WS_MAXIMIZE;
                SetShown(*w, true);
                // A window manager keeps the icons of top-level windows.
                if ((w = FindWindowObject(hwnd)) && !(IsTopLevel(*w) && IconifiedByDesktop()))
                    ApplyRect(*w, IconSlot(*w), true);
                else if (w)
                    PlaceTopLevel(*w);
            } else {
                SetShown(*w, true);
            }
            activate = command == SW_SHOWMINIMIZED;
            FocusOntoMinimized(hwnd);
            // Only SW_MINIMIZE passes activation on to another window; SW_SHOWMINIMIZED activates
            // the minimized window itself, and SW_SHOWMINNOACTIVE does neither.
            if (command == SW_MINIMIZE && ActiveWindow() == hwnd)
                ActivateWindow(NextToActivate(hwnd), WA_ACTIVE);
            break;
        case SW_SHOWMAXIMIZED:
            if (!(w->style & WS_MAXIMIZE)) {
                if (!(w->style & WS_MINIMIZE))
                    w->normalRect = w->rect;
                w->style = (w->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
                // Asked for after the style change, since the frame thickness depends on the
                // style, and before the window is shown.
                RECT r = MaximizedRect(*w);
                if ((w = FindWindowObject(hwnd))) {
                    SetShown(*w, true);
                    if ((w = FindWindowObject(hwnd)))
                        ApplyRect(*w, r, true);
                }
            } else {
                SetShown(*w, true);
            }
            activate = true;
            break;
        case SW_SHOWNORMAL:
        case SW_RESTORE:
        case SW_SHOWNOACTIVATE:
            if (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) {
                // Must be worked out before the bits are cleared. A window iconified by the
                // desktop may still have its normal rectangle, in which case ApplyRect returns
                // early and the display would not hear of the restoring.
                const bool iconified =
                    (w->style & WS_MINIMIZE) && IsTopLevel(*w) && IconifiedByDesktop();
                w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
                SetShown(*w, true);
                if ((w = FindWindowObject(hwnd)))
                    ApplyRect(*w, w->normalRect, true);
                // Back from the window manager's icon, at the same place.
                if (iconified && (w = FindWindowObject(hwnd))) {
                    PlaceTopLevel(*w);
                    InvalidateWhole(*w);
                }
            } else {
                SetShown(*w, true);
            }
            activate = command != SW_SHOWNOACTIVATE;
            break;
        case SW_SHOW:
            SetShown(*w, true);
            activate = true;
            break;
        case SW_SHOWNA:
        default:
            SetShown(*w, true);
            break;
    }
    w = FindWindowObject(hwnd);
    if (!w)
        return wasShown;
    // Also covers a minimized window that was maximized directly, not only one that was restored.
    if (wasMinimized && !(w->style & WS_MINIMIZE))
        FocusBackIntoRestored(hwnd);
    w = FindWindowObject(hwnd);
    if (!w)
        return wasShown;
    // A child is not activated; it is raised among its siblings instead.
    if (activate && IsTopLevel(*w))
        ActivateWindow(hwnd, WA_ACTIVE);
    else if (activate && (w->style & WS_CHILD))
        BringToFront(*w);
    return wasShown;
}

// Works in a fixed order: hide, restack, recompute the frame, move and size, show, activate. A
// window destroyed by a handler along the way ends the call with TRUE.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
    Window* w = FindWindowObject(hwnd);
    if (!w || w->parent == 0)
        return FALSE;
    const RECT& was = w->rect;
    bool move = !(flags & SWP_NOMOVE), size = !(flags & SWP_NOSIZE);
    // Settled before any message is sent, so a handler that moves the window does not alter the
    // target. SWP_NOMOVE and SWP_NOSIZE put the present position or size in place of the
    // arguments.
    RECT r = RectInCoordinateRange(move ? x : was.left, move ? y : was.top,
                                   size ? width : was.right - was.left,
                                   size ? height : was.bottom - was.top);
    bool redraw = !(flags & SWP_NOREDRAW);
    if (flags & SWP_HIDEWINDOW)
        SetShown(*w, false);
    if (!(w = FindWindowObject(hwnd)))
        return TRUE;
    if (!(flags & SWP_NOZORDER)) {
        if (insertAfter == HWND_TOP && IsTopLevel(*w)) {
            BringToFront(*w);
        } else {
            // A copy of the order, compared after restacking so that a call that changes nothing
            // causes no raising or repainting.
            std::vector<HWND> before = FindWindowObject(w->parent)->children;
            Restack(*w, insertAfter);
            if (FindWindowObject(w->parent)->children != before) {
                if (IsTopLevel(*w))
                    for (auto it = Desktop().children.rbegin(); it != Desktop().children.rend();
                         ++it)
                        win16::backend::Current().raiseWindow(*it);
                else if (redraw && (w->style & WS_VISIBLE))
                    InvalidateWhole(*w);
            }
        }
    }
    if (flags & SWP_FRAMECHANGED) {
        // Computed against the present rectangle, because ApplyRect below skips the client area
        // when the rectangle stays the same.
        RECT client = CalcClientRect(*w, w->rect);
        if (!SameRect(client, w->client)) {
            w->client = client;
            RECT c = client;
            SendMessage(hwnd, WM_SIZE, SizeKind(*w),
                        MAKELONG(Word(c.right - c.left), Word(c.bottom - c.top)));
        }
        if ((w = FindWindowObject(hwnd)))
            InvalidateWhole(*w);
    }
    if (!(w = FindWindowObject(hwnd)))
        return TRUE;
    ApplyRect(*w, r, redraw);
    if (!(w = FindWindowObject(hwnd)))
        return TRUE;
    // The desktop hears of a changed frame (a style such as WS_MAXIMIZE)
    // also when the place stays.
    if ((flags & SWP_FRAMECHANGED) && IsTopLevel(*w))
        PlaceTopLevel(*w);
    // Shown only after the move, so that the window first appears at its new place.
    if (flags & SWP_SHOWWINDOW)
        SetShown(*w, true);
    if (!(w = FindWindowObject(hwnd)))
        return TRUE;
    if (!(flags & SWP_NOACTIVATE)) {
        // A hidden top-level window is not activated, even without SWP_NOACTIVATE.
        if (IsTopLevel(*w) && (w->style & WS_VISIBLE))
            ActivateWindow(hwnd, WA_ACTIVE);
        else if (w->style & WS_CHILD)
            SendMessage(hwnd, WM_CHILDACTIVATE, 0, 0);
    }
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    return SetWindowPos(hwnd, 0, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL BringWindowToTop(HWND hwnd) {
    // SWP_NOACTIVATE is left out, so a visible top-level window is activated as well as raised.
    return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Returns whether the window was disabled before the call. If the state is already as asked, it
// returns without sending WM_ENABLE.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = FindWindowObject(hwnd);
    if (!w)
        return FALSE;
    BOOL wasDisabled = (w->style & WS_DISABLED) != 0;
    if (bool(enable) == !wasDisabled)
        return wasDisabled;
    if (enable) {
        w->style &= ~WS_DISABLED;
    } else {
        // A disabled window takes no input: it gives up the focus and any
        // mouse mode it is in, but an active window stays active.
        w->style |= WS_DISABLED;
        // WS_DISABLED is already set when the handler runs. The handler may destroy the window,
        // hence the lookup before the focus is taken away.
        SendMessage(hwnd, WM_CANCELMODE, 0, 0);
        if ((w = FindWindowObject(hwnd)))
            WindowGoingAway(*w, false);
    }
    SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}
