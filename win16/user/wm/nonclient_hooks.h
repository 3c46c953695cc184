// Where the menus and the window scroll bars plug into the window manager:
// the frame that it draws and the menus of its windows. Each hook is
// optional; an unset hook means "none": no menu bar, no scroll bars, no
// system menu popup, no class menu. StartUser sets them.
#pragma once

#include "win16/window.h"

namespace win16::user {

struct NonClientHooks {
    // The height of the window's menu bar for a frame `width` pixels wide,
    // 0 for none. Asked only for top-level windows that have a menu.
    int (*menuBarHeight)(HWND hwnd, int width) = nullptr;
    // Paints the menu bar; `bar` is in window coordinates of the window DC.
    void (*paintMenuBar)(HWND hwnd, HDC windowDC, const RECT& bar) = nullptr;
    // WM_SYSCOMMAND SC_MOUSEMENU (a click on the menu bar or the system-menu
    // box, at `screen`) and SC_KEYMENU (Alt or Alt+character `key`).
    void (*mouseMenu)(HWND hwnd, int hitTest, POINT screen) = nullptr;
    void (*keyMenu)(HWND hwnd, int key) = nullptr;
    // While a menu is open, every input message goes to it first; true when
    // the menu used it up.
    bool (*menuInput)(MSG* msg) = nullptr;
    // A new top-level window without a menu of its own gets its class's
    // menu, and a top-level window's menu goes with it.
    HMENU (*loadMenu)(HINSTANCE instance, LPCSTR name) = nullptr;
    BOOL (*destroyMenu)(HMENU menu) = nullptr;
    // Closes every open menu without a command (the program lost the focus).
    void (*cancelMenus)() = nullptr;

    // The window scroll bars of WS_VSCROLL / WS_HSCROLL: painting them in
    // their rectangles (window coordinates), and a press on one.
    void (*paintScrollBars)(HWND hwnd, HDC windowDC, const RECT* vertical,
                            const RECT* horizontal) = nullptr;
    void (*trackScrollBar)(HWND hwnd, int hitTest, POINT screen) = nullptr;
};

NonClientHooks& Hooks();

// The window scroll bars' rectangles in window coordinates; false when the
// window has none of that kind.
bool VerticalScrollBarRect(HWND hwnd, RECT* rect);
bool HorizontalScrollBarRect(HWND hwnd, RECT* rect);
// The values of a window's own scroll bar (SB_HORZ, SB_VERT): minimum,
// maximum and position. They live with the window, so they go when it goes;
// null when there is no such window.
int* ScrollBarValues(HWND hwnd, int bar);
// The menu bar's rectangle in window coordinates; false when there is none.
bool MenuBarRect(HWND hwnd, RECT* rect);

} // namespace win16::user
