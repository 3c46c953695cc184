// Menus: menu bars, popup menus, system menus.
#pragma once

#include "win16/types.h"

// Item flags (AppendMenu, InsertMenu, ModifyMenu, the template) and the
// results of GetMenuState.
constexpr UINT MF_INSERT = 0x0000;
constexpr UINT MF_CHANGE = 0x0080;
constexpr UINT MF_APPEND = 0x0100;
constexpr UINT MF_DELETE = 0x0200;
constexpr UINT MF_REMOVE = 0x1000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_USECHECKBITMAPS = 0x0200;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_BITMAP = 0x0004;
constexpr UINT MF_OWNERDRAW = 0x0100;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_MENUBARBREAK = 0x0020;
constexpr UINT MF_MENUBREAK = 0x0040;
constexpr UINT MF_UNHILITE = 0x0000;
constexpr UINT MF_HILITE = 0x0080;
constexpr UINT MF_SYSMENU = 0x2000;
constexpr UINT MF_HELP = 0x4000;
constexpr UINT MF_MOUSESELECT = 0x8000;
// In a menu template: the last item of its level.
constexpr UINT MF_END = 0x0080;

// The menu of a template (RT_MENU resource: a version word, an offset word,
// then the items), or 0 when there is none or it is malformed.
HMENU LoadMenu(HINSTANCE instance, LPCSTR name);
HMENU CreateMenu();
HMENU CreatePopupMenu();
// Destroys the menu and every popup it holds.
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);

HMENU GetMenu(HWND hwnd);
// Puts the menu on the window's bar (0 removes it) and recomputes the frame.
BOOL SetMenu(HWND hwnd, HMENU menu);
// Repaints the window's menu bar.
void DrawMenuBar(HWND hwnd);
// The window's system menu; with revert TRUE the standard one is restored
// and 0 returned.
HMENU GetSystemMenu(HWND hwnd, BOOL revert);

HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);
// The command of the item at the position; 0xFFFF for a popup or none.
UINT GetMenuItemID(HMENU menu, int position);
// The item's MF_ flags; for a popup its item count in the high byte; -1
// (0xFFFF) when there is no such item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags);

// Both return the item's previous state (MF_CHECKED / MF_GRAYED |
// MF_DISABLED), or -1 when there is no such item. By command, the popups
// are searched too.
int CheckMenuItem(HMENU menu, UINT item, UINT check);
int EnableMenuItem(HMENU menu, UINT item, UINT enable);

// For MF_POPUP the id is the popup's handle; the text is ignored for
// MF_SEPARATOR.
BOOL AppendMenu(HMENU menu, UINT flags, UINT id, LPCSTR text);
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT id, LPCSTR text);
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT id, LPCSTR text);
// RemoveMenu leaves a removed popup alive.
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
