// Window classes: one program, so a class is found by its name alone (without
// regard to case, as the system does); the instance is recorded, not matched.
#include "user/wm/window_class.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "user/wm/window_object.h"
#include "user/wm/wm_state.h"

namespace win16::user {

// Keeps the table of registered window classes and answers the API calls that register, look up,
// read and change them. RegisterClass copies the caller's WNDCLASS into a new entry, which
// FindWindowClass later finds by name or atom. The calls that take a window handle go through that
// window's windowClass pointer instead, so a change made through one window shows in every window
// of the class. Entries are held by unique_ptr, so pointers to them stay good while the vector
// grows.
static std::vector<std::unique_ptr<WindowClass>>& Classes() {
    return Wm().classes;
}

WindowClass* FindWindowClass(LPCSTR name) {
    if (!name)
        return nullptr;
    for (auto& c : Classes()) {
        // A name whose pointer value fits in 16 bits is an atom, not an address, so it is compared
        // by number and must not reach strcasecmp.
        if (IS_INTRESOURCE(name) ? c->atom == LOWORD(reinterpret_cast<LPARAM>(name))
                                 : strcasecmp(c->name.c_str(), name) == 0)
            return c.get();
    }
    return nullptr;
}

} // namespace win16::user

using namespace win16::user;

static constexpr int kMaxExtraBytes = 256;

ATOM RegisterClass(const WNDCLASS* wc) {
    // The name must be a real string and not yet taken: after "EDIT", registering "Edit" returns
    // 0.
    if (!wc || !wc->lpfnWndProc || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName) ||
        FindWindowClass(wc->lpszClassName))
        return 0;
    // Each count may run from 0 to 256 inclusive; refusing negatives here keeps the cast to size_t
    // below from turning one into a huge size.
    if (wc->cbClsExtra < 0 || wc->cbWndExtra < 0 || wc->cbClsExtra > kMaxExtraBytes ||
        wc->cbWndExtra > kMaxExtraBytes)
        return 0;
    // Static, so numbering goes on from call to call: the first class gets 0xC000, the next
    // 0xC001. A refused registration has returned before this and uses no number.
    static ATOM nextAtom = 0xC000; // where the system's string atoms start
    auto c = std::make_unique<WindowClass>();
    c->name = wc->lpszClassName;
    c->style = wc->style;
    c->proc = wc->lpfnWndProc;
    c->classExtraBytes = wc->cbClsExtra;
    c->windowExtraBytes = wc->cbWndExtra;
    c->instance = wc->hInstance;
    c->icon = wc->hIcon;
    c->cursor = wc->hCursor;
    c->background = wc->hbrBackground;
    if (wc->lpszMenuName) {
        if (IS_INTRESOURCE(wc->lpszMenuName))
            c->menuId = LOWORD(reinterpret_cast<LPARAM>(wc->lpszMenuName));
        else
            c->menuName = wc->lpszMenuName;
    }
    // Zero-filled to exactly classExtraBytes, the bound that the class word and long calls check
    // before touching these bytes.
    c->extra.assign(static_cast<std::size_t>(wc->cbClsExtra), 0);
    c->atom = nextAtom++;
    // Read before the move below, which leaves c empty.
    ATOM atom = c->atom;
    Classes().push_back(std::move(c));
    return atom;
}

BOOL GetClassInfo(HINSTANCE, LPCSTR className, WNDCLASS* wc) {
    WindowClass* c = FindWindowClass(className);
    if (!c || !wc)
        return FALSE;
    wc->style = c->style;
    wc->lpfnWndProc = c->proc;
    wc->cbClsExtra = c->classExtraBytes;
    wc->cbWndExtra = c->windowExtraBytes;
    wc->hInstance = c->instance;
    wc->hIcon = c->icon;
    wc->hCursor = c->cursor;
    wc->hbrBackground = c->background;
    // A nonzero menuId wins over a menu name. The strings handed out here and below are the
    // class's own, not copies, so they last only as long as the class keeps them.
    wc->lpszMenuName = c->menuId ? MAKEINTRESOURCE(c->menuId)
                                 : (c->menuName.empty() ? nullptr : c->menuName.c_str());
    wc->lpszClassName = c->name.c_str();
    return TRUE;
}

int GetClassName(HWND hwnd, LPSTR buffer, int size) {
    Window* w = FindWindowObject(hwnd);
    if (!w || !w->windowClass || !buffer || size <= 0)
        return 0;
    // One byte is kept for the terminator: size 5 and the name "Button" give "Butt" and a return
    // of 4.
    std::size_t n = std::min(w->windowClass->name.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, w->windowClass->name.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

static WindowClass* ClassOf(HWND hwnd) {
    Window* w = FindWindowObject(hwnd);
    return w ? w->windowClass : nullptr;
}

LONG_PTR GetClassLong(HWND hwnd, int index) {
    WindowClass* c = ClassOf(hwnd);
    if (!c)
        return 0;
    switch (index) {
        case GCL_WNDPROC:
            return reinterpret_cast<LONG_PTR>(c->proc);
        case GCW_HBRBACKGROUND:
            return c->background;
        case GCW_HCURSOR:
            return c->cursor;
        case GCW_HICON:
            return c->icon;
        case GCW_HMODULE:
            return c->instance;
        case GCW_CBWNDEXTRA:
            return c->windowExtraBytes;
        case GCW_CBCLSEXTRA:
            return c->classExtraBytes;
        case GCW_STYLE:
            return c->style;
        default:
            // All four bytes must lie inside the extra bytes: with 6 of them, index 2 is good (2 +
            // 4 = 6) and index 3 yields 0. memcpy lets the index be unaligned.
            if (index >= 0 && index + 4 <= c->classExtraBytes) {
                LONG v;
                std::memcpy(&v, c->extra.data() + index, sizeof v);
                return v;
            }
            return 0;
    }
}

LONG_PTR SetClassLong(HWND hwnd, int index, LONG_PTR value) {
    WindowClass* c = ClassOf(hwnd);
    if (!c)
        return 0;
    // Taken before the switch overwrites the field, since the caller gets the previous value back.
    LONG_PTR old = GetClassLong(hwnd, index);
    // Handles and the style are stored as 16 bits, so 0x12345 becomes 0x2345; the window procedure
    // below uses the full value.
    WORD word = static_cast<WORD>(value);
    switch (index) {
        case GCL_WNDPROC:
            c->proc = reinterpret_cast<WNDPROC>(value);
            break;
        case GCW_HBRBACKGROUND:
            c->background = word;
            break;
        case GCW_HCURSOR:
            c->cursor = word;
            break;
        case GCW_HICON:
            c->icon = word;
            break;
        case GCW_STYLE:
            c->style = word;
            break;
        default:
            if (index >= 0 && index + 4 <= c->classExtraBytes) {
                LONG v = static_cast<LONG>(value);
                std::memcpy(c->extra.data() + index, &v, sizeof v);
            } else {
                // Nothing was stored. A stored value whose predecessor was 0 returns the same, so
                // 0 alone does not tell failure.
                return 0;
            }
    }
    return old;
}

WORD GetClassWord(HWND hwnd, int index) {
    WindowClass* c = ClassOf(hwnd);
    // Indexes from 0 up address the extra bytes and need only two of them, so the last word is
    // reachable where a long would not fit. Negative indexes name class fields and go on to
    // GetClassLong, which also answers 0 for a window without a class.
    if (c && index >= 0) {
        if (index + 2 > c->classExtraBytes)
            return 0;
        WORD v;
        std::memcpy(&v, c->extra.data() + index, sizeof v);
        return v;
    }
    return static_cast<WORD>(GetClassLong(hwnd, index));
}

WORD SetClassWord(HWND hwnd, int index, WORD value) {
    WindowClass* c = ClassOf(hwnd);
    if (c && index >= 0) {
        if (index + 2 > c->classExtraBytes)
            return 0;
        WORD old;
        std::memcpy(&old, c->extra.data() + index, sizeof old);
        std::memcpy(c->extra.data() + index, &value, sizeof value);
        return old;
    }
    return static_cast<WORD>(SetClassLong(hwnd, index, value));
}
