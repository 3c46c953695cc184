// A top-level frame with menu 200 of the program's resources, which records
// what its menu tells it; and screenshots of the states that the menu and
// MDI tests reach, written at 1x and 2x into $ZODIKON_MENU_SHOTS when it is set.
#pragma once

#include <string>
#include <vector>

#include "harness.h"

namespace ui {

struct MenuLog {
    std::vector<WORD> commands;      // WM_COMMAND ids
    std::vector<WPARAM> sysCommands; // WM_SYSCOMMAND commands
    std::vector<HMENU> popupsOpened; // WM_INITMENUPOPUP
    int initMenus = 0;               // WM_INITMENU
    int selectionsEnded = 0;         // WM_MENUSELECT with the 0xFFFF close mark
};

MenuLog& Log();

// The frame's procedure logs and then does DefWindowProc.
LRESULT CALLBACK MenuFrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The screen position of the n-th item of a window's menu bar, and of the
// n-th item of the popup that is open on top.
POINT BarItemCentre(HWND hwnd, int index);
POINT OpenPopupItemCentre(int index);
// The topmost open popup menu window, or 0.
HWND OpenPopup();

// Writes <name>.png and <name>@2x.png into $ZODIKON_MENU_SHOTS (nothing when unset).
void SaveShot(const std::string& name);

} // namespace ui
