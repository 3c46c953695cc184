/*
 * Holds the window objects behind their handles and works out their family, stacking, visibility
 * and position. Windows refer to each other by handle, so each step up or down the tree is a fresh
 * lookup, and the walks stop at or pass over a handle that finds nothing. The desktop is the root,
 * with parent 0, and its children are the top-level windows. A window's rect and client are
 * relative to its parent's client origin; the screen and canvas helpers add up the origins above
 * it. A children list runs from the front window to the back one, which stacking and hit testing
 * both rely on.
 */
#include "user/wm/window_object.h"

#include <algorithm>
#include <utility>

#include "backend/backend.h"
#include "user/wm/nonclient_hooks.h"
#include "user/wm/wm_state.h"
#include "win16/controls.h"

namespace win16::user {

Window* FindWindowObject(HWND hwnd) {
    Window* w = Wm().windows.find(hwnd);
    return w;
}

Window& Desktop() {
    // A reference into the shared state, so the assignment further down is what makes later calls
    // find this desktop instead of creating another.
    HWND& handle = Wm().desktop;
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
    // Kept because the move below empties w; it may be followed only when add returned a handle.
    Window* raw = w.get();
    HWND handle = Wm().windows.add(std::move(w));
    // With every handle taken the table has let the window go.
    if (handle != 0)
        raw->handle = handle;
    return handle;
}

std::unique_ptr<Window> TakeWindowObject(HWND hwnd) {
    // Ownership passes to the caller. The parent's children list is not touched here.
    return Wm().windows.remove(hwnd);
}

std::vector<HWND> AllWindows() {
    // A copy of the handles, so a caller may add or remove windows while going through it, but
    // should look each one up again.
    std::vector<HWND> handles;
    Wm().windows.forEach([&](HANDLE h, const Window&) { handles.push_back(h); });
    return handles;
}

bool IsTopLevel(const Window& w) {
    // The first test answers for the desktop itself without calling Desktop(), which may have to
    // create it.
    return w.parent != 0 && w.parent == Desktop().handle;
}

Window& TopLevelOf(Window& w) {
    Window* at = &w;
    // For a button in a group box in a dialog this climbs to the dialog. A top-level window or the
    // desktop yields itself, and a lost parent ends the climb at the last window reached.
    while (at->parent != 0 && !IsTopLevel(*at)) {
        Window* up = FindWindowObject(at->parent);
        if (!up)
            break;
        at = up;
    }
    return *at;
}

bool IsShown(const Window& w) {
    // The walk includes the desktop, which is why Desktop() creates it with WS_VISIBLE.
    for (const Window* at = &w; at; at = FindWindowObject(at->parent))
        if (!(at->style & WS_VISIBLE))
            return false;
    return true;
}

// A minimized window shows only its icon: its children are not drawn.
bool IsDrawing(const Window& w) {
    // The window's own WS_MINIMIZE is exempt so that its icon can still be drawn; only a minimized
    // ancestor counts. A cleared redraw flag silences the window and everything below it.
    for (const Window* at = &w; at; at = FindWindowObject(at->parent))
        if (!(at->style & WS_VISIBLE) || !at->redraw || (at != &w && (at->style & WS_MINIMIZE)))
            return false;
    return true;
}

// The screen position of the parent-client origin that w's rectangles are in.
static POINT ParentClientOrigin(const Window& w) {
    const Window* parent = FindWindowObject(w.parent);
    // A top-level window's rectangles are already in screen coordinates. This also ends the
    // recursion between this function and ClientOriginOnScreen.
    if (!parent || parent->parent == 0)
        return POINT{0, 0};
    return ClientOriginOnScreen(*parent);
}

POINT ClientOriginOnScreen(const Window& w) {
    if (w.parent == 0)
        return POINT{0, 0};
    POINT base = ParentClientOrigin(w);
    // With a top-level client area at (104, 120), a child whose client starts at (10, 20) has its
    // origin at (114, 140).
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
    // The cast only satisfies TopLevelOf's signature; nothing is written through it.
    Window& top = TopLevelOf(const_cast<Window&>(w));
    POINT base = ParentClientOrigin(w);
    // The canvas starts at the corner of the top-level window's frame. With that window at (100,
    // 100) and its client at (104, 120), a direct child gets the offset (4, 20), and the window
    // itself gets (-100, -100), which brings its own rect to (0, 0).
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

int* ScrollBarValues(HWND hwnd, int bar) {
    Window* w = FindWindowObject(hwnd);
    // Any bar other than SB_VERT selects the first entry.
    return w ? w->scrollBars[bar == SB_VERT ? 1 : 0] : nullptr;
}

// Stacking: the order of a parent's children.
void Restack(Window& w, HWND insertAfter) {
    Window* parent = FindWindowObject(w.parent);
    if (!parent)
        return;
    auto& list = parent->children;
    // Removed first, so the handle is never listed twice and the search below cannot find w
    // itself.
    list.erase(std::remove(list.begin(), list.end(), w.handle), list.end());
    if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST) {
        list.insert(list.begin(), w.handle);
    } else if (insertAfter == HWND_BOTTOM || insertAfter == HWND_NOTOPMOST) {
        list.push_back(w.handle);
    } else {
        auto at = std::find(list.begin(), list.end(), insertAfter);
        // Moving A behind C in A, B, C gives B, C, A. An insertAfter that is not a sibling puts w
        // in front.
        list.insert(at == list.end() ? list.begin() : at + 1, w.handle);
    }
    // Must come last: a plain window just put in front still has to end up behind the topmost
    // ones.
    KeepTopmostInFront(*parent);
}

void KeepTopmostInFront(Window& parent) {
    if (parent.parent != 0)
        return; // only top-level windows are topmost
    // Stable, so each group keeps its own order: with B and D topmost, A, B, C, D becomes B, D, A,
    // C.
    std::stable_partition(parent.children.begin(), parent.children.end(), [](HWND h) {
        const Window* w = FindWindowObject(h);
        return w && (w->exStyle & WS_EX_TOPMOST);
    });
}

bool IsFirstAmongSiblings(const Window& w) {
    const Window* parent = FindWindowObject(w.parent);
    return parent && !parent->children.empty() && parent->children.front() == w.handle;
}

void NoteLayoutChanged() {
    Wm().layoutChanged = true;
}

bool TakeLayoutChange() {
    // Reading clears the flag, so several changes noted since the last call are reported once.
    return std::exchange(Wm().layoutChanged, false);
}

} // namespace win16::user

// The API's queries of the windows' family, stacking, state and position.
using namespace win16::user;

BOOL IsWindow(HWND hwnd) {
    Window* w = FindWindowObject(hwnd);
    // The desktop has an object but parent 0, so it does not count as a window here.
    return w != nullptr && w->parent != 0;
}

BOOL IsChild(HWND parent, HWND hwnd) {
    Window* w = FindWindowObject(hwnd);
    // Only WS_CHILD links are followed: the walk ends at the first window without that style, so
    // neither owners nor the desktop above a top-level window match. A window is not its own
    // child.
    while (w && (w->style & WS_CHILD)) {
        if (w->parent == parent)
            return TRUE;
        w = FindWindowObject(w->parent);
    }
    return FALSE;
}

HWND GetDesktopWindow() {
    return Desktop().handle;
}

HWND GetParent(HWND hwnd) {
    Window* w = FindWindowObject(hwnd);
    if (!w || w->parent == 0)
        return 0;
    // A window without WS_CHILD reports its owner, not the desktop that is its parent in the tree.
    return (w->style & WS_CHILD) ? w->parent : w->owner;
}

HWND GetWindow(HWND hwnd, UINT relation) {
    Window* w = FindWindowObject(hwnd);
    if (!w)
        return 0;
    // This and the owner are answered before the sibling search, as they need no parent and so
    // work for the desktop too.
    if (relation == GW_CHILD)
        return w->children.empty() ? 0 : w->children.front();
    if (relation == GW_OWNER)
        return w->owner; // child windows have none, except the titles of MDI icons
    Window* parent = FindWindowObject(w->parent);
    if (!parent)
        return 0;
    const auto& list = parent->children;
    auto at = std::find(list.begin(), list.end(), hwnd);
    if (at == list.end())
        return 0;
    switch (relation) {
        case GW_HWNDFIRST:
            return list.front();
        case GW_HWNDLAST:
            return list.back();
        case GW_HWNDNEXT:
            // Next means further back in the stacking, previous further forward; either end gives
            // 0 and does not wrap around.
            return (at + 1 == list.end()) ? 0 : *(at + 1);
        case GW_HWNDPREV:
            return (at == list.begin()) ? 0 : *(at - 1);
        default:
            return 0;
    }
}

BOOL IsWindowVisible(HWND hwnd) {
    Window* w = FindWindowObject(hwnd);
    return w && w->parent != 0 && IsShown(*w);
}

BOOL IsIconic(HWND hwnd) {
    Window* w = FindWindowObject(hwnd);
    return w && (w->style & WS_MINIMIZE);
}

BOOL IsZoomed(HWND hwnd) {
    Window* w = FindWindowObject(hwnd);
    return w && (w->style & WS_MAXIMIZE);
}

BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = FindWindowObject(hwnd);
    // Looks at the window's own style only; a disabled parent makes no difference.
    return w && !(w->style & WS_DISABLED);
}

void GetWindowRect(HWND hwnd, LPRECT rect) {
    Window* w = FindWindowObject(hwnd);
    if (!rect)
        return;
    *rect = w ? WindowRectOnScreen(*w) : RECT{0, 0, 0, 0};
}

void GetClientRect(HWND hwnd, LPRECT rect) {
    Window* w = FindWindowObject(hwnd);
    if (!rect)
        return;
    *rect = w ? RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top}
              : RECT{0, 0, 0, 0};
}

void ClientToScreen(HWND hwnd, LPPOINT point) {
    Window* w = FindWindowObject(hwnd);
    if (!w || !point)
        return;
    POINT o = ClientOriginOnScreen(*w);
    point->x += o.x;
    point->y += o.y;
}

void ScreenToClient(HWND hwnd, LPPOINT point) {
    Window* w = FindWindowObject(hwnd);
    if (!w || !point)
        return;
    POINT o = ClientOriginOnScreen(*w);
    point->x -= o.x;
    point->y -= o.y;
}

void MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    // An origin left at (0, 0), for handle 0 or one that is not found, stands for the screen. With
    // a = (100, 50) and b = (30, 20), the point (5, 5) becomes (75, 35).
    POINT a{0, 0}, b{0, 0};
    if (Window* w = from ? FindWindowObject(from) : nullptr)
        a = ClientOriginOnScreen(*w);
    if (Window* w = to ? FindWindowObject(to) : nullptr)
        b = ClientOriginOnScreen(*w);
    for (UINT i = 0; points && i < count; ++i) {
        points[i].x += a.x - b.x;
        points[i].y += a.y - b.y;
    }
}

static bool Contains(const Window& w, POINT screen) {
    // Tests the whole window, frame included, not just the client area.
    return RectContains(WindowRectOnScreen(w), screen);
}

HWND WindowFromPoint(POINT pt) {
    HWND found = 0;
    // Front to back, so the first hit is the window seen at the point. A disabled top-level window
    // is still found, unlike a disabled child below.
    for (HWND h : Desktop().children) {
        Window* w = FindWindowObject(h);
        if (w && (w->style & WS_VISIBLE) && Contains(*w, pt)) {
            found = h;
            break;
        }
    }
    // Descend through shown, enabled children under the point.
    // A minimized window's children are not shown: the icon takes the point.
    for (Window* w = FindWindowObject(found); w;) {
        // A point on the frame belongs to w itself, as children lie within the client area.
        if (!RectContains(ClientRectOnScreen(*w), pt) || (w->style & WS_MINIMIZE))
            break;
        Window* next = nullptr;
        for (HWND h : w->children) {
            Window* c = FindWindowObject(h);
            // A hidden or disabled child is passed over, so the point goes to a sibling behind it
            // or stays with the parent.
            if (c && (c->style & WS_VISIBLE) && !(c->style & WS_DISABLED) && Contains(*c, pt)) {
                next = c;
                break;
            }
        }
        if (!next)
            break;
        found = next->handle;
        w = next;
    }
    return found;
}

// GetWindowWord(GWW_ID): a child's id; a top-level window's menu.
int GetDlgCtrlID(HWND control) {
    Window* w = FindWindowObject(control);
    if (!w)
        return 0;
    return (w->style & WS_CHILD) ? w->id : w->menu;
}
