// The window manager's record of a window and of a window class: the types
// alone, which its state (wm_state.h) holds and window_object.h walks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/canvas.h"
#include "user/wm/region.h"
#include "win16/window.h"

namespace win16::user {

struct WindowClass {
    std::string name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int classExtraBytes = 0;
    int windowExtraBytes = 0;
    HINSTANCE instance = 0;
    HICON icon = 0;
    HCURSOR cursor = 0;
    HBRUSH background = 0;
    std::string menuName;    // empty: none
    WORD menuId = 0;         // an integer menu name
    std::vector<BYTE> extra; // class extra bytes
    int windowCount = 0;
    ATOM atom = 0;
};

struct WindowProperty {
    std::string name; // empty when named by an atom
    ATOM atom = 0;
    HANDLE data = 0;
};

struct Window {
    HWND handle = 0;
    WindowClass* windowClass = nullptr;
    HWND parent = 0; // the desktop for top-level windows; 0 only for the desktop
    HWND owner = 0;
    std::vector<HWND> children; // in z-order, topmost first
    DWORD style = 0;
    DWORD exStyle = 0;
    // Window and client rectangles, both in the parent's client coordinates
    // (screen coordinates for top-level windows).
    RECT rect{0, 0, 0, 0};
    RECT client{0, 0, 0, 0};
    RECT normalRect{0, 0, 0, 0}; // the restored rectangle while minimized or maximized
    std::string text;
    WORD id = 0;    // child windows: the control id
    HMENU menu = 0; // top-level windows: the menu bar
    HINSTANCE instance = 0;
    WNDPROC proc = nullptr;
    std::vector<BYTE> extra;
    std::vector<WindowProperty> properties;

    // What needs painting: the client area's update region (client
    // coordinates) and whether the frame and the background are due.
    Region update;
    bool eraseDue = false;
    bool frameDue = false;
    bool redraw = true;       // WM_SETREDRAW
    bool frameActive = false; // caption drawn in the active colours (WM_NCACTIVATE)
    bool destroyed = false;   // WM_DESTROY has been sent
    bool created = false;     // WM_CREATE has returned

    // The window scroll bars (SB_HORZ, SB_VERT): minimum, maximum, position.
    int scrollBars[2][3] = {{0, 100, 0}, {0, 100, 0}};

    // Top-level windows only: the backing store of the whole window.
    std::unique_ptr<backend::Canvas> canvas;
    bool iconGiven = false; // the desktop has the window's icon
    int openDCs = 0;
};

} // namespace win16::user
