// DefWindowProc: what a window does with the messages its procedure passes on.
#include <algorithm>
#include <cstring>

#include "backend/backend.h"
#include "user/wm/input.h"
#include "user/wm/nonclient.h"
#include "user/wm/nonclient_hooks.h"
#include "user/wm/paint.h"
#include "user/wm/window_object.h"
#include "user/wm/window_pos.h"
#include "user/wm/window_tracking.h"
#include "win16/gdi.h"

using namespace win16::user;

namespace {

// Supplies the default handling of window messages: DefWindowProc turns the handle into its Window
// and hands the message to a helper or answers it on the spot. Presses on the caption, sizing
// borders, menus and scroll bars, and the menu keys, become WM_SYSCOMMAND messages, so a window's
// own procedure sees the command first and SysCommand acts on what is passed on. The command's low
// four bits carry where the mouse was pressed. Points are unpacked as signed 16-bit halves, so
// 0xFFFF is -1, left of or above the screen's origin.
POINT ScreenPoint(LPARAM lParam) {
    return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

LRESULT SetText(Window& w, LPCSTR text) {
    w.text = text ? text : "";
    if (IsTopLevel(w))
        win16::backend::Current().titleWindow(w.handle, DesktopTitleOf(w));
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so testing for non-zero would also take a
    // window with only a border.
    if ((w.style & WS_CAPTION) == WS_CAPTION) {
        w.frameDue = true;
        PaintFrameNow(w);
    }
    return TRUE;
}

LRESULT GetText(const Window& w, WPARAM size, LPSTR buffer) {
    if (!buffer || size == 0)
        return 0;
    // The size counts the terminator: with room for 5, "Notepad" is cut to "Note" and 4 is
    // returned. A size of 0 has left above, so the subtraction can't wrap.
    std::size_t n = std::min<std::size_t>(w.text.size(), size - 1);
    std::memcpy(buffer, w.text.data(), n);
    buffer[n] = '\0';
    return static_cast<LRESULT>(n);
}

LRESULT EraseBackground(Window& w, HDC dc) {
    HBRUSH brush = w.windowClass ? w.windowClass->background : 0;
    if (!brush || !dc)
        return 0;
    RECT r{0, 0, w.client.right - w.client.left, w.client.bottom - w.client.top};
    FillRect(dc, &r, brush);
    return 1;
}

LRESULT PaintIcon(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    // Looked up only after BeginPaint, which can send messages to the window's procedure and so
    // may see the window destroyed.
    Window* w = FindWindowObject(hwnd);
    if (dc && w && w->windowClass && w->windowClass->icon)
        DrawIcon(dc, 0, 0, w->windowClass->icon);
    EndPaint(hwnd, &ps);
    return 0;
}

HCURSOR CursorForHit(int hit) {
    switch (hit) {
        case HTLEFT:
        case HTRIGHT:
            return LoadCursor(0, IDC_SIZEWE);
        case HTTOP:
        case HTBOTTOM:
            return LoadCursor(0, IDC_SIZENS);
        case HTTOPLEFT:
        case HTBOTTOMRIGHT:
            return LoadCursor(0, IDC_SIZENWSE);
        case HTTOPRIGHT:
        case HTBOTTOMLEFT:
            return LoadCursor(0, IDC_SIZENESW);
        default:
            return LoadCursor(0, IDC_ARROW);
    }
}

LRESULT SetCursorFor(Window& w, WPARAM, LPARAM lParam) {
    // HTERROR is -2 and arrives as 0xFFFE, so the low word has to be read as signed to match.
    int hit = static_cast<short>(LOWORD(lParam));
    UINT mouse = HIWORD(lParam);
    if (hit == HTERROR) {
        if (mouse == WM_LBUTTONDOWN || mouse == WM_RBUTTONDOWN || mouse == WM_MBUTTONDOWN ||
            mouse == WM_NCLBUTTONDOWN)
            MessageBeep(0);
        return TRUE;
    }
    // A parent may set the cursor for its children.
    if ((w.style & WS_CHILD) &&
        SendMessage(w.parent, WM_SETCURSOR, static_cast<WPARAM>(w.handle), lParam))
        return TRUE;
    if (hit == HTCLIENT) {
        if (w.windowClass && w.windowClass->cursor) {
            SetCursor(w.windowClass->cursor);
            return TRUE;
        }
        return FALSE;
    }
    SetCursor(CursorForHit(hit));
    return TRUE;
}

LRESULT NcButtonDown(Window& w, WPARAM hit, LPARAM lParam) {
    HWND hwnd = w.handle;
    switch (hit) {
        case HTCAPTION:
            // A non-zero low digit tells SysCommand that the mouse began the move, so tracking
            // starts from the pointer.
            if (!(w.style & WS_MAXIMIZE))
                SendMessage(hwnd, WM_SYSCOMMAND, SC_MOVE | 2, lParam);
            break;
        case HTLEFT:
        case HTRIGHT:
        case HTTOP:
        case HTTOPLEFT:
        case HTTOPRIGHT:
        case HTBOTTOM:
        case HTBOTTOMLEFT:
        case HTBOTTOMRIGHT:
            // The low digit names the edge or corner: HTLEFT (10) gives 1 and HTBOTTOMRIGHT (17)
            // gives 8, so it is never zero and fits the four bits SysCommand masks off.
            if ((w.style & WS_THICKFRAME) && !(w.style & (WS_MAXIMIZE | WS_MINIMIZE)))
                SendMessage(hwnd, WM_SYSCOMMAND, SC_SIZE | static_cast<WPARAM>(hit - HTLEFT + 1),
                            lParam);
            break;
        case HTMINBUTTON:
        case HTMAXBUTTON:
            PressCaptionBox(w, hit);
            break;
        case HTSYSMENU:
        case HTMENU:
            SendMessage(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU | static_cast<WPARAM>(hit), lParam);
            break;
        case HTVSCROLL:
        case HTHSCROLL:
            SendMessage(hwnd, WM_SYSCOMMAND, (hit == HTVSCROLL ? SC_VSCROLL : SC_HSCROLL) | hit,
                        lParam);
            break;
        default:
            break;
    }
    return 0;
}

LRESULT NcDoubleClick(Window& w, WPARAM hit, LPARAM lParam) {
    if (hit == HTCAPTION && (w.style & WS_MAXIMIZEBOX))
        SendMessage(w.handle, WM_SYSCOMMAND,
                    (w.style & (WS_MAXIMIZE | WS_MINIMIZE)) ? SC_RESTORE : SC_MAXIMIZE, lParam);
    else if (hit == HTSYSMENU && (w.style & WS_SYSMENU))
        SendMessage(w.handle, WM_SYSCOMMAND, SC_CLOSE, lParam);
    return 0;
}

LRESULT SysCommand(Window& w, WPARAM command, LPARAM lParam) {
    HWND hwnd = w.handle;
    POINT at = ScreenPoint(lParam);
    switch (command & 0xFFF0) {
        case SC_MOVE:
        case SC_SIZE:
            // A maximized window is neither moved nor sized, and an icon is moved but not sized.
            // With a low digit of 0, when no mouse press began it, tracking gets the point 0,0
            // instead of the pointer's.
            if (!(w.style & WS_MAXIMIZE) &&
                ((command & 0xFFF0) == SC_MOVE || !(w.style & WS_MINIMIZE)))
                BeginTracking(hwnd, command, (command & 0x000F) ? at : POINT{0, 0});
            break;
        case SC_MINIMIZE:
            ShowWindow(hwnd, SW_MINIMIZE);
            break;
        case SC_MAXIMIZE:
        case SC_RESTORE:
            // An icon asks its window whether it may open.
            if ((w.style & WS_MINIMIZE) && !SendMessage(hwnd, WM_QUERYOPEN, 0, 0))
                break;
            ShowWindow(hwnd, (command & 0xFFF0) == SC_MAXIMIZE ? SW_SHOWMAXIMIZED : SW_RESTORE);
            break;
        case SC_CLOSE:
            SendMessage(hwnd, WM_CLOSE, 0, 0);
            break;
        case SC_MOUSEMENU:
            if (Hooks().mouseMenu)
                Hooks().mouseMenu(hwnd, static_cast<int>(command & 0x000F), at);
            break;
        case SC_KEYMENU:
            // The low word carries the character typed with Alt, or 0 when Alt or F10 was tapped
            // alone.
            if (Hooks().keyMenu)
                Hooks().keyMenu(hwnd, static_cast<int>(LOWORD(lParam)));
            break;
        case SC_VSCROLL:
        case SC_HSCROLL:
            if (Hooks().trackScrollBar)
                Hooks().trackScrollBar(hwnd, static_cast<int>(command & 0x000F), at);
            break;
        default:
            break;
    }
    return 0;
}

LRESULT SysKeyDown(Window& w, WPARAM key, LPARAM lParam) {
    // Bit 29 says that Alt is held; F10 also arrives as a system key, but without it.
    bool alt = (lParam & (1 << 29)) != 0;
    if (alt && key == VK_F4) {
        HWND top = TopLevelOf(w).handle;
        // Posted, not sent, so the key handling returns before the close can destroy the window.
        PostMessage(top, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    return 0;
}

LRESULT SysKeyUp(Window& w, WPARAM key) {
    // Alt or F10 pressed and let go alone opens the menu bar.
    if ((key == VK_MENU || key == VK_F10) && TakeKeyTap(static_cast<int>(key)))
        SendMessage(TopLevelOf(w).handle, WM_SYSCOMMAND, SC_KEYMENU, 0);
    return 0;
}

// The colours go into the DC, while the result is the brush for the background; only the brush
// differs for a scroll bar.
LRESULT CtlColor(HDC dc, LPARAM lParam) {
    WORD type = HIWORD(lParam);
    if (type == CTLCOLOR_SCROLLBAR) {
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        return GetSysColorBrush(COLOR_SCROLLBAR);
    }
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return GetSysColorBrush(COLOR_WINDOW);
}

LRESULT NcActivate(Window& w, WPARAM active) {
    bool now = active != 0;
    // frameActive is what the frame shows, not which window is active: when the user goes to
    // another program, desktop_events.cpp sends FALSE here while ActiveWindow() stays the same.
    // Repeats of the same state paint nothing.
    if (w.frameActive != now) {
        w.frameActive = now;
        w.frameDue = true;
        PaintFrameNow(w);
    }
    return TRUE;
}

LRESULT MouseActivate(Window& w, WPARAM top, LPARAM lParam) {
    if (w.style & WS_CHILD) {
        // A parent that also uses the default asks its own parent in turn, so a non-zero answer
        // from further out wins over the child's own.
        LRESULT parent = SendMessage(w.parent, WM_MOUSEACTIVATE, top, lParam);
        if (parent)
            return parent;
    }
    return MA_ACTIVATE;
}

} // namespace

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = FindWindowObject(hwnd);
    if (!w)
        return 0;
    switch (message) {
        case WM_NCCREATE: {
            auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
            // The name may be a resource id packed into the pointer, which must not be read as a
            // string.
            if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName))
                w->text = cs->lpszName;
            return TRUE;
        }
        case WM_NCCALCSIZE: {
            auto* r = reinterpret_cast<RECT*>(lParam);
            if (r)
                *r = DefaultClientRect(*w, *r);
            return 0;
        }
        case WM_NCHITTEST:
            return FrameHitTest(*w, ScreenPoint(lParam));
        case WM_NCPAINT:
            PaintFrame(*w);
            return 0;
        case WM_NCACTIVATE:
            return NcActivate(*w, wParam);
        case WM_NCLBUTTONDOWN:
            return NcButtonDown(*w, wParam, lParam);
        case WM_NCLBUTTONDBLCLK:
            return NcDoubleClick(*w, wParam, lParam);
        case WM_SETTEXT:
            return SetText(*w, reinterpret_cast<LPCSTR>(lParam));
        case WM_GETTEXT:
            return GetText(*w, wParam, reinterpret_cast<LPSTR>(lParam));
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(w->text.size());
        case WM_PAINT: {
            // The empty pair validates the update region; without it WM_PAINT would keep coming.
            PAINTSTRUCT ps;
            BeginPaint(hwnd, &ps);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_PAINTICON:
            return PaintIcon(hwnd);
        case WM_ERASEBKGND:
            return EraseBackground(*w, wParam);
        case WM_ICONERASEBKGND: {
            // An icon shows its parent's background around it, so the brush comes from the
            // parent's class, or is the desktop colour if there is none.
            Window* parent = FindWindowObject(w->parent);
            HBRUSH brush = (parent && parent->windowClass) ? parent->windowClass->background : 0;
            RECT r{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
            FillRect(wParam, &r, brush ? brush : GetSysColorBrush(COLOR_BACKGROUND));
            return 1;
        }
        case WM_SETREDRAW:
            w->redraw = wParam != 0;
            return 0;
        case WM_CLOSE:
            // The Window may be gone after this, so w must not be used again.
            DestroyWindow(hwnd);
            return 0;
        case WM_SYSCOMMAND:
            return SysCommand(*w, wParam, lParam);
        case WM_SETCURSOR:
            return SetCursorFor(*w, wParam, lParam);
        case WM_MOUSEACTIVATE:
            return MouseActivate(*w, wParam, lParam);
        case WM_ACTIVATE:
            // ActivateWindow records the new active window before it sends this, so SetFocus on it
            // doesn't activate it a second time. An icon gets no focus here.
            if (wParam != WA_INACTIVE && !(w->style & WS_MINIMIZE))
                SetFocus(hwnd);
            return 0;
        case WM_SYSKEYDOWN:
            return SysKeyDown(*w, wParam, lParam);
        case WM_SYSKEYUP:
            return SysKeyUp(*w, wParam);
        case WM_SYSCHAR:
            if (wParam != VK_ESCAPE)
                SendMessage(TopLevelOf(*w).handle, WM_SYSCOMMAND, SC_KEYMENU,
                            static_cast<LPARAM>(wParam));
            return 0;
        case WM_CTLCOLOR:
            return CtlColor(wParam, lParam);
        case WM_CANCELMODE:
            ReleaseCapture();
            return 0;
        case WM_QUERYOPEN:
        case WM_QUERYENDSESSION:
            // The default consents; 0 from WM_QUERYOPEN would make SysCommand leave the icon
            // closed.
            return TRUE;
        case WM_GETMINMAXINFO:
        default:
            return 0;
    }
}
