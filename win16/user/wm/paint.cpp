// Update regions and paint requests: what is due to be painted, in which
// order, and BeginPaint and EndPaint. The device contexts are window_dc's.
#include "user/wm/paint.h"

#include "user/wm/caret.h"
#include "user/wm/window_dc.h"

using namespace win16::user;

namespace {

// How far outside its rectangle a CS_PARENTDC control is expected to draw.
constexpr int kParentDrawMargin = 8;

RECT ClientBox(const Window& w) {
    return RECT{0, 0, w.client.right - w.client.left, w.client.bottom - w.client.top};
}

bool NeedsPaint(const Window& w) {
    return !w.update.empty() || w.frameDue;
}

bool FindInTree(const Window& w, HWND* out) {
    if (!(w.style & WS_VISIBLE) || !w.redraw)
        return false;
    if (NeedsPaint(w)) {
        *out = w.handle;
        return true;
    }
    if (w.style & WS_MINIMIZE)
        return false;
    // The bottom child first, so that what lies above is painted last.
    for (auto it = w.children.rbegin(); it != w.children.rend(); ++it)
        if (const Window* child = FindWindowObject(*it))
            if (FindInTree(*child, out))
                return true;
    return false;
}

} // namespace

namespace win16::user {

void InvalidateArea(Window& w, const RECT& clientRect, bool erase, bool withChildren) {
    if (!IsDrawing(w))
        return;
    RECT r;
    if (!IntersectRects(clientRect, ClientBox(w), &r))
        return;
    w.update.add(r);
    if (erase)
        w.eraseDue = true;
    if (!withChildren && (w.style & WS_CLIPCHILDREN))
        return;
    for (HWND h : w.children) {
        Window* child = FindWindowObject(h);
        if (!child || !(child->style & WS_VISIBLE))
            continue;
        // Controls that draw on their parent (CS_PARENTDC) put their frames
        // just outside their rectangles: repaint them when that margin is hit.
        RECT reach = child->rect;
        if (UsesParentClipping(*child))
            reach = RECT{reach.left - kParentDrawMargin, reach.top - kParentDrawMargin,
                         reach.right + kParentDrawMargin, reach.bottom + kParentDrawMargin};
        RECT hit;
        if (!IntersectRects(r, reach, &hit))
            continue;
        if (!IntersectRects(hit, child->rect, &hit))
            hit = child->rect;
        RECT inClient;
        if (!IntersectRects(hit, child->client, &inClient) || !SameRect(inClient, hit))
            child->frameDue = true;
        InvalidateArea(*child, OffsetRectBy(hit, -child->client.left, -child->client.top), erase,
                       withChildren);
    }
}

void InvalidateWhole(Window& w) {
    if (!IsDrawing(w))
        return;
    w.frameDue = true;
    InvalidateArea(w, ClientBox(w), true, true);
}

void ExposeParentArea(Window& w) {
    Window* parent = FindWindowObject(w.parent);
    // Top-level windows keep their own canvases: nothing under them is lost.
    if (!parent || parent->parent == 0)
        return;
    InvalidateArea(*parent, w.rect, true, true); // w.rect is in the parent's client coordinates
}

void ExposeVacatedArea(Window& w, const RECT& oldRect) {
    Window* parent = FindWindowObject(w.parent);
    if (!parent || parent->parent == 0)
        return;
    // What w covers now it paints itself: were the parent to paint the
    // whole old place after a child that moves as it paints, it would
    // paint over that child.
    Region vacated(oldRect);
    vacated.subtract(w.rect);
    for (const RECT& r : vacated.rects())
        InvalidateArea(*parent, r, true, true);
}

bool FindWindowToPaint(HWND* out) {
    for (HWND h : Desktop().children)
        if (const Window* top = FindWindowObject(h))
            if (FindInTree(*top, out)) {
                Window* w = FindWindowObject(*out);
                if (w->frameDue && w->update.empty()) {
                    // Only the frame: paint it here and look again.
                    PaintFrameNow(*w);
                    return FindWindowToPaint(out);
                }
                return true;
            }
    return false;
}

void PaintFrameNow(Window& w) {
    if (!w.frameDue)
        return;
    w.frameDue = false;
    if (IsDrawing(w))
        SendMessage(w.handle, WM_NCPAINT, 0, 0);
}

} // namespace win16::user

void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    if (hwnd == 0) {
        for (HWND h : Desktop().children)
            InvalidateRect(h, nullptr, erase);
        return;
    }
    Window* w = FindWindowObject(hwnd);
    if (!w || w->parent == 0)
        return;
    if (!rect) {
        if (w->client.right - w->client.left > 0 && w->client.bottom - w->client.top > 0)
            InvalidateArea(*w, ClientBox(*w), erase, false);
        return;
    }
    InvalidateArea(*w, *rect, erase, false);
}

static void PaintWindowTreeNow(HWND hwnd) {
    Window* w = FindWindowObject(hwnd);
    if (!w)
        return;
    PaintFrameNow(*w);
    w = FindWindowObject(hwnd);
    if (w && !w->update.empty() && IsDrawing(*w)) {
        bool icon = (w->style & WS_MINIMIZE) && w->windowClass && w->windowClass->icon;
        SendMessage(hwnd, icon ? WM_PAINTICON : WM_PAINT, icon ? TRUE : 0, 0);
    }
    w = FindWindowObject(hwnd);
    if (!w)
        return;
    std::vector<HWND> children = w->children;
    for (HWND child : children)
        PaintWindowTreeNow(child);
}

// What UpdateWindow paints reaches the screen at once, as it does where
// windows draw on the screen itself: a program that works without handling
// messages (a held button's repeat) still shows its progress.
void UpdateWindow(HWND hwnd) {
    PaintWindowTreeNow(hwnd);
    win16::user::PresentDirtyWindows();
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
    Window* w = FindWindowObject(hwnd);
    if (!w || !paint)
        return 0;
    HideCaretForPaint(hwnd);
    PaintFrameNow(*w);
    w = FindWindowObject(hwnd);
    if (!w)
        return 0;
    Region update = w->update;
    bool erase = w->eraseDue;
    w->update.clear();
    w->eraseDue = false;
    Region region = ClientDrawingRegion(*w);
    Region updateInCanvas = update;
    POINT o = CanvasOffset(*w);
    updateInCanvas.offset(o.x + w->client.left, o.y + w->client.top);
    if (!UsesParentClipping(*w))
        region.intersect(updateInCanvas);
    HDC dc = MakeDC(*w, ClientRectInCanvas(*w), region);
    *paint = PAINTSTRUCT{};
    paint->hdc = dc;
    paint->rcPaint = update.bounds();
    // fErase: the background is still to be erased by the window itself.
    paint->fErase = FALSE;
    if (erase && dc) {
        // A minimized window that shows its class icon has the icon's background erased.
        bool icon = (w->style & WS_MINIMIZE) && w->windowClass && w->windowClass->icon;
        paint->fErase = SendMessage(hwnd, icon ? WM_ICONERASEBKGND : WM_ERASEBKGND, dc, 0) == 0;
    }
    return dc;
}

void EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
    if (paint && paint->hdc)
        CloseDC(paint->hdc);
    ShowCaretAfterPaint(hwnd);
}
