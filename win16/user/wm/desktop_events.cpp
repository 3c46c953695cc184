// What the desktop's window manager does to the program's top-level windows,
// followed by the layer: moves and sizes, maximizing, close requests, iconifying, and the
// keyboard focus coming and going between programs.
#include "user/wm/desktop_events.h"

#include "user/wm/focus.h"
#include "user/wm/input.h"
#include "user/wm/input_state.h"
#include "user/wm/nonclient_hooks.h"
#include "user/wm/window_object.h"
#include "user/wm/window_tracking.h"

using namespace win16::user;
using Kind = win16::backend::InputEvent::Kind;

namespace {

void FollowPlacement(Window& w, const RECT& r) {
    if (w.style & WS_MINIMIZE)
        return;
    SetWindowPos(w.handle, 0, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window manager maximized the window: it is maximized as if by its own
// box (the restore box shown, WS_MAXIMIZE, its normal place kept for the
// restore), but it fills what the window manager gave it. An icon comes back
// maximized.
void FollowMaximized(Window& w, const RECT& r) {
    const HWND hwnd = w.handle;
    if (w.style & WS_MINIMIZE) {
        SendMessage(hwnd, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    } else if (!(w.style & WS_MAXIMIZE)) {
        w.normalRect = w.rect;
        w.style |= WS_MAXIMIZE;
    }
    Window* again = FindWindowObject(hwnd);
    if (again && (again->style & WS_MAXIMIZE))
        SetWindowPos(hwnd, 0, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// The window manager gave the window back its normal state, at the place it
// chose.
void FollowUnmaximized(Window& w, const RECT& r) {
    if (w.style & WS_MINIMIZE)
        return;
    const HWND hwnd = w.handle;
    const bool was = (w.style & WS_MAXIMIZE) != 0;
    w.style &= ~WS_MAXIMIZE;
    SetWindowPos(hwnd, 0, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | (was ? SWP_FRAMECHANGED : 0));
    if (Window* again = FindWindowObject(hwnd))
        again->normalRect = again->rect;
}

void Close(Window& w) {
    if (w.style & WS_DISABLED) {
        BringModalWindowForward(w);
        return;
    }
    PostMessage(w.handle, WM_SYSCOMMAND, SC_CLOSE, 0);
}

// The window has the focus again: the program comes back to it.
void Activated(Window& w) {
    if (w.style & WS_DISABLED) {
        BringModalWindowForward(w);
        return;
    }
    if (ActiveWindow() != w.handle)
        ActivateWindow(w.handle, WA_ACTIVE);
    else
        SendMessage(w.handle, WM_NCACTIVATE, TRUE, 0);
}

// The user went to another program: nothing stays half done (an open menu, a
// held button, a drag), no key counts as held, and the active window shows
// that it is not.
void Deactivated() {
    if (Hooks().cancelMenus)
        Hooks().cancelMenus();
    ReleaseCapture();
    ForgetHeldKeys();
    EndTracking();
    if (HWND active = ActiveWindow())
        SendMessage(active, WM_NCACTIVATE, FALSE, 0);
}

} // namespace

namespace win16::user {

void TakeDesktopEvent(const backend::InputEvent& e) {
    // Alt held while the window manager acted (it took the F4 of Alt+F4):
    // its release is no tap, wherever the focus is by then.
    BreakKeyTap();
    if (e.kind == Kind::Deactivated) {
        Deactivated();
        return;
    }
    Window* w = FindWindowObject(e.window);
    if (!w || !IsTopLevel(*w) || w->destroyed)
        return;
    switch (e.kind) {
        case Kind::Placed:
            FollowPlacement(*w, e.rect);
            break;
        case Kind::Maximized:
            FollowMaximized(*w, e.rect);
            break;
        case Kind::Unmaximized:
            FollowUnmaximized(*w, e.rect);
            break;
        case Kind::Close:
            Close(*w);
            break;
        case Kind::Minimized:
            // An open menu goes with the window; keys held as the window
            // went (the window manager's own) are let go out of the
            // program's sight.
            if (Hooks().cancelMenus)
                Hooks().cancelMenus();
            ForgetHeldKeys();
            if (!(w->style & WS_MINIMIZE))
                SendMessage(w->handle, WM_SYSCOMMAND, SC_MINIMIZE, 0);
            break;
        case Kind::Restored:
            if (w->style & WS_MINIMIZE)
                SendMessage(w->handle, WM_SYSCOMMAND, SC_RESTORE, 0);
            break;
        case Kind::Activated:
            Activated(*w);
            break;
        default:
            break;
    }
}

} // namespace win16::user
