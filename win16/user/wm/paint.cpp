// Update regions, paint requests and the device contexts of windows.
//
// A window draws straight into its top-level window's canvas, so what it may
// touch is worked out here: its rectangle cut by every ancestor's client
// area, less the siblings above it (WS_CLIPSIBLINGS) and its children
// (WS_CLIPCHILDREN). The standard controls' classes (CS_PARENTDC) draw with
// their parent's clipping instead, so lines drawn just outside such a control
// land on the dialog around it.
#include <algorithm>
#include <map>
#include <set>

#include "backend/backend.h"
#include "gdi/surface.h"
#include "user/wm/window_internal.h"
#include "win16/gdi.h"

using namespace win16::user;
using win16::gdi::SurfaceTarget;

namespace {

// How far outside its rectangle a CS_PARENTDC control is expected to draw.
constexpr int kParentDrawMargin = 8;

struct OpenDC {
    HWND window;
    HWND topLevel;
};

std::map<HDC, OpenDC>& OpenDCs() {
    static std::map<HDC, OpenDC> dcs;
    return dcs;
}

std::set<HWND>& DirtyTopLevels() {
    static std::set<HWND> dirty;
    return dirty;
}

// Window rectangles of the shown siblings above `w`, in canvas coordinates.
void SubtractSiblingsAbove(const Window& w, Region& region) {
    const Window* parent = FindWindowObject(w.parent);
    if (!parent)
        return;
    for (HWND h : parent->children) {
        if (h == w.handle)
            break;
        const Window* sibling = FindWindowObject(h);
        if (sibling && (sibling->style & WS_VISIBLE))
            region.subtract(WindowRectInCanvas(*sibling));
    }
}

void SubtractChildren(const Window& w, Region& region) {
    if (w.style & WS_MINIMIZE) // its children are not shown over the icon
        return;
    for (HWND h : w.children) {
        const Window* child = FindWindowObject(h);
        if (child && (child->style & WS_VISIBLE))
            region.subtract(WindowRectInCanvas(*child));
    }
}

// The part of `area` (canvas coordinates) that `w` may draw on: inside every
// ancestor's client area and not under a clipping sibling of w or of an
// ancestor.
Region VisiblePart(const Window& w, const RECT& area) {
    Region region(area);
    if (!IsDrawing(w))
        return Region();
    // Top-level windows have a canvas each: the ones above do not clip.
    if ((w.style & WS_CLIPSIBLINGS) && !IsTopLevel(w))
        SubtractSiblingsAbove(w, region);
    for (const Window* at = FindWindowObject(w.parent); at && at->parent != 0;
         at = FindWindowObject(at->parent)) {
        if (IsTopLevel(*at)) {
            region.intersect(ClientRectInCanvas(*at));
            break;
        }
        region.intersect(ClientRectInCanvas(*at));
        if (at->style & WS_CLIPSIBLINGS)
            SubtractSiblingsAbove(*at, region);
    }
    return region;
}

bool UsesParentClipping(const Window& w) {
    return (w.style & WS_CHILD) && w.windowClass && (w.windowClass->style & CS_PARENTDC);
}

// What a client-area DC of `w` may touch, in canvas coordinates.
Region ClientDrawingRegion(const Window& w) {
    if (UsesParentClipping(w)) {
        const Window* parent = FindWindowObject(w.parent);
        if (!parent || !IsDrawing(w))
            return Region();
        return VisiblePart(*parent, ClientRectInCanvas(*parent));
    }
    Region region = VisiblePart(w, ClientRectInCanvas(w));
    if (w.style & WS_CLIPCHILDREN)
        SubtractChildren(w, region);
    return region;
}

HDC MakeDC(Window& w, const RECT& originRect, const Region& region) {
    Window& top = TopLevelOf(w);
    if (!top.canvas)
        return 0;
    SurfaceTarget target;
    target.canvas = top.canvas.get();
    target.origin = POINT{originRect.left, originRect.top};
    RECT bounds{0, 0, top.canvas->width, top.canvas->height};
    for (RECT r : region.rects())
        if (IntersectRects(r, bounds, &r))
            target.clip.push_back(r);
    target.window = w.handle;
    HDC dc = win16::gdi::CreateSurfaceDC(target);
    if (dc) {
        OpenDCs()[dc] = OpenDC{w.handle, top.handle};
        ++top.openDCs;
        MarkCanvasDirty(top);
    }
    return dc;
}

void CloseDC(HDC dc) {
    auto it = OpenDCs().find(dc);
    if (it == OpenDCs().end())
        return;
    if (Window* top = FindWindowObject(it->second.topLevel)) {
        --top->openDCs;
        MarkCanvasDirty(*top);
    }
    OpenDCs().erase(it);
    win16::gdi::DeleteSurfaceDC(dc);
}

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

void ResetPainting() {
    for (auto& [dc, open] : OpenDCs())
        gdi::DeleteSurfaceDC(dc);
    OpenDCs().clear();
    DirtyTopLevels().clear();
}

void MarkCanvasDirty(Window& top) {
    DirtyTopLevels().insert(top.handle);
}

void SizeCanvas(Window& top) {
    // No more of a window is kept than could be seen: its first two screens'
    // worth each way, so one dragged partly off the screen keeps its pixels.
    // Drawing beyond the canvas is clipped.
    SIZE screen = backend::Current().screenSize();
    int width = std::clamp(top.rect.right - top.rect.left, 0, 2 * std::max(0, screen.cx));
    int height = std::clamp(top.rect.bottom - top.rect.top, 0, 2 * std::max(0, screen.cy));
    if (!top.canvas)
        top.canvas = std::make_unique<backend::Canvas>();
    backend::Canvas& canvas = *top.canvas;
    if (canvas.width == width && canvas.height == height)
        return;
    // A device context still out draws within the old size: never shrink
    // the canvas under it.
    if (top.openDCs > 0) {
        width = std::max(width, canvas.width);
        height = std::max(height, canvas.height);
        backend::Canvas grown;
        grown.resize(width, height, GetSysColor(COLOR_WINDOW));
        for (int y = 0; y < canvas.height; ++y)
            std::copy(canvas.row(y), canvas.row(y) + canvas.width, grown.row(y));
        canvas.width = grown.width;
        canvas.height = grown.height;
        canvas.pixels.swap(grown.pixels);
        return;
    }
    canvas.resize(width, height, GetSysColor(COLOR_WINDOW));
}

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

void ForgetPainting(Window& w) {
    w.update.clear();
    w.frameDue = w.eraseDue = false;
    for (auto it = OpenDCs().begin(); it != OpenDCs().end();) {
        if (it->second.window == w.handle) {
            gdi::DeleteSurfaceDC(it->first);
            if (Window* top = FindWindowObject(it->second.topLevel))
                --top->openDCs;
            it = OpenDCs().erase(it);
        } else {
            ++it;
        }
    }
    DirtyTopLevels().erase(w.handle);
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

void PresentDirtyWindows() {
    if (DirtyTopLevels().empty())
        return;
    std::vector<HWND> dirty(DirtyTopLevels().begin(), DirtyTopLevels().end());
    DirtyTopLevels().clear();
    for (HWND h : dirty) {
        Window* top = FindWindowObject(h);
        if (top && top->canvas && IsTopLevel(*top) && (top->style & WS_VISIBLE))
            backend::Current().present(h, *top->canvas, top->rect, GetSysColor(COLOR_BACKGROUND));
    }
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

HDC GetDC(HWND hwnd) {
    if (hwnd == 0) {
        // The screen: measuring only.
        return win16::gdi::CreateSurfaceDC(SurfaceTarget{});
    }
    Window* w = FindWindowObject(hwnd);
    if (!w || w->parent == 0)
        return 0;
    return MakeDC(*w, ClientRectInCanvas(*w), ClientDrawingRegion(*w));
}

HDC GetWindowDC(HWND hwnd) {
    if (hwnd == 0)
        return GetDC(0);
    Window* w = FindWindowObject(hwnd);
    if (!w || w->parent == 0)
        return 0;
    Region region = VisiblePart(*w, WindowRectInCanvas(*w));
    if (w->style & WS_CLIPCHILDREN)
        SubtractChildren(*w, region);
    return MakeDC(*w, WindowRectInCanvas(*w), region);
}

int ReleaseDC(HWND hwnd, HDC dc) {
    if (hwnd == 0 || OpenDCs().find(dc) == OpenDCs().end()) {
        if (hwnd == 0 && win16::gdi::SurfaceWindow(dc) == 0) {
            win16::gdi::DeleteSurfaceDC(dc);
            return 1;
        }
        return 0;
    }
    CloseDC(dc);
    return 1;
}
