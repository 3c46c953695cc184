// What the menu objects, the menu bar, the popup windows and the tracking of
// an open menu tell each other.
#pragma once

#include <string>

#include "user/menus/menu_object.h"
#include "win16/window.h"

namespace win16::user {

// menu_tracking.cpp: a menu's items changed or it is gone.
void MenuContentsChanged(HMENU menu);
void MenuDestroyed(HMENU menu);

// Plugs the menu bar and the opening of menus by mouse and keys into the
// frame that the window manager draws.
void InstallMenuHooks();

// The item that the open menu highlights on this window's bar, or -1.
int HighlightedBarItem(HWND hwnd);
// Closes every open menu without a command.
void CloseMenus();

// menu_bar.cpp: the bar's layout, in coordinates of the bar's own rectangle.
int MenuBarHeight(HWND hwnd, int windowWidth);
void PaintMenuBar(HWND hwnd, HDC windowDC, const RECT& bar);
// The bar's rectangle on the screen; false when the window shows none.
bool MenuBarOnScreen(HWND hwnd, RECT* rect);
// The bar item at a screen point, or -1.
int BarItemAt(HWND hwnd, POINT screen);
// The screen rectangle of a bar item.
RECT BarItemOnScreen(HWND hwnd, int index);
// The restore box that a maximized MDI child puts at the bar's right end.
bool BarRestoreBoxOnScreen(HWND hwnd, RECT* rect);

// popup_menu.cpp: a popup menu shown in its own top-level window.
// The popup window is owned by `owner`'s top-level window and goes with it.
HWND ShowPopupWindow(HMENU menu, POINT at, int avoidLeft, HWND owner);
void HidePopupWindow(HWND popup);
HMENU PopupWindowMenu(HWND popup);
// The item of the popup under a screen point, or -1.
int PopupItemAt(HWND popup, POINT screen);
RECT PopupItemOnScreen(HWND popup, int index);
void RepaintPopup(HWND popup);
void RelayoutPopup(HWND popup);
int HighlightedPopupItem(HWND popup);
void SetPopupHighlight(HWND popup, int index);

// The system font's measures that menus use.
SIZE MenuTextExtent(const std::string& label);

// system_menu.cpp
// The system menu's items made fit for the window's state before it opens.
void PrepareSystemMenu(HWND hwnd, HMENU menu);
// The window whose system menu this is, or 0.
HWND SystemMenuOwner(HMENU menu);
// Draws the system-menu box's bar, centred in `box`.
void DrawSystemBoxGlyph(HDC dc, const RECT& box);
void DrawRestoreBox(HDC dc, const RECT& box);

} // namespace win16::user
