// Input: turning the backend's mouse and keyboard events into messages as
// they are taken from the queue (hit testing, activation by click, double
// clicks, capture, the key state); a drag in progress and the desktop's own
// events are handed on as they come.
#include "user/wm/input.h"

#include <algorithm>
#include <cstdlib>

#include "backend/backend.h"
#include "user/wm/desktop_events.h"
#include "user/wm/focus.h"
#include "user/wm/input_state.h"
#include "user/wm/nonclient_hooks.h"
#include "user/wm/window_object.h"
#include "user/wm/window_tracking.h"
#include "user/wm/wm_state.h"
#include "win16/kernel.h"

using namespace win16::user;
using win16::backend::InputEvent;
using Kind = win16::backend::InputEvent::Kind;

namespace {

InputState& Input() {
    return Wm().input;
}

bool Down(int vk) {
    return IsKeyDown(vk);
}

int ButtonKey(int button) {
    return button == ::win16::backend::kLeftButton    ? VK_LBUTTON
           : button == ::win16::backend::kRightButton ? VK_RBUTTON
                                                      : VK_MBUTTON;
}

UINT ButtonMessage(int button, bool down, bool doubleClick) {
    UINT base = button == ::win16::backend::kLeftButton    ? WM_LBUTTONDOWN
                : button == ::win16::backend::kRightButton ? WM_RBUTTONDOWN
                                                           : WM_MBUTTONDOWN;
    // Relies on each button's messages being numbered down, up, double click: WM_LBUTTONDOWN is
    // 0x201, so a release gives 0x202 and a double click 0x203.
    return base + (doubleClick ? 2 : down ? 0 : 1);
}

// Reads the key state, so the caller must have recorded the event first; then a button's own press
// carries its flag and its release does not.
WPARAM MouseKeys() {
    WPARAM k = 0;
    if (Down(VK_LBUTTON))
        k |= MK_LBUTTON;
    if (Down(VK_RBUTTON))
        k |= MK_RBUTTON;
    if (Down(VK_MBUTTON))
        k |= MK_MBUTTON;
    if (Down(VK_SHIFT))
        k |= MK_SHIFT;
    if (Down(VK_CONTROL))
        k |= MK_CONTROL;
    return k;
}

// Each coordinate keeps its low 16 bits, so -5 travels as 0xFFFB and the receiver must sign-extend
// it.
LPARAM Point(int x, int y) {
    return MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y));
}

bool InRange(UINT message, UINT first, UINT last) {
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

bool MouseInRange(UINT first, UINT last) {
    return InRange(WM_MOUSEMOVE, first, last) || InRange(WM_LBUTTONDOWN, first, last) ||
           InRange(WM_MBUTTONDBLCLK, first, last) || InRange(WM_NCMOUSEMOVE, first, last) ||
           (first <= WM_MOUSEFIRST && last >= WM_MOUSELAST);
}

bool KeyInRange(UINT first, UINT last) {
    return (first == 0 && last == 0) || (first <= WM_KEYLAST && last >= WM_KEYFIRST);
}

// --- Mouse events ------------------------------------------------------------

HWND TopLevelHandle(HWND hwnd) {
    Window* w = FindWindowObject(hwnd);
    return w ? TopLevelOf(*w).handle : 0;
}

// Activation by a click: the top-level window, then every captioned child
// window (MDI children) on the way down that is not on top of its siblings.
bool ActivateByClick(HWND target, int hit, UINT message) {
    HWND top = TopLevelHandle(target);
    if (top && top != ActiveWindow()) {
        LRESULT how =
            SendMessage(target, WM_MOUSEACTIVATE, top, MAKELONG(static_cast<WORD>(hit), message));
        if (how != MA_NOACTIVATE && how != MA_NOACTIVATEANDEAT)
            ActivateWindow(top, WA_CLICKACTIVE);
        if (how == MA_ACTIVATEANDEAT || how == MA_NOACTIVATEANDEAT)
            return false;
    }
    std::vector<HWND> chain;
    for (Window* w = FindWindowObject(target); w && (w->style & WS_CHILD);
         w = FindWindowObject(w->parent))
        if ((w->style & WS_CAPTION) == WS_CAPTION)
            chain.push_back(w->handle);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        Window* w = FindWindowObject(*it);
        Window* parent = w ? FindWindowObject(w->parent) : nullptr;
        if (parent && parent->children.front() != *it)
            SetWindowPos(*it, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
    return IsWindow(target);
}

bool IsDoubleClick(HWND hwnd, int button, const InputEvent& e, bool client) {
    LastPress& last = Input().lastPress;
    // In the client area a class must ask for double clicks with CS_DBLCLKS; on the caption or
    // border they are made for any class.
    if (client) {
        Window* w = FindWindowObject(hwnd);
        if (!w || !w->windowClass || !(w->windowClass->style & CS_DBLCLKS))
            return false;
    }
    int dx = std::abs(e.pt.x - last.pt.x), dy = std::abs(e.pt.y - last.pt.y);
    // All parts must agree with the last press, and the limits are inclusive: 500 ms apart still
    // pairs, 501 does not. A cleared LastPress has hwnd 0 and so pairs with no real window.
    return last.hwnd == hwnd && last.button == button && last.client == client &&
           e.time - last.time <= GetDoubleClickTime() && dx <= GetSystemMetrics(SM_CXDOUBLECLK) &&
           dy <= GetSystemMetrics(SM_CYDOUBLECLK);
}

// Turns one mouse event into a message for the window under the mouse (or
// the capture); false when it makes none.
bool MouseMessage(const InputEvent& e, MSG* msg) {
    InputState& in = Input();
    SetCursorPosition(e.pt);
    bool down = e.kind == Kind::ButtonDown, up = e.kind == Kind::ButtonUp;
    if (down)
        BreakKeyTap();
    if (down || up)
        SetKeyDown(ButtonKey(e.button), down);
    if (TrackingTakes(e))
        return false;

    HWND target = GetCapture();
    int hit = HTCLIENT;
    if (!target) {
        target = WindowFromPoint(e.pt);
        if (!target)
            return false;
        Window* w = FindWindowObject(target);
        // A disabled top-level window (the owner of a modal box) takes no
        // input in any of its windows; a press brings the box forward.
        Window& top = TopLevelOf(*w);
        if (top.style & WS_DISABLED) {
            if (down)
                BringModalWindowForward(top);
            target = top.handle;
            hit = HTERROR;
        } else {
            hit = static_cast<int>(SendMessage(target, WM_NCHITTEST, 0, Point(e.pt.x, e.pt.y)));
            while (hit == HTTRANSPARENT) {
                Window* self = FindWindowObject(target);
                if (!self || !(self->style & WS_CHILD))
                    break;
                target = self->parent;
                hit = static_cast<int>(SendMessage(target, WM_NCHITTEST, 0, Point(e.pt.x, e.pt.y)));
            }
        }
        if (!IsWindow(target))
            return false;
    }
    bool client = hit == HTCLIENT || GetCapture() == target;
    bool doubleClick = false;
    UINT message;
    if (down || up) {
        if (down) {
            doubleClick = IsDoubleClick(target, e.button, e, client);
            in.lastPress =
                doubleClick ? LastPress{} : LastPress{target, e.button, e.time, e.pt, client};
        }
        message = ButtonMessage(e.button, down, doubleClick);
    } else {
        message = WM_MOUSEMOVE;
    }
    if (!client)
        message = message - WM_MOUSEMOVE + WM_NCMOUSEMOVE;

    if (!GetCapture()) {
        SendMessage(target, WM_SETCURSOR, target, MAKELONG(static_cast<WORD>(hit), message));
        if (hit == HTERROR || !IsWindow(target))
            return false;
    }
    if (down && !GetCapture() && !ActivateByClick(target, hit, message))
        return false;

    in.lastMouseWindow = target;
    msg->hwnd = target;
    msg->message = message;
    msg->time = e.time;
    msg->pt = e.pt;
    if (client) {
        POINT p = e.pt;
        ScreenToClient(target, &p);
        msg->wParam = MouseKeys();
        msg->lParam = Point(p.x, p.y);
    } else {
        msg->wParam = static_cast<WPARAM>(hit);
        msg->lParam = Point(e.pt.x, e.pt.y);
    }
    return true;
}

bool WheelMessage(const InputEvent& e, MSG* msg) {
    HWND target = GetFocus();
    if (!target)
        target = WindowFromPoint(e.pt);
    if (!target)
        return false;
    *msg = MSG{target,
               WM_MOUSEWHEEL,
               static_cast<WPARAM>(static_cast<short>(e.wheel)),
               Point(e.pt.x, e.pt.y),
               e.time,
               e.pt};
    return true;
}

// --- Keys ------------------------------------------------------------------

// Follows Alt and F10 from press to release for DefWindowProc: a press of
// either starts a tap (its repeats go on with it), any other press ends it,
// and the release completes it only where the press went.
void FollowKeyTap(const InputEvent& e, bool wasDown, HWND target) {
    InputState& in = Input();
    const int vk = e.virtualKey;
    const bool tapping = vk == VK_MENU || vk == VK_F10;
    if (e.kind == Kind::KeyDown) {
        if (wasDown && vk == in.tapKey)
            return;
        in.tapKey = tapping ? vk : 0;
        in.tapWindow = target;
    } else if (e.kind == Kind::KeyUp) {
        in.tappedKey = tapping && vk == in.tapKey && target == in.tapWindow ? vk : 0;
        in.tapKey = 0;
    }
}

bool KeyMessage(const InputEvent& e, MSG* msg) {
    InputState& in = Input();
    if (e.kind == Kind::KeyDown) {
        in.takenKeyPress = e.keyPress;
        in.takenKeyCharacter = e.character;
    }
    if (e.kind == Kind::Char && e.keyPress && e.keyPress != in.translatedKeyPress)
        return false;
    bool down = e.kind == Kind::KeyDown;
    bool wasDown = Down(e.virtualKey);
    // The release of a key whose press was forgotten (the window was
    // iconified or the program left while it was held: Alt of a window
    // manager's Alt+F9) is no key of the program's: no Alt tap opens a menu.
    if (e.kind == Kind::KeyUp && !wasDown)
        return false;
    if (e.kind != Kind::Char)
        SetKeyDown(e.virtualKey, down);
    HWND focus = GetFocus();
    HWND target = focus ? focus : GetActiveWindow();
    if (!target) {
        BreakKeyTap();
        return false;
    }
    FollowKeyTap(e, wasDown, target);
    bool alt = Down(VK_MENU);
    bool system =
        (alt && !Down(VK_CONTROL)) || !focus || e.virtualKey == VK_F10 || e.virtualKey == VK_MENU;
    LPARAM flags = 1 | (alt ? (1 << 29) : 0);
    if (e.kind == Kind::Char) {
        msg->message = (alt && !Down(VK_CONTROL)) ? WM_SYSCHAR : WM_CHAR;
        msg->wParam = e.character;
    } else if (down) {
        msg->message = system ? WM_SYSKEYDOWN : WM_KEYDOWN;
        msg->wParam = static_cast<WPARAM>(e.virtualKey);
        if (wasDown)
            flags |= (1 << 30);
    } else {
        msg->message = system ? WM_SYSKEYUP : WM_KEYUP;
        msg->wParam = static_cast<WPARAM>(e.virtualKey);
        flags |= (1 << 30) | (LPARAM(1) << 31);
    }
    msg->hwnd = target;
    msg->lParam = flags;
    msg->time = e.time;
    GetCursorPos(&msg->pt);
    return true;
}

// What a waiting event will become, for PeekMessage without PM_REMOVE: no
// message is sent and no state changes, so taking it later is unaffected.
bool DescribeWithoutTaking(const InputEvent& e, HWND filter, MSG* msg) {
    *msg = MSG{};
    msg->time = e.time;
    msg->pt = e.pt;
    switch (e.kind) {
        case Kind::MouseMove:
        case Kind::ButtonDown:
        case Kind::ButtonUp: {
            HWND capture = GetCapture();
            // Hit testing would send WM_NCHITTEST, so a press is described as a client one and
            // never as a double click.
            msg->hwnd = capture ? capture : WindowFromPoint(e.pt);
            msg->message = e.kind == Kind::MouseMove
                               ? WM_MOUSEMOVE
                               : ButtonMessage(e.button, e.kind == Kind::ButtonDown, false);
            POINT p = e.pt;
            ScreenToClient(msg->hwnd, &p);
            msg->lParam = Point(p.x, p.y);
            break;
        }
        case Kind::Wheel:
            msg->hwnd = GetFocus() ? GetFocus() : WindowFromPoint(e.pt);
            msg->message = WM_MOUSEWHEEL;
            break;
        case Kind::KeyDown:
        case Kind::KeyUp:
        case Kind::Char:
            msg->hwnd = GetFocus() ? GetFocus() : GetActiveWindow();
            msg->message = e.kind == Kind::KeyDown ? WM_KEYDOWN
                           : e.kind == Kind::KeyUp ? WM_KEYUP
                                                   : WM_CHAR;
            msg->wParam = static_cast<WPARAM>(e.kind == Kind::Char ? e.character : e.virtualKey);
            break;
        default:
            return false;
    }
    return msg->hwnd && (!filter || msg->hwnd == filter || IsChild(filter, msg->hwnd));
}

} // namespace

namespace win16::user {

// When windows have moved, appeared or gone, the window now under the mouse
// gets a mouse move of its own (so that it sets its cursor), as if the mouse
// had moved there.
bool SynthesizeMouseMove() {
    InputState& in = Input();
    if (!TakeLayoutChange())
        return false;
    bool held = Down(VK_LBUTTON) || Down(VK_RBUTTON) || Down(VK_MBUTTON);
    if (!MouseSeen() || held || GetCapture() || IsTracking())
        return false;
    POINT cursor;
    GetCursorPos(&cursor);
    HWND under = WindowFromPoint(cursor);
    if (!under || under == in.lastMouseWindow)
        return false;
    InputEvent e;
    e.kind = Kind::MouseMove;
    e.pt = cursor;
    e.time = GetTickCount();
    win16::backend::QueueInput(e);
    return true;
}

bool TakeInputMessage(MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
    for (;;) {
        InputEvent e;
        if (!win16::backend::PeekInput(e))
            return false;
        bool mouse =
            e.kind == Kind::MouseMove || e.kind == Kind::ButtonDown || e.kind == Kind::ButtonUp;
        bool key = e.kind == Kind::KeyDown || e.kind == Kind::KeyUp || e.kind == Kind::Char;
        if ((mouse && !MouseInRange(first, last)) || (key && !KeyInRange(first, last)))
            return false;
        if (!remove)
            return DescribeWithoutTaking(e, filter, msg);
        win16::backend::DropInput();
        // Only the last of several waiting moves counts.
        InputEvent next;
        if (e.kind == Kind::MouseMove && win16::backend::PeekInput(next) &&
            next.kind == Kind::MouseMove)
            continue;
        bool made = false;
        switch (e.kind) {
            case Kind::MouseMove:
            case Kind::ButtonDown:
            case Kind::ButtonUp:
                made = MouseMessage(e, msg);
                break;
            case Kind::Wheel:
                made = WheelMessage(e, msg);
                break;
            case Kind::KeyDown:
            case Kind::KeyUp:
            case Kind::Char:
                made = !TrackingTakes(e) && KeyMessage(e, msg);
                break;
            case Kind::Quit:
                BreakKeyTap();
                if (HWND active = GetActiveWindow())
                    PostMessage(active, WM_SYSCOMMAND, SC_CLOSE, 0);
                else
                    PostQuitMessage(0);
                break;
            default:
                TakeDesktopEvent(e);
                break;
        }
        if (!made)
            continue;
        if (Hooks().menuInput && Hooks().menuInput(msg))
            continue;
        if (filter && msg->hwnd != filter && !IsChild(filter, msg->hwnd))
            continue; // filtered out: the message is dropped, as it was taken
        return true;
    }
}

BYTE TakenKeyCharacter() {
    return Input().takenKeyCharacter;
}

// A MSG has no press number, so this notes the last press taken; it must run before another key is
// taken.
void NoteKeyTranslated() {
    Input().translatedKeyPress = Input().takenKeyPress;
}

void BreakKeyTap() {
    Input().tapKey = 0;
    Input().tapWindow = 0;
}

bool TakeKeyTap(int virtualKey) {
    const bool tapped = virtualKey != 0 && Input().tappedKey == virtualKey;
    Input().tappedKey = 0;
    return tapped;
}

} // namespace win16::user

UINT GetDoubleClickTime() {
    return 500;
}
