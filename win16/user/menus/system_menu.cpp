// System menus: one per window that asks for it, made from the standard
// items (Restore, Move, Size, Minimize, Maximize, Close; a document window
// of an MDI client closes with Ctrl+F4 and has Next).
#include <cstring>
#include <map>

#include "user/menus/menu_window.h"
#include "user/menus/menus_state.h"
#include "win16/gdi.h"

namespace win16::user {
namespace {

std::map<HWND, HMENU>& SystemMenus() {
    return Menus().systemMenus;
}

// Menus of windows that are gone are let go when the next one is made.
void ForgetGoneWindows() {
    auto& menus = SystemMenus();
    for (auto it = menus.begin(); it != menus.end();) {
        // Either half of a pair may go first: the window, or the menu if something else destroyed
        // it. erase returns the next entry, which keeps the loop's iterator valid.
        if (!IsWindow(it->first) || !IsMenu(it->second)) {
            DestroyMenu(it->second);
            it = menus.erase(it);
        } else {
            ++it;
        }
    }
}

bool IsMdiChild(HWND hwnd) {
    char name[16] = {};
    // For a window without WS_CHILD, GetParent can return its owner, so the style is tested first.
    const HWND parent = (GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD) ? GetParent(hwnd) : HWND{0};
    // A class name too long for the buffer is cut to 15 characters and cannot equal the nine of
    // MDICLIENT.
    return parent && GetClassName(parent, name, sizeof name) > 0 &&
           std::strcmp(name, "MDICLIENT") == 0;
}

HMENU MakeSystemMenu(HWND hwnd) {
    const HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, SC_RESTORE, "&Restore");
    AppendMenu(menu, MF_STRING, SC_MOVE, "&Move");
    AppendMenu(menu, MF_STRING, SC_SIZE, "&Size");
    AppendMenu(menu, MF_STRING, SC_MINIMIZE, "Mi&nimize");
    AppendMenu(menu, MF_STRING, SC_MAXIMIZE, "Ma&ximize");
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    if (IsMdiChild(hwnd)) {
        AppendMenu(menu, MF_STRING, SC_CLOSE, "&Close\tCtrl+F4");
        AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenu(menu, MF_STRING, SC_NEXTWINDOW, "Nex&t\tCtrl+F6");
    } else {
        AppendMenu(menu, MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
    }
    // This link back lets SystemMenuOwner answer from the menu alone, without searching the map.
    FindMenu(menu)->systemOwner = hwnd;
    return menu;
}

void Enable(HMENU menu, UINT command, bool enabled) {
    EnableMenuItem(menu, command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

} // namespace

// The states are worked out afresh from the window's style. A maximized window with a sizing frame
// and both boxes gets Restore and Minimize enabled, and Move, Size and Maximize grey; a minimized
// one gets Restore, Move and Maximize. Close is left as it is.
void PrepareSystemMenu(HWND hwnd, HMENU menu) {
    const DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    const bool minimized = style & WS_MINIMIZE;
    const bool maximized = style & WS_MAXIMIZE;
    Enable(menu, SC_RESTORE, minimized || maximized);
    Enable(menu, SC_MOVE, !maximized);
    Enable(menu, SC_SIZE, !minimized && !maximized && (style & WS_THICKFRAME));
    Enable(menu, SC_MINIMIZE, !minimized && (style & WS_MINIMIZEBOX));
    Enable(menu, SC_MAXIMIZE, !maximized && (style & WS_MAXIMIZEBOX));
}

HWND SystemMenuOwner(HMENU handle) {
    const Menu* menu = FindMenu(handle);
    return menu ? menu->systemOwner : HWND{0};
}

} // namespace win16::user

using namespace win16::user;

HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
    if (!IsWindow(hwnd) || !(GetWindowLong(hwnd, GWL_STYLE) & WS_SYSMENU))
        return 0;
    auto& menus = SystemMenus();
    auto it = menus.find(hwnd);
    // The stored handle may be of a menu destroyed elsewhere; dropping it here makes the code
    // below build a new one.
    if (it != menus.end() && !IsMenu(it->second)) {
        menus.erase(it);
        it = menus.end();
    }
    // Reverting only discards the window's copy and returns 0; the next call without revert builds
    // the standard menu again.
    if (revert) {
        if (it != menus.end()) {
            DestroyMenu(it->second);
            menus.erase(it);
        }
        return 0;
    }
    if (it != menus.end())
        return it->second;
    // Clearing out here, just before the map grows, keeps entries of dead windows from piling up.
    ForgetGoneWindows();
    const HMENU made = MakeSystemMenu(hwnd);
    menus[hwnd] = made;
    return made;
}
