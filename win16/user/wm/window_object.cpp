#include "user/wm/window_object.h"

#include "backend/backend.h"
#include "kernel/handle_table.h"

namespace win16::user {

namespace {

HandleTable<Window>& Table() {
    static HandleTable<Window> table;
    return table;
}

HWND& DesktopHandle() {
    static HWND handle = 0;
    return handle;
}

} // namespace

Window* FindWindowObject(HWND hwnd) {
    Window* w = Table().find(hwnd);
    return w;
}

Window& Desktop() {
    HWND& handle = DesktopHandle();
    if (Window* w = FindWindowObject(handle))
        return *w;
    auto desktop = std::make_unique<Window>();
    SIZE screen = backend::Current().screenSize();
    desktop->rect = desktop->client = RECT{0, 0, screen.cx, screen.cy};
    desktop->style = WS_VISIBLE | WS_CLIPCHILDREN;
    desktop->created = true;
    handle = AddWindowObject(std::move(desktop));
    return *FindWindowObject(handle);
}

HWND AddWindowObject(std::unique_ptr<Window> w) {
    Window* raw = w.get();
    HWND handle = Table().add(std::move(w));
    raw->handle = handle;
    return handle;
}

std::unique_ptr<Window> TakeWindowObject(HWND hwnd) {
    return Table().remove(hwnd);
}

std::vector<HWND> AllWindows() {
    std::vector<HWND> handles;
    Table().forEach([&](HANDLE h, const Window&) { handles.push_back(h); });
    return handles;
}

void ResetWindowManager() {
    for (HWND h : AllWindows())
        Table().remove(h);
    DesktopHandle() = 0;
}

bool IsTopLevel(const Window& w) {
    return w.parent != 0 && w.parent == Desktop().handle;
}

Window& TopLevelOf(Window& w) {
    Window* at = &w;
    while (at->parent != 0 && !IsTopLevel(*at)) {
        Window* up = FindWindowObject(at->parent);
        if (!up)
            break;
        at = up;
    }
    return *at;
}

bool IsShown(const Window& w) {
    for (const Window* at = &w; at; at = FindWindowObject(at->parent))
        if (!(at->style & WS_VISIBLE))
            return false;
    return true;
}

bool IsDrawing(const Window& w) {
    for (const Window* at = &w; at; at = FindWindowObject(at->parent))
        if (!(at->style & WS_VISIBLE) || !at->redraw)
            return false;
    return true;
}

// The screen position of the parent-client origin that w's rectangles are in.
static POINT ParentClientOrigin(const Window& w) {
    const Window* parent = FindWindowObject(w.parent);
    if (!parent || parent->parent == 0)
        return POINT{0, 0};
    return ClientOriginOnScreen(*parent);
}

POINT ClientOriginOnScreen(const Window& w) {
    if (w.parent == 0)
        return POINT{0, 0};
    POINT base = ParentClientOrigin(w);
    return POINT{base.x + w.client.left, base.y + w.client.top};
}

RECT WindowRectOnScreen(const Window& w) {
    POINT base = ParentClientOrigin(w);
    return OffsetRectBy(w.rect, base.x, base.y);
}

RECT ClientRectOnScreen(const Window& w) {
    POINT base = ParentClientOrigin(w);
    return OffsetRectBy(w.client, base.x, base.y);
}

POINT CanvasOffset(const Window& w) {
    Window& top = TopLevelOf(const_cast<Window&>(w));
    POINT base = ParentClientOrigin(w);
    return POINT{base.x - top.rect.left, base.y - top.rect.top};
}

RECT WindowRectInCanvas(const Window& w) {
    POINT o = CanvasOffset(w);
    return OffsetRectBy(w.rect, o.x, o.y);
}

RECT ClientRectInCanvas(const Window& w) {
    POINT o = CanvasOffset(w);
    return OffsetRectBy(w.client, o.x, o.y);
}

} // namespace win16::user
