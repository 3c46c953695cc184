// MDI: the MDICLIENT class, DefFrameProc, DefMDIChildProc, TranslateMDISysAccel.
#pragma once

#include "win16/types.h"
#include "win16/window.h"

// The creation data of an "MDICLIENT" window (CreateWindow's last argument):
// the popup at whose end the document windows are listed, and the command
// id of the first listed window.
struct CLIENTCREATESTRUCT {
    HMENU hWindowMenu;
    UINT idFirstChild;
};
using LPCLIENTCREATESTRUCT = CLIENTCREATESTRUCT*;

// WM_MDICREATE's request. The child's WM_CREATE receives a CREATESTRUCT whose
// lpCreateParams points to this struct; lParam is the caller's creation data.
struct MDICREATESTRUCT {
    LPCSTR szClass;
    LPCSTR szTitle;
    HINSTANCE hOwner;
    int x;
    int y;
    int cx;
    int cy;
    LONG style;
    LPARAM lParam;
};
using LPMDICREATESTRUCT = MDICREATESTRUCT*;

constexpr UINT WM_MDICREATE = 0x0220;   // lParam: MDICREATESTRUCT*; result: the child
constexpr UINT WM_MDIDESTROY = 0x0221;  // wParam: the child
constexpr UINT WM_MDIACTIVATE = 0x0222; // to the client: wParam the child to activate;
                                        // to a child: wParam TRUE when it becomes active,
                                        // lParam MAKELONG(activated, deactivated)
constexpr UINT WM_MDIRESTORE = 0x0223;  // wParam: the child
constexpr UINT WM_MDINEXT = 0x0224;     // wParam: the child (0 the active one),
                                        // lParam 0 next, non-zero previous
constexpr UINT WM_MDIMAXIMIZE = 0x0225; // wParam: the child
constexpr UINT WM_MDITILE = 0x0226;     // wParam: MDITILE_VERTICAL or MDITILE_HORIZONTAL
constexpr UINT WM_MDICASCADE = 0x0227;
constexpr UINT WM_MDIICONARRANGE = 0x0228;
constexpr UINT WM_MDIGETACTIVE = 0x0229; // result: MAKELONG(active child, maximized)
constexpr UINT WM_MDISETMENU = 0x0230;   // wParam: TRUE only redraws;
                                         // lParam MAKELONG(frame menu, window popup);
                                         // result: the previous frame menu

constexpr WPARAM MDITILE_VERTICAL = 0x0000;
constexpr WPARAM MDITILE_HORIZONTAL = 0x0001;

// Style bit of the MDI client: children keep every style they ask for.
constexpr DWORD MDIS_ALLCHILDSTYLES = 0x0001;

// The frame window's default procedure: sizes the client to the frame's
// client area, handles the window-list commands, the maximized child's
// menu-bar boxes and the merged caption.
LRESULT DefFrameProc(HWND frame, HWND client, UINT message, WPARAM wParam, LPARAM lParam);
// An MDI child's default procedure.
LRESULT DefMDIChildProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam);
// Ctrl+F4 (close), Ctrl+F6 (next) and Alt+minus (the child's system menu)
// for the active child of the client; TRUE when the message was used.
BOOL TranslateMDISysAccel(HWND client, const MSG* msg);
