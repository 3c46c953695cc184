// The frame of overlapped, pop-up and child windows in the classic look:
// border or sizing border, caption with the system-menu box and the minimize
// and maximize boxes, then the menu bar and the window scroll bars of hooks.
#include "user/wm/nonclient.h"

#include <algorithm>

#include "user/wm/classic_painter.h"
#include "user/wm/nonclient_hooks.h"
#include "user/wm/paint.h"
#include "user/wm/window_object.h"
#include "user/wm/wm_state.h"
#include "win16/gdi.h"

using namespace win16::user;

namespace {

constexpr int kCaptionBand = 18; // the coloured band; a black line lies below it

// WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME together, so the whole mask is compared; a
// window with just one of them has a border but no caption.
bool HasCaption(DWORD style) {
    return (style & WS_CAPTION) == WS_CAPTION;
}

// Layout and AdjustWindowRectEx both take the caption's height from here, so a window sized by the
// one gets the client area that the other cuts out.
int CaptionHeight(DWORD style) {
    return HasCaption(style) ? GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYBORDER) : 0;
}

int MenuHeight(const Window& w, int width) {
    if ((w.style & WS_CHILD) || w.menu == 0 || !Hooks().menuBarHeight)
        return 0;
    return Hooks().menuBarHeight(w.handle, width);
}

// The frame's parts in window coordinates.
struct FrameLayout {
    // Parts that a window lacks keep these zeros, and PaintFrame and MenuBarRect read an empty
    // rectangle as "not there".
    int frame = 0;
    RECT caption{0, 0, 0, 0}; // the coloured band
    RECT sysBox{0, 0, 0, 0};
    RECT minBox{0, 0, 0, 0};
    RECT maxBox{0, 0, 0, 0};
    RECT title{0, 0, 0, 0};
    RECT menuBar{0, 0, 0, 0};
    RECT vScroll{0, 0, 0, 0};
    RECT hScroll{0, 0, 0, 0};
    RECT client{0, 0, 0, 0};
};

// Cuts the window from the outside in: frame, caption, menu bar, scroll bars, and what is left is
// the client area. Painting, hit testing and DefaultClientRect share it, so what is drawn and what
// is hit agree. Of the window it reads the handle, styles, menu and rect; a further field used
// here must also be copied into the probe of DefaultClientRect.
FrameLayout Layout(const Window& w) {
    FrameLayout l;
    int width = w.rect.right - w.rect.left, height = w.rect.bottom - w.rect.top;
    // A minimized window is all client area and has no frame parts, which also makes PaintFrame
    // return early.
    if (w.style & WS_MINIMIZE) {
        l.client = RECT{0, 0, width, height};
        return l;
    }
    int f = FrameThickness(w.style, w.exStyle);
    l.frame = f;
    int top = f;
    if (HasCaption(w.style)) {
        l.caption = RECT{f, f, width - f, f + kCaptionBand};
        // Boxes are taken off both ends of the band, each leaving one column free beside it. With
        // a size of 19 and a caption from 4 to 300, the system box is 4 to 22, the maximize box
        // 282 to 300, the minimize box 263 to 281, and the title keeps 23 to 262. Without a
        // maximize box the minimize box moves into the right corner.
        int size = GetSystemMetrics(SM_CXSIZE);
        int left = l.caption.left, right = l.caption.right;
        if (w.style & WS_SYSMENU) {
            l.sysBox = RECT{left, f, left + size - 1, f + kCaptionBand};
            left += size;
        }
        if (w.style & WS_MAXIMIZEBOX) {
            l.maxBox = RECT{right - size + 1, f, right, f + kCaptionBand};
            right -= size;
        }
        if (w.style & WS_MINIMIZEBOX) {
            l.minBox = RECT{right - size + 1, f, right, f + kCaptionBand};
            right -= size;
        }
        l.title = RECT{left, f, right, f + kCaptionBand};
        top += CaptionHeight(w.style);
    }
    int menu = MenuHeight(w, width);
    if (menu > 0) {
        l.menuBar = RECT{f, top, width - f, top + menu};
        top += menu;
    }
    RECT client{f, top, width - f, height - f};
    int bar = GetSystemMetrics(SM_CXVSCROLL);
    if (w.style & WS_VSCROLL) {
        client.right -= bar;
        l.vScroll = RECT{client.right, client.top, client.right + bar, client.bottom};
    }
    // The horizontal bar starts from a client area already narrowed by the vertical one, and the
    // vertical bar is then shortened to match, so neither covers the square where they would meet.
    if (w.style & WS_HSCROLL) {
        client.bottom -= GetSystemMetrics(SM_CYHSCROLL);
        l.hScroll = RECT{client.left, client.bottom, client.right,
                         client.bottom + GetSystemMetrics(SM_CYHSCROLL)};
        if (w.style & WS_VSCROLL)
            l.vScroll.bottom = client.bottom;
    }
    // A window smaller than its frame parts would turn the client area inside out; it becomes
    // empty instead. With a height of 10, a frame of 4 and the client top at 23, the bottom of 6
    // is raised to 23.
    client.right = std::max(client.right, client.left);
    client.bottom = std::max(client.bottom, client.top);
    l.client = client;
    return l;
}

void PaintBorder(HDC dc, const Window& w, const FrameLayout& l, int width, int height) {
    // Without a sizing border the band takes the caption's colours, so frame and caption change
    // together when the window is activated.
    const bool dialog = !(w.style & WS_THICKFRAME);
    const int band = dialog ? (w.frameActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION)
                            : (w.frameActive ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER);
    // A sizing border's notches mark where its corners begin.
    const int notchAt = dialog ? 0 : GetSystemMetrics(SM_CYCAPTION) + l.frame - 1;
    classic::DrawWindowBorder(dc, RECT{0, 0, width, height}, l.frame, band, notchAt);
}

PressedBox& Pressed() {
    return Wm().pressedBox;
}

void PaintCaption(HDC dc, const Window& w, const FrameLayout& l) {
    classic::Fill(dc, l.caption, w.frameActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    classic::Fill(dc, RECT{l.caption.left, l.caption.bottom, l.caption.right, l.caption.bottom + 1},
                  COLOR_WINDOWFRAME);
    const PressedBox& p = Pressed();
    // A box is drawn pressed just in the window that holds the press, and while the mouse is still
    // over the box.
    bool here = p.hwnd == w.handle && p.down;
    if (w.style & WS_SYSMENU)
        classic::DrawSystemBox(dc, l.sysBox,
                               (w.style & WS_CHILD) ? classic::SystemBar::Short
                                                    : classic::SystemBar::Long);
    if (w.style & WS_MAXIMIZEBOX)
        classic::DrawCaptionBox(dc, l.maxBox,
                                (w.style & WS_MAXIMIZE) ? classic::CaptionGlyph::Restore
                                                        : classic::CaptionGlyph::Maximize,
                                here && p.hit == HTMAXBUTTON);
    if (w.style & WS_MINIMIZEBOX)
        classic::DrawCaptionBox(dc, l.minBox, classic::CaptionGlyph::Minimize,
                                here && p.hit == HTMINBUTTON);
    if (w.text.empty() || IsEmptyRect(l.title))
        return;
    // PaintFrame goes on to hand this same DC to the menu and scroll bar hooks, so the title's
    // clip region, text colour and background mode must be undone afterwards. The clip keeps a
    // long title off the boxes.
    int saved = SaveDC(dc);
    IntersectClipRect(dc, l.title.left, l.title.top, l.title.right, l.title.bottom);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(w.frameActive ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    RECT title = l.title;
    // Centred, or from the left when it is too long to show whole.
    int length = static_cast<int>(w.text.size());
    int width = LOWORD(GetTextExtent(dc, w.text.c_str(), length));
    UINT align = width <= title.right - title.left ? DT_CENTER : DT_LEFT;
    DrawText(dc, w.text.c_str(), length, &title, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    RestoreDC(dc, saved);
}

} // namespace

namespace win16::user {

// The table is built on the first call, so hooks can be installed at any time, whatever the order
// of static initialization. An entry may be empty, and callers test it before use.
NonClientHooks& Hooks() {
    static NonClientHooks hooks;
    return hooks;
}

// The order of the tests matters: a sizing border wins over the rest, and the dialog frame needs
// WS_DLGFRAME without WS_BORDER. A plain WS_CAPTION window has both bits and so falls through to
// the thin border.
int FrameThickness(DWORD style, DWORD exStyle) {
    if (style & WS_THICKFRAME)
        return GetSystemMetrics(SM_CXFRAME);
    if ((exStyle & WS_EX_DLGMODALFRAME) || ((style & WS_DLGFRAME) && !(style & WS_BORDER)))
        return GetSystemMetrics(SM_CXDLGFRAME);
    if (style & WS_BORDER)
        return GetSystemMetrics(SM_CXBORDER);
    return 0;
}

// Asks the window procedure, which may reserve space of its own, by letting the message rewrite
// the rectangle in place.
RECT CalcClientRect(const Window& w, const RECT& windowRect) {
    RECT r = windowRect;
    SendMessage(w.handle, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&r));
    return r;
}

int FrameHitTest(const Window& w, POINT screen) {
    RECT onScreen = WindowRectOnScreen(w);
    if (!RectContains(onScreen, screen))
        return HTNOWHERE;
    // The whole icon answers as a caption.
    if (w.style & WS_MINIMIZE)
        return HTCAPTION;
    POINT p{screen.x - onScreen.left, screen.y - onScreen.top};
    int width = onScreen.right - onScreen.left, height = onScreen.bottom - onScreen.top;
    FrameLayout l = Layout(w);
    if (RectContains(l.client, p))
        return HTCLIENT;
    int f = l.frame;
    bool inBorder = p.x < f || p.y < f || p.x >= width - f || p.y >= height - f;
    if (inBorder) {
        // A window without a sizing border, or one that is maximized, gets no sizing codes, so its
        // edge cannot start a resize.
        if (!(w.style & WS_THICKFRAME) || (w.style & WS_MAXIMIZE))
            return HTBORDER;
        // The same distance at which PaintBorder puts the notches, so the corners that size
        // diagonally are the ones drawn. With a caption metric of 20 and a frame of 4 it is 23,
        // and x from 0 to 22 counts as left.
        int corner = GetSystemMetrics(SM_CYCAPTION) + f - 1;
        bool left = p.x < corner, right = p.x >= width - corner;
        bool top = p.y < corner, bottom = p.y >= height - corner;
        if (p.y < f)
            return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
        if (p.y >= height - f)
            return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
        if (p.x < f)
            return top ? HTTOPLEFT : bottom ? HTBOTTOMLEFT : HTLEFT;
        return top ? HTTOPRIGHT : bottom ? HTBOTTOMRIGHT : HTRIGHT;
    }
    // The boxes lie inside the caption band, so they must be tested before it.
    if (RectContains(l.sysBox, p))
        return HTSYSMENU;
    if (RectContains(l.minBox, p))
        return HTMINBUTTON;
    if (RectContains(l.maxBox, p))
        return HTMAXBUTTON;
    // The bottom is included so that the black line under the band belongs to the caption too. The
    // sides need no test, since border points have already returned.
    if (p.y >= l.caption.top && p.y <= l.caption.bottom && HasCaption(w.style))
        return HTCAPTION;
    if (RectContains(l.menuBar, p))
        return HTMENU;
    if (RectContains(l.vScroll, p))
        return HTVSCROLL;
    if (RectContains(l.hScroll, p))
        return HTHSCROLL;
    // The corner between two scroll bars ends up here.
    return HTNOWHERE;
}

void PaintFrame(Window& w) {
    HWND hwnd = w.handle;
    FrameLayout l = Layout(w);
    // With the client area covering the whole window there is no frame to draw, and no DC is
    // fetched.
    if (SameRect(l.client, RECT{0, 0, w.rect.right - w.rect.left, w.rect.bottom - w.rect.top}))
        return;
    HDC dc = GetWindowDC(hwnd);
    if (!dc)
        return;
    int width = w.rect.right - w.rect.left, height = w.rect.bottom - w.rect.top;
    PaintBorder(dc, w, l, width, height);
    if (HasCaption(w.style))
        PaintCaption(dc, w, l);
    if (!IsEmptyRect(l.menuBar) && Hooks().paintMenuBar)
        Hooks().paintMenuBar(hwnd, dc, l.menuBar);
    // A null pointer tells the hook that the window has no such bar.
    bool v = !IsEmptyRect(l.vScroll), h = !IsEmptyRect(l.hScroll);
    if ((v || h) && Hooks().paintScrollBars)
        Hooks().paintScrollBars(hwnd, dc, v ? &l.vScroll : nullptr, h ? &l.hScroll : nullptr);
    if (v && h) // the corner between the two bars
        classic::Fill(dc, RECT{l.vScroll.left, l.hScroll.top, l.vScroll.right, l.hScroll.bottom},
                      COLOR_BTNFACE);
    ReleaseDC(hwnd, dc);
}

// The min and max boxes press like buttons: drawn pressed while the mouse
// is held on them, acting on release over them.
void PressCaptionBox(Window& w, int hit) {
    Pressed() = PressedBox{w.handle, hit, true};
    w.frameDue = true;
    PaintFrameNow(w);
}

// Returns false when no press is being followed. Otherwise it returns true, including for the
// release that ends the press.
bool TrackCaptionBox(POINT screen, bool released) {
    PressedBox& p = Pressed();
    Window* w = FindWindowObject(p.hwnd);
    if (!w || p.hit == 0)
        return false;
    bool over = FrameHitTest(*w, screen) == p.hit;
    // Repaints just when the mouse crosses the edge of the box, not on each move within it.
    if (over != p.down) {
        p.down = over;
        w->frameDue = true;
        PaintFrameNow(*w);
    }
    if (!released)
        return true;
    // These are copied out because p refers to the shared state, which is cleared next. Clearing
    // it before the repaint draws the box raised again, and the press is over before the command
    // below runs.
    int hit = p.hit;
    HWND hwnd = p.hwnd;
    p = PressedBox{};
    if (Window* again = FindWindowObject(hwnd)) {
        again->frameDue = true;
        PaintFrameNow(*again);
    }
    // A release away from the box ends the press without a command. The minimize box is checked
    // before IsZoomed, so it minimizes a maximized window rather than restoring it.
    if (over) {
        WPARAM command = hit == HTMINBUTTON ? SC_MINIMIZE
                         : IsZoomed(hwnd)   ? SC_RESTORE
                                            : SC_MAXIMIZE;
        SendMessage(hwnd, WM_SYSCOMMAND, command,
                    MAKELONG(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
    }
    return true;
}

// The rectangle is in window coordinates, not client ones. Success follows the style bit alone: a
// minimized window with WS_VSCROLL gives true and an empty rectangle.
bool VerticalScrollBarRect(HWND hwnd, RECT* rect) {
    Window* w = FindWindowObject(hwnd);
    if (!w || !(w->style & WS_VSCROLL))
        return false;
    *rect = Layout(*w).vScroll;
    return true;
}

bool HorizontalScrollBarRect(HWND hwnd, RECT* rect) {
    Window* w = FindWindowObject(hwnd);
    if (!w || !(w->style & WS_HSCROLL))
        return false;
    *rect = Layout(*w).hScroll;
    return true;
}

// Unlike the scroll bar functions, this one fails when the bar is empty, as it is for child and
// minimized windows.
bool MenuBarRect(HWND hwnd, RECT* rect) {
    Window* w = FindWindowObject(hwnd);
    if (!w)
        return false;
    RECT r = Layout(*w).menuBar;
    if (IsEmptyRect(r))
        return false;
    *rect = r;
    return true;
}

// What WM_NCCALCSIZE does by default: the client rectangle of a window
// rectangle, both in the parent's client coordinates.
RECT DefaultClientRect(const Window& w, const RECT& windowRect) {
    Window probe;
    probe.handle = w.handle;
    probe.style = w.style;
    probe.exStyle = w.exStyle;
    probe.menu = w.menu;
    probe.rect = windowRect;
    RECT c = Layout(probe).client;
    // Layout measures from the window's own corner, so the result is moved back: a client area at
    // 4, 23 of a window at 100, 50 comes out at 104, 73.
    return OffsetRectBy(c, windowRect.left, windowRect.top);
}

} // namespace win16::user

// Works the other way from Layout, from a wanted client area out to the window. With a frame of 4
// and a caption height of 19, 0, 0, 200, 100 becomes -4, -23, 204, 104. The menu counts as a
// single row, whereas Layout asks the hook for the bar's height at the window's width, and scroll
// bars are not added.
void AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle) {
    if (!rect)
        return;
    int f = FrameThickness(style, exStyle);
    rect->left -= f;
    rect->right += f;
    rect->bottom += f;
    rect->top -= f + CaptionHeight(style);
    if (menu)
        rect->top -= GetSystemMetrics(SM_CYMENU) + 2 * GetSystemMetrics(SM_CYBORDER);
}

void AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu) {
    AdjustWindowRectEx(rect, style, menu, 0);
}
