// Device contexts of windows and the canvases they draw on.
//
// A window draws straight into its top-level window's canvas, so what it may
// touch is worked out here: its rectangle cut by every ancestor's client
// area, less the siblings above it (WS_CLIPSIBLINGS) and its children
// (WS_CLIPCHILDREN). The standard controls' classes (CS_PARENTDC) draw with
// their parent's clipping instead, so lines drawn just outside such a control
// land on the dialog around it.
#include "user/wm/window_dc.h"

#include <algorithm>
#include <map>
#include <set>

#include "backend/backend.h"
#include "gdi/surface.h"
#include "user/wm/window_object.h"
#include "user/wm/wm_state.h"
#include "win16/gdi.h"

using namespace win16::user;
using win16::gdi::SurfaceTarget;

namespace {

std::map<HDC, OpenDC>& OpenDCs() {
    return Wm().openDCs;
}

std::set<HWND>& DirtyTopLevels() {
    return Wm().dirtyTopLevels;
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

} // namespace

namespace win16::user {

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
