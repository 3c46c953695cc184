/*
 * Gives the menu tests a window procedure that records menu messages, and the screen points to
 * click at. Messages arriving at MenuFrameProc are added to the one log behind Log(), then go on
 * to DefWindowProc, except WM_COMMAND, which ends there. Since every window of this procedure
 * shares that log, a test has to clear it before it starts.
 */
#include "menu_frame.h"

#include <cstdlib>

#include "user/menus/menu_window.h"
#include "win16/automation.h"

namespace ui {

MenuLog& Log() {
    static MenuLog log;
    return log;
}

LRESULT CALLBACK MenuFrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            Log().commands.push_back(wParam);
            return 0;
        case WM_SYSCOMMAND:
            // Logged but not consumed: DefWindowProc still has to carry out the command, or
            // choosing Maximize would change nothing.
            Log().sysCommands.push_back(wParam);
            break;
        case WM_INITMENU:
            ++Log().initMenus;
            break;
        case WM_INITMENUPOPUP:
            Log().popupsOpened.push_back(wParam);
            break;
        case WM_MENUSELECT:
            if (LOWORD(lParam) == 0xFFFF && HIWORD(lParam) == 0)
                ++Log().selectionsEnded;
            break;
        default:
            break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

namespace {

POINT Centre(const RECT& r) {
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

} // namespace

POINT BarItemCentre(HWND hwnd, int index) {
    return Centre(win16::user::BarItemOnScreen(hwnd, index));
}

HWND OpenPopup() {
    return win16::automation::FindByClass("#32768");
}

POINT OpenPopupItemCentre(int index) {
    // Needs an open popup, as OpenPopup gives 0 otherwise.
    return Centre(win16::user::PopupItemOnScreen(OpenPopup(), index));
}

void SaveShot(const std::string& name) {
    const char* dir = std::getenv("ZODIKON_MENU_SHOTS");
    if (!dir || !*dir)
        return;
    const std::string base = std::string(dir) + "/" + name;
    win16::automation::WriteScreenshot((base + ".png").c_str(), 1);
    win16::automation::WriteScreenshot((base + "@2x.png").c_str(), 2);
}

} // namespace ui
