// Creating and destroying windows, their relations, texts, words and properties.
#include <strings.h>

#include <algorithm>
#include <cstring>

#include "backend/backend.h"
#include "kernel/handle_table.h"
#include "user/wm/focus.h"
#include "user/wm/nonclient.h"
#include "user/wm/nonclient_hooks.h"
#include "user/wm/paint.h"
#include "user/wm/send_message.h"
#include "user/wm/window_class.h"
#include "user/wm/window_dc.h"
#include "user/wm/window_object.h"
#include "user/wm/window_pos.h"
#include "user/wm/wm_state.h"

using namespace win16::user;

namespace {

constexpr int kDefaultStep = 24; // how far each new CW_USEDEFAULT window sits from the last

// x alone decides for both coordinates and width alone for both sizes, so a CW_USEDEFAULT in y or
// height by itself is left as it is. A child gets zeros. Top-level windows step diagonally and
// start over after eight: the first sits at 0, the second at 24, the eighth at 168, the ninth at 0
// again. On a 640x480 screen the default size is 480x360.
void ResolveDefaultPlacement(DWORD style, int& x, int& y, int& width, int& height) {
    if (style & WS_CHILD) {
        if (x == CW_USEDEFAULT)
            x = y = 0;
        if (width == CW_USEDEFAULT)
            width = height = 0;
        return;
    }
    static int step = 0;
    SIZE screen = win16::backend::Current().screenSize();
    if (x == CW_USEDEFAULT) {
        x = y = (step % 8) * kDefaultStep;
        // Windows with an explicit x do not use up a step.
        ++step;
    }
    if (width == CW_USEDEFAULT) {
        width = screen.cx * 3 / 4;
        height = screen.cy * 3 / 4;
    }
}

// A new top-level window comes to the front; a new child window goes below
// its siblings, so that the children's z-order is their creation order (the
// tab order of a dialog's controls).
void LinkIntoParent(Window& w, Window& parent) {
    if (w.style & WS_CHILD)
        parent.children.push_back(w.handle);
    else
        parent.children.insert(parent.children.begin(), w.handle);
    KeepTopmostInFront(parent);
}

// w.parent keeps its old value; a caller that moves the window elsewhere must set it, as SetParent
// does.
void UnlinkFromParent(Window& w) {
    if (Window* parent = FindWindowObject(w.parent)) {
        auto& list = parent->children;
        list.erase(std::remove(list.begin(), list.end(), w.handle), list.end());
    }
}

void NotifyParent(Window& w, UINT event) {
    if (!(w.style & WS_CHILD) || (w.exStyle & WS_EX_NOPARENTNOTIFY))
        return;
    // The child's handle is the low word and its id the high word.
    LPARAM arg = MAKELONG(w.handle, w.id);
    // The parent hears of it, and its parent in turn while the chain is of
    // child windows that want to hear.
    HWND at = w.parent;
    while (Window* p = FindWindowObject(at)) {
        // The desktop is the window whose parent is 0; the climb ends there without sending to it.
        if (p->parent == 0)
            break;
        // Read before the send, because the parent's procedure may destroy the parent and p with
        // it.
        bool passUp = (p->style & WS_CHILD) && !(p->exStyle & WS_EX_NOPARENTNOTIFY);
        HWND up = p->parent;
        SendMessage(at, WM_PARENTNOTIFY, static_cast<WPARAM>(event), arg);
        if (!passUp)
            break;
        at = up;
    }
}

// Top-level windows and children with a sizing frame get WM_GETMINMAXINFO ahead of WM_NCCREATE, so
// a procedure must cope with it as its very first message. The maximized size puts the frame just
// outside the screen: with a 640 pixel wide screen and a frame of 4, the window is 648 wide and
// starts at -4.
void SendInitialMinMax(Window& w) {
    if (w.style & WS_CHILD && !(w.style & WS_THICKFRAME))
        return;
    SIZE screen = win16::backend::Current().screenSize();
    MINMAXINFO info{};
    int fx = GetSystemMetrics(SM_CXFRAME), fy = GetSystemMetrics(SM_CYFRAME);
    info.ptMaxSize = {screen.cx + 2 * fx, screen.cy + 2 * fy};
    info.ptMaxPosition = {-fx, -fy};
    info.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    info.ptMaxTrackSize = {screen.cx + 2 * fx, screen.cy + 2 * fy};
    Send(w, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
}

void DestroyTree(HWND hwnd);

void DestroyOwnedWindows(HWND owner) {
    // Every handle is looked up again, since destroying one owned window also destroys those that
    // it owns, and they may come later in the list.
    for (HWND h : AllWindows()) {
        Window* w = FindWindowObject(h);
        if (w && w->owner == owner && IsTopLevel(*w) && !w->destroyed)
            DestroyWindow(h);
    }
}

// WM_DESTROY goes to the window first and then to its children as they are
// destroyed; WM_NCDESTROY comes last, after all children are gone.
void DestroyTree(HWND hwnd) {
    Window* w = FindWindowObject(hwnd);
    if (!w || w->destroyed)
        return;
    // Set before the first message, so that a procedure calling DestroyWindow on itself from
    // WM_DESTROY is turned away instead of starting a second teardown.
    w->destroyed = true;
    Send(*w, WM_DESTROY, 0, 0);
    w = FindWindowObject(hwnd);
    if (!w)
        return;
    // A copy, because each destroyed child removes itself from w->children during the loop.
    std::vector<HWND> children = w->children;
    for (HWND child : children)
        DestroyTree(child);
    w = FindWindowObject(hwnd);
    if (!w)
        return;
    Send(*w, WM_NCDESTROY, 0, 0);
    w = FindWindowObject(hwnd);
    if (!w)
        return;
    UnlinkFromParent(*w);
    ForgetWindow(*w);
    if (IsTopLevel(*w) && win16::backend::IsInstalled())
        win16::backend::Current().forgetWindow(hwnd);
    // Balances the increment in CreateWindowEx, which comes before any message, so windows whose
    // creation is refused are counted out here too.
    if (w->windowClass)
        --w->windowClass->windowCount;
    // A top-level window's menu goes with it.
    if (IsTopLevel(*w) && w->menu && Hooks().destroyMenu)
        Hooks().destroyMenu(w->menu);
    // The object outlives its handle: a procedure further up the call stack may belong to this
    // window, so the memory goes only when the send depth is back to 0.
    KeepAliveUntilSendsReturn(TakeWindowObject(hwnd));
}

// The caller checks the range. Copying the bytes allows odd offsets, which a cast to a WORD
// pointer would not.
WORD ReadWord(const std::vector<BYTE>& bytes, int at) {
    WORD v;
    std::memcpy(&v, bytes.data() + at, sizeof v);
    return v;
}

} // namespace

namespace win16::user {

LRESULT Send(Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessage(w.handle, message, wParam, lParam);
}

} // namespace win16::user

HWND CreateWindow(LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width, int height,
                  HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    return CreateWindowEx(0, className, title, style, x, y, width, height, parent, menu, instance,
                          param);
}

// The window gets its handle and its place in the parent's list before any message, so its
// procedure can already use hwnd. Then come WM_GETMINMAXINFO, WM_NCCREATE, WM_CREATE, the parent's
// notice, WM_SIZE and WM_MOVE, and showing last. Any of these may destroy the window, hence the
// fresh lookups in between; the result is then 0.
HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                    LPVOID param) {
    WindowClass* cls = FindWindowClass(className);
    if (!cls)
        return 0;
    Window& desktop = Desktop();
    Window* parentWindow = parent ? FindWindowObject(parent) : nullptr;
    if (parent && !parentWindow)
        return 0;
    if ((style & WS_CHILD) && !parentWindow)
        return 0;

    auto object = std::make_unique<Window>();
    Window& w = *object;
    w.windowClass = cls;
    // The window starts hidden and in its normal state; the caller's three bits are acted on at
    // the end, through the show calls.
    w.style = style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
    w.exStyle = exStyle;
    if (style & WS_CHILD) {
        w.parent = parent;
        // For a child window the menu argument carries its id.
        w.id = menu;
    } else {
        w.parent = desktop.handle;
        // Only top-level windows own others: given a dialog's button as parent, the dialog becomes
        // the owner.
        w.owner = parentWindow ? TopLevelOf(*parentWindow).handle : 0;
        // Without a menu of its own, a top-level window gets its class's menu.
        if (!menu && (cls->menuId || !cls->menuName.empty()) && Hooks().loadMenu)
            menu = Hooks().loadMenu(instance, cls->menuId ? MAKEINTRESOURCE(cls->menuId)
                                                          : cls->menuName.c_str());
        w.menu = menu;
        // Overlapped windows always have a caption and a border.
        if (!(style & WS_POPUP))
            w.style |= WS_CAPTION | WS_CLIPSIBLINGS;
    }
    w.instance = instance;
    w.proc = cls->proc;
    w.extra.assign(static_cast<std::size_t>(cls->windowExtraBytes), 0);
    ResolveDefaultPlacement(style, x, y, width, height);
    w.rect = RectInCoordinateRange(x, y, width, height);
    // Provisional: the real client area is computed once WM_NCCREATE has been accepted.
    w.client = w.rect;
    w.normalRect = w.rect;

    HWND hwnd = AddWindowObject(std::move(object));
    if (!hwnd)
        return 0;
    Window* made = FindWindowObject(hwnd);
    ++cls->windowCount;
    LinkIntoParent(*made, *FindWindowObject(made->parent));
    if (IsTopLevel(*made))
        SizeCanvas(*made);

    // Holds the resolved position and size, not CW_USEDEFAULT, but the caller's own style,
    // including the bits held back from w.style.
    CREATESTRUCT cs{};
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menu;
    cs.hwndParent = parent;
    cs.cx = width;
    cs.cy = height;
    cs.x = x;
    cs.y = y;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = title;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;

    SendInitialMinMax(*made);
    if (!IsWindow(hwnd))
        return 0;
    // A refusal goes straight to DestroyTree, so the parent hears nothing, though the window still
    // receives WM_DESTROY and WM_NCDESTROY.
    if (!SendMessage(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        DestroyTree(hwnd);
        return 0;
    }
    made = FindWindowObject(hwnd);
    if (!made)
        return 0;
    made->client = CalcClientRect(*made, made->rect);
    if (SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(hwnd);
        return 0;
    }
    made = FindWindowObject(hwnd);
    if (!made)
        return 0;
    made->created = true;
    NotifyParent(*made, WM_CREATE);
    made = FindWindowObject(hwnd);
    if (!made)
        return 0;
    // Copied, because the WM_SIZE procedure may destroy the window; WM_MOVE then still has its
    // numbers. A client area from (4, 42) to (644, 442) gives 640 and 400 for the size, 4 and 42
    // for the move.
    RECT c = made->client;
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED,
                MAKELONG(static_cast<WORD>(c.right - c.left), static_cast<WORD>(c.bottom - c.top)));
    SendMessage(hwnd, WM_MOVE, 0, MAKELONG(static_cast<WORD>(c.left), static_cast<WORD>(c.top)));
    if (!IsWindow(hwnd))
        return 0;
    // Minimizing wins when both bits are set. WS_MAXIMIZE shows the window even without
    // WS_VISIBLE.
    if (style & WS_MINIMIZE)
        ShowWindow(hwnd, (style & WS_VISIBLE) ? SW_SHOWMINIMIZED : SW_MINIMIZE);
    else if (style & WS_MAXIMIZE)
        ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    else if (style & WS_VISIBLE)
        ShowNewWindow(*FindWindowObject(hwnd));
    return IsWindow(hwnd) ? hwnd : 0;
}

// FALSE means that nothing was begun: no such window, the desktop, or a teardown already running.
// After that the answer is TRUE, even when a message handler finishes the job first, which each
// lookup checks for.
BOOL DestroyWindow(HWND hwnd) {
    Window* w = FindWindowObject(hwnd);
    if (!w || w->parent == 0 || w->destroyed)
        return FALSE;
    if (w->style & WS_VISIBLE)
        SetWindowPos(hwnd, 0, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    w = FindWindowObject(hwnd);
    if (!w)
        return TRUE;
    NotifyParent(*w, WM_DESTROY);
    if (!IsWindow(hwnd))
        return TRUE;
    // Owned windows go while their owner is still whole, before its own WM_DESTROY.
    DestroyOwnedWindows(hwnd);
    w = FindWindowObject(hwnd);
    if (!w)
        return TRUE;
    WindowGoingAway(*w);
    DestroyTree(hwnd);
    return TRUE;
}

// Moves only child windows; a newParent of 0 means the desktop. The rectangle is not converted
// here, and as it counts from the parent's client area, the child keeps its offset within the new
// parent. A visible child is hidden under the old parent and shown again under the new one.
HWND SetParent(HWND child, HWND newParent) {
    Window* w = FindWindowObject(child);
    Window* p = newParent ? FindWindowObject(newParent) : &Desktop();
    if (!w || !p || w->parent == 0 || !(w->style & WS_CHILD))
        return 0;
    HWND old = w->parent;
    bool shown = w->style & WS_VISIBLE;
    if (shown)
        ShowWindow(child, SW_HIDE);
    UnlinkFromParent(*w);
    w->parent = p->handle;
    LinkIntoParent(*w, *p);
    if (shown)
        ShowWindow(child, SW_SHOWNA);
    return old;
}

// Each child comes before its own descendants: A with a child A1, followed by B, gives A, A1, B.
static void CollectDescendants(const Window& w, std::vector<HWND>& out) {
    for (HWND child : w.children) {
        out.push_back(child);
        if (Window* c = FindWindowObject(child))
            CollectDescendants(*c, out);
    }
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam) {
    Window* w = FindWindowObject(parent);
    if (!w || !proc)
        return FALSE;
    // The list is complete before the first callback, which may create or destroy windows; those
    // gone by their turn are skipped.
    std::vector<HWND> all;
    CollectDescendants(*w, all);
    for (HWND h : all)
        if (IsWindow(h) && !proc(h, lParam))
            return FALSE;
    return TRUE;
}

BOOL SetWindowText(HWND hwnd, LPCSTR text) {
    if (!IsWindow(hwnd))
        return FALSE;
    return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) != 0;
}

int GetWindowText(HWND hwnd, LPSTR buffer, int size) {
    if (!buffer || size <= 0)
        return 0;
    // Leaves an empty string for a handle that is no window, or when the procedure writes nothing.
    buffer[0] = '\0';
    if (!IsWindow(hwnd))
        return 0;
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXT,
                                        static_cast<WPARAM>(std::min(size, 0xFFFF)),
                                        reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) {
    if (!IsWindow(hwnd))
        return 0;
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

// Indexes from 0 up are byte offsets into the extra bytes, and the whole word must fit: with 4
// extra bytes the last valid index is 2. Negative ones name fields of the window.
WORD GetWindowWord(HWND hwnd, int index) {
    Window* w = FindWindowObject(hwnd);
    if (!w)
        return 0;
    if (index >= 0)
        return index + 2 <= static_cast<int>(w->extra.size()) ? ReadWord(w->extra, index) : 0;
    switch (index) {
        case GWW_HINSTANCE:
            return w->instance;
        case GWW_HWNDPARENT:
            return GetParent(hwnd);
        case GWW_ID:
            // Children have an id and top-level windows a menu, both reached through GWW_ID.
            return (w->style & WS_CHILD) ? w->id : w->menu;
        default:
            return 0;
    }
}

// Returns the previous value. A 0 may also mean failure, in which case nothing was written.
WORD SetWindowWord(HWND hwnd, int index, WORD value) {
    Window* w = FindWindowObject(hwnd);
    if (!w)
        return 0;
    WORD old = GetWindowWord(hwnd, index);
    if (index >= 0) {
        if (index + 2 > static_cast<int>(w->extra.size()))
            return 0;
        std::memcpy(w->extra.data() + index, &value, sizeof value);
        return old;
    }
    switch (index) {
        case GWW_HINSTANCE:
            w->instance = value;
            break;
        case GWW_ID:
            if (w->style & WS_CHILD)
                w->id = value;
            else
                w->menu = value;
            break;
        case GWW_HWNDPARENT:
            if (w->style & WS_CHILD)
                SetParent(hwnd, value);
            else
                w->owner = value;
            break;
        default:
            return 0;
    }
    return old;
}

// Like GetWindowWord but four bytes wide, so with 8 extra bytes the last valid index is 4.
// Negative indexes not handled here fall through to the word version.
LONG_PTR GetWindowLong(HWND hwnd, int index) {
    Window* w = FindWindowObject(hwnd);
    if (!w)
        return 0;
    if (index >= 0) {
        if (index + 4 > static_cast<int>(w->extra.size()))
            return 0;
        LONG v;
        std::memcpy(&v, w->extra.data() + index, sizeof v);
        return v;
    }
    switch (index) {
        case GWL_WNDPROC:
            return reinterpret_cast<LONG_PTR>(w->proc);
        case GWL_STYLE:
            return static_cast<LONG>(w->style);
        case GWL_EXSTYLE:
            return static_cast<LONG>(w->exStyle);
        default:
            return GetWindowWord(hwnd, index);
    }
}

LONG_PTR SetWindowLong(HWND hwnd, int index, LONG_PTR value) {
    Window* w = FindWindowObject(hwnd);
    if (!w)
        return 0;
    LONG_PTR old = GetWindowLong(hwnd, index);
    if (index >= 0) {
        if (index + 4 > static_cast<int>(w->extra.size()))
            return 0;
        // Extra bytes hold 32 bits; the upper half of a wider LONG_PTR is dropped.
        LONG v = static_cast<LONG>(value);
        std::memcpy(w->extra.data() + index, &v, sizeof v);
        return old;
    }
    switch (index) {
        case GWL_WNDPROC:
            // A null procedure is refused and the present one stays. On success the old one is
            // returned, so that a subclassing caller can pass messages on to it.
            if (!value)
                return 0;
            w->proc = reinterpret_cast<WNDPROC>(value);
            break;
        case GWL_STYLE:
            // Just the bits change: nothing here recomputes the client area, repaints or reorders
            // the window.
            w->style = static_cast<DWORD>(value);
            break;
        case GWL_EXSTYLE:
            w->exStyle = static_cast<DWORD>(value);
            break;
        default:
            return SetWindowWord(hwnd, index, static_cast<WORD>(value));
    }
    return old;
}

// A property is named by an atom or by a string, and the two kinds don't match each other; strings
// compare without regard to case. The pointer is good only until the property list changes.
static WindowProperty* FindProperty(Window& w, LPCSTR name) {
    for (WindowProperty& p : w.properties) {
        if (IS_INTRESOURCE(name)
                ? (p.name.empty() && p.atom == LOWORD(reinterpret_cast<LPARAM>(name)))
                : (!p.name.empty() && strcasecmp(p.name.c_str(), name) == 0))
            return &p;
    }
    return nullptr;
}

BOOL SetProp(HWND hwnd, LPCSTR name, HANDLE data) {
    Window* w = FindWindowObject(hwnd);
    if (!w || !name || (IS_INTRESOURCE(name) && LOWORD(reinterpret_cast<LPARAM>(name)) == 0) ||
        (!IS_INTRESOURCE(name) && name[0] == '\0'))
        return FALSE;
    // An existing property is overwritten in place, so a name occurs once per window.
    if (WindowProperty* p = FindProperty(*w, name)) {
        p->data = data;
        return TRUE;
    }
    WindowProperty p;
    if (IS_INTRESOURCE(name))
        p.atom = LOWORD(reinterpret_cast<LPARAM>(name));
    else
        p.name = name;
    p.data = data;
    w->properties.push_back(std::move(p));
    return TRUE;
}

// A result of 0 can mean a missing property or a stored 0.
HANDLE GetProp(HWND hwnd, LPCSTR name) {
    Window* w = FindWindowObject(hwnd);
    if (!w || !name)
        return 0;
    WindowProperty* p = FindProperty(*w, name);
    return p ? p->data : 0;
}

HANDLE RemoveProp(HWND hwnd, LPCSTR name) {
    Window* w = FindWindowObject(hwnd);
    if (!w || !name)
        return 0;
    WindowProperty* p = FindProperty(*w, name);
    if (!p)
        return 0;
    HANDLE data = p->data;
    // The pointer's distance from the start of the vector is the index to erase. The data handle
    // itself is not freed but returned to the caller.
    w->properties.erase(w->properties.begin() + (p - w->properties.data()));
    return data;
}
