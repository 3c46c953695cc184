// The menus' whole state: every menu, the open popups' windows, the system
// menus of windows and the menu being tracked. Each file works on its part.
#pragma once

#include <map>
#include <vector>

#include "kernel/handle_table.h"
#include "user/menus/menu_object.h"
#include "win16/window.h"

namespace win16::user {

// popup_menu.cpp: what a popup window shows.
struct PopupState {
    HMENU menu = 0;
    int highlighted = -1;
    int shortcutColumn = 0; // where shortcut texts start, in client coordinates
};

// menu_tracking.cpp: the open menu.
struct OpenPopup {
    HMENU menu = 0;
    HWND window = 0;
};

struct MenuTracking {
    bool active = false;
    HWND owner = 0; // the window that is told (WM_INITMENU, WM_MENUSELECT, WM_COMMAND)
    bool onBar = false;
    int barItem = -1;
    std::vector<OpenPopup> popups; // the first hangs from the bar item, or stands alone
    HWND previousCapture = 0;
    HWND capture = 0;     // the window that holds the mouse for the menu
    int swallowKeyUp = 0; // the Alt or F10 that closed the menu must not reopen it when let go
    // A system menu opened by a press on its box: a second press there soon
    // after is a double click, which closes the window.
    RECT systemBox{0, 0, 0, 0};
    HWND systemWindow = 0;
    DWORD openedAt = 0;
};

struct MenusState {
    HandleTable<Menu> menus; // menu.cpp
    std::map<HWND, PopupState> popups;
    std::map<HWND, HMENU> systemMenus; // system_menu.cpp: each window's own copy
    MenuTracking tracking;
};

MenusState& Menus();
// No menu, none open.
void ResetMenus();

} // namespace win16::user
