// The layer's own moving and sizing of windows: a drag of the caption or a
// border follows the mouse; the system menu's Move and Size follow the arrow
// keys, 8 pixels a press, until Enter or a click, and Escape puts the window
// back.
#include "user/wm/window_tracking.h"

#include <algorithm>

#include "user/wm/nonclient.h"
#include "user/wm/window_object.h"
#include "user/wm/wm_state.h"

using namespace win16::user;
using win16::backend::InputEvent;
using Kind = win16::backend::InputEvent::Kind;

namespace {

Tracking& TheDrag() {
    return Wm().tracking;
}

void FollowTracking(POINT screen) {
    Tracking& t = TheDrag();
    Window* w = FindWindowObject(t.hwnd);
    if (!w) {
        t = Tracking{};
        return;
    }
    int dx = screen.x - t.start.x, dy = screen.y - t.start.y;
    RECT r = t.startRect;
    if (t.edge == 0) {
        r = OffsetRectBy(r, dx, dy);
    } else {
        bool left = t.edge == HTLEFT || t.edge == HTTOPLEFT || t.edge == HTBOTTOMLEFT;
        bool right = t.edge == HTRIGHT || t.edge == HTTOPRIGHT || t.edge == HTBOTTOMRIGHT;
        bool top = t.edge == HTTOP || t.edge == HTTOPLEFT || t.edge == HTTOPRIGHT;
        bool bottom = t.edge == HTBOTTOM || t.edge == HTBOTTOMLEFT || t.edge == HTBOTTOMRIGHT;
        if (left)
            r.left = std::clamp(r.left + dx, r.right - t.maxSize.x, r.right - t.minSize.x);
        if (right)
            r.right = std::clamp(r.right + dx, r.left + t.minSize.x, r.left + t.maxSize.x);
        if (top)
            r.top = std::clamp(r.top + dy, r.bottom - t.maxSize.y, r.bottom - t.minSize.y);
        if (bottom)
            r.bottom = std::clamp(r.bottom + dy, r.top + t.minSize.y, r.top + t.maxSize.y);
    }
    SetWindowPos(t.hwnd, 0, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateWindow(t.hwnd);
}

// The events of a drag in progress go to the drag; true when one was eaten.
// Arrow keys move the window (or its edge) 8 pixels at a time; Enter or a
// click ends, Escape puts the window back.
bool KeyTrackingTakes(const InputEvent& e) {
    Tracking& t = TheDrag();
    if (e.kind == Kind::ButtonDown || (e.kind == Kind::KeyDown && e.virtualKey == VK_RETURN)) {
        t = Tracking{};
        return true;
    }
    if (e.kind != Kind::KeyDown)
        return e.kind != Kind::Quit;
    constexpr int kStep = 8;
    int dx = 0, dy = 0, edge = 0;
    switch (e.virtualKey) {
        case VK_LEFT:
            dx = -kStep, edge = HTLEFT;
            break;
        case VK_RIGHT:
            dx = kStep, edge = HTRIGHT;
            break;
        case VK_UP:
            dy = -kStep, edge = HTTOP;
            break;
        case VK_DOWN:
            dy = kStep, edge = HTBOTTOM;
            break;
        default:
            return true;
    }
    if (t.edge < 0) // sizing: the first arrow picks the edge
        t.edge = edge;
    t.keyPoint = POINT{t.keyPoint.x + dx, t.keyPoint.y + dy};
    FollowTracking(t.keyPoint);
    return true;
}

} // namespace

namespace win16::user {

void BeginTracking(HWND hwnd, WPARAM command, POINT screen) {
    Window* w = FindWindowObject(hwnd);
    if (!w)
        return;
    Tracking t;
    t.hwnd = hwnd;
    t.start = screen;
    t.startRect = w->rect;
    t.byKeys = (command & 0x000F) == 0;
    t.keyPoint = screen;
    if ((command & 0xFFF0) == SC_MOVE)
        t.edge = 0;
    else
        t.edge = t.byKeys ? -1 : static_cast<int>(command & 0x000F) + HTLEFT - 1;
    MINMAXINFO info{};
    info.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    SIZE screenSize = win16::backend::Current().screenSize();
    info.ptMaxTrackSize = {screenSize.cx + 8, screenSize.cy + 8};
    SendMessage(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    t.minSize = info.ptMinTrackSize;
    t.maxSize = POINT{std::max(info.ptMaxTrackSize.x, t.minSize.x),
                      std::max(info.ptMaxTrackSize.y, t.minSize.y)};
    TheDrag() = t;
}

bool TrackingTakes(const InputEvent& e) {
    Tracking& t = TheDrag();
    if (e.kind == Kind::KeyDown && t.hwnd && e.virtualKey == VK_ESCAPE) {
        Tracking was = t;
        t = Tracking{};
        SetWindowPos(was.hwnd, 0, was.startRect.left, was.startRect.top,
                     was.startRect.right - was.startRect.left,
                     was.startRect.bottom - was.startRect.top, SWP_NOZORDER | SWP_NOACTIVATE);
        return true;
    }
    if (t.hwnd && t.byKeys)
        return KeyTrackingTakes(e);
    bool mouse = e.kind == Kind::MouseMove || e.kind == Kind::ButtonUp;
    if (!mouse)
        return t.hwnd != 0 && e.kind != Kind::Quit;
    POINT at = e.pt;
    if (TrackCaptionBox(at, e.kind == Kind::ButtonUp))
        return true;
    if (!t.hwnd)
        return false;
    // The backend knows where the mouse is on the whole screen, also while
    // the window under it moves.
    at = win16::backend::Current().mousePosition();
    FollowTracking(at);
    if (e.kind == Kind::ButtonUp)
        t = Tracking{};
    return true;
}

bool IsTracking() {
    return TheDrag().hwnd != 0;
}

void EndTracking() {
    TheDrag() = Tracking{};
}

} // namespace win16::user
