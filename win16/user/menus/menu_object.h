// The layer's record of a menu: its items in order. Menu bars, popups and
// system menus are all kept here; menu_bar.cpp, popup_menu.cpp and
// system_menu.cpp lay them out and draw them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "win16/menu.h"
#include "win16/types.h"

namespace win16::user {

struct MenuItem {
    UINT flags = 0; // MF_ flags as stored: check, gray, separator, popup, breaks
    UINT id = 0;    // the command; for a popup item the popup's handle
    std::string text;
    RECT rect{0, 0, 0, 0}; // the last layout, in the bar's or popup's own coordinates

    bool isSeparator() const { return (flags & MF_SEPARATOR) != 0; }
    bool isPopup() const { return (flags & MF_POPUP) != 0; }
    bool isGrayed() const { return (flags & (MF_GRAYED | MF_DISABLED)) != 0; }
    HMENU popup() const { return isPopup() ? static_cast<HMENU>(id) : HMENU{0}; }
};

struct Menu {
    std::vector<MenuItem> items;
    bool isPopup = false;
    // A system menu knows its window, which receives its WM_SYSCOMMANDs.
    HWND systemOwner = 0;
    // A frame's bar while an MDI child is maximized in it: item 0 is that
    // child's system menu and the child's restore box sits at the right end.
    HWND maximizedChild = 0;
};

Menu* FindMenu(HMENU menu);
// The item at a position, or the item with that command anywhere in the
// menu and its popups; `owner` receives the menu that holds it.
MenuItem* FindMenuItem(HMENU menu, UINT item, UINT flags, HMENU* owner = nullptr);

// Parses a menu template of `size` bytes; 0 when it is malformed.
HMENU ParseMenuTemplate(const BYTE* bytes, std::size_t size);

// The item's text with the mnemonic marks removed, and the text after a tab
// (the shortcut column of a popup).
std::string MenuLabel(const std::string& text);
std::string MenuShortcut(const std::string& text);
// The mnemonic letter of an item (upper case), or 0.
char MenuMnemonic(const std::string& text);

} // namespace win16::user
