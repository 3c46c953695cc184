// Keyboard focus, the active top-level window and mouse capture.
#include "user/wm/focus.h"

#include "backend/backend.h"
#include "user/wm/window_object.h"
#include "user/wm/wm_state.h"
#include "user/wm/z_order.h"

using namespace win16::user;

namespace {

FocusState& State() {
    return Wm().focus;
}

// The outermost minimized window that holds `w`, or null.
Window* MinimizedAncestor(Window& w) {
    Window* found = nullptr;
    for (Window* at = FindWindowObject(w.parent); at && at->parent != 0;
         at = FindWindowObject(at->parent))
        if (at->style & WS_MINIMIZE)
            found = at;
    return found;
}

bool IsMinimized(HWND hwnd) {
    Window* w = FindWindowObject(hwnd);
    return w && (w->style & WS_MINIMIZE);
}

// The window that a disabled owner's input goes to instead: the last
// enabled, shown top-level window that it owns (its modal box).
HWND ModalWindowOf(const Window& owner) {
    for (HWND h : Desktop().children) {
        Window* w = FindWindowObject(h);
        if (w && w->owner == owner.handle && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED))
            return h;
    }
    return 0;
}

} // namespace

namespace win16::user {

// The top-level window to activate when `leaving` stops being active: its
// owner if that is shown, or else the topmost shown, enabled top-level window
// that is not minimized.
HWND NextToActivate(HWND leaving) {
    Window* w = FindWindowObject(leaving);
    if (w && w->owner) {
        Window* owner = FindWindowObject(w->owner);
        if (owner && (owner->style & WS_VISIBLE) && !(owner->style & WS_DISABLED))
            return w->owner;
    }
    // Reached when there is no usable owner. Zero is returned if no window qualifies, and
    // ActivateWindow then leaves nothing active.
    for (HWND h : Desktop().children) {
        Window* other = FindWindowObject(h);
        if (h != leaving && other && (other->style & WS_VISIBLE) &&
            !(other->style & (WS_DISABLED | WS_MINIMIZE)) && !other->destroyed)
            return h;
    }
    return 0;
}

// Returns the stored handle as it is, while GetActiveWindow first drops one whose window is gone.
HWND ActiveWindow() {
    return State().active;
}

// The old window is told first, while it still counts as active; then the state changes, and the
// new window is raised and told. In WM_ACTIVATE the low word of lParam is the other window and the
// high word says whether the receiver is minimized.
void ActivateWindow(HWND top, WPARAM how) {
    FocusState& s = State();
    if (top == s.active) {
        if (Window* w = FindWindowObject(top))
            BringToFront(*w);
        return;
    }
    HWND old = s.active;
    if (IsWindow(old)) {
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        SendMessage(old, WM_ACTIVATE, WA_INACTIVE, MAKELONG(top, IsMinimized(old)));
    }
    // Checked again because the messages above run program code, which may have destroyed the new
    // window.
    s.active = IsWindow(top) ? top : 0;
    if (!s.active) {
        if (s.focus && !IsWindow(s.focus))
            s.focus = 0;
        return;
    }
    if (Window* w = FindWindowObject(top))
        BringToFront(*w);
    SendMessage(top, WM_NCACTIVATE, TRUE, 0);
    SendMessage(top, WM_ACTIVATE, how, MAKELONG(old, IsMinimized(top)));
}

void WindowGoingAway(Window& w, bool deactivate) {
    FocusState& s = State();
    HWND hwnd = w.handle;
    // IsChild covers descendants at any depth, so a capture held deep inside the window is
    // released as well.
    if (s.capture && (s.capture == hwnd || IsChild(hwnd, s.capture)))
        ReleaseCapture();
    if (s.focus && (s.focus == hwnd || IsChild(hwnd, s.focus))) {
        // The focus goes to the parent of a child window, as the system does,
        // or nowhere for a top-level window.
        HWND to = (w.style & WS_CHILD) ? w.parent : 0;
        Window* parent = FindWindowObject(to);
        if (!parent || !IsShown(*parent) || (parent->style & WS_DISABLED))
            to = 0;
        SetFocus(to);
    }
    // Comes after the focus has moved out, so the window chosen next does not find the focus still
    // inside the one that is leaving.
    if (deactivate && s.active == hwnd)
        ActivateWindow(NextToActivate(hwnd), WA_ACTIVE);
}

// A control of a window that is minimized gives the keys up to the window,
// which takes them itself as an icon does.
void FocusOntoMinimized(HWND hwnd) {
    const HWND focus = State().focus;
    if (focus && focus != hwnd && IsChild(hwnd, focus))
        SetFocus(hwnd);
}

// A restored window that kept the focus as an icon hands it on again, as it
// does when it gets the focus (a dialog to its last control).
void FocusBackIntoRestored(HWND hwnd) {
    if (State().focus == hwnd)
        SendMessage(hwnd, WM_SETFOCUS, hwnd, 0);
}

void BringModalWindowForward(Window& owner) {
    HWND modal = ModalWindowOf(owner);
    Window* w = FindWindowObject(modal);
    if (!w)
        return;
    if (ActiveWindow() != modal)
        ActivateWindow(modal, WA_ACTIVE);
    backend::Current().raiseWindow(modal);
}

} // namespace win16::user

HWND SetFocus(HWND hwnd) {
    FocusState& s = State();
    HWND old = s.focus;
    if (hwnd == old)
        return old;
    if (hwnd) {
        Window* w = FindWindowObject(hwnd);
        if (!w || w->parent == 0)
            return 0;
        // Inside a minimized window the focus goes to that window.
        if (Window* icon = MinimizedAncestor(*w)) {
            w = icon;
            hwnd = icon->handle;
            if (hwnd == old)
                return old;
        }
        // Focusing a window in another top-level window activates that one first.
        Window& top = TopLevelOf(*w);
        if (top.handle != s.active) {
            ActivateWindow(top.handle, WA_ACTIVE);
            if (s.focus == hwnd || !IsWindow(hwnd))
                return old;
        }
    }
    if (old && IsWindow(old)) {
        s.focus = 0;
        SendMessage(old, WM_KILLFOCUS, hwnd, 0);
        if (s.focus) // the window took the focus elsewhere meanwhile
            return old;
    }
    s.focus = IsWindow(hwnd) ? hwnd : 0;
    if (s.focus)
        SendMessage(hwnd, WM_SETFOCUS, IsWindow(old) ? old : 0, 0);
    return IsWindow(old) ? old : 0;
}

HWND GetFocus() {
    FocusState& s = State();
    // Stale handles are dropped when asked for, so a destroyed window is never reported as having
    // the focus.
    if (s.focus && !IsWindow(s.focus))
        s.focus = 0;
    return s.focus;
}

HWND SetActiveWindow(HWND hwnd) {
    HWND old = State().active;
    Window* w = FindWindowObject(hwnd);
    if (!w || w->parent == 0)
        return old;
    // A child cannot be active itself, so its top-level window is activated in its place.
    ActivateWindow(TopLevelOf(*w).handle, WA_ACTIVE);
    return old;
}

HWND GetActiveWindow() {
    FocusState& s = State();
    if (s.active && !IsWindow(s.active))
        s.active = 0;
    return s.active;
}

HWND SetCapture(HWND hwnd) {
    HWND old = State().capture;
    // Zero or a dead handle ends the capture instead of being stored.
    State().capture = IsWindow(hwnd) ? hwnd : 0;
    return old;
}

void ReleaseCapture() {
    State().capture = 0;
}

HWND GetCapture() {
    FocusState& s = State();
    if (s.capture && !IsWindow(s.capture))
        s.capture = 0;
    return s.capture;
}
