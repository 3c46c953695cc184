// Document windows built from dialog templates: their creation, their window
// procedure and the one dialog procedure that all of them share.
#pragma once

#include <win16/win16.h>

#include "program/document_window.h"

// Private messages of a document window: set and get its minimized icon.
constexpr UINT WM_SETWINDOWICON = WM_USER;
constexpr UINT WM_GETWINDOWICON = WM_USER + 1;

// The window property of a document window that holds its minimized icon,
// named by an integer atom. (The frame's is FrameWindowAtom.)
constexpr WORD WindowIconAtom = 0x8000;

// What CreateMdiDialog hands to the new window's creation.
struct DialogCreateData {
    WORD itemCount;
    DLGPROC dialogProcedure;
    HFONT font;
    HMENU menu;
    LONG creationArgument; // MAKELONG(frame, kind)
    const BYTE* firstItem;
    const BYTE* templateEnd;
    WORD unitWidth;
    WORD unitHeight;
};

HWND CreateMdiDialog(HINSTANCE instance, LPCSTR dialogTemplate, HWND client, DLGPROC procedure,
                     LONG argument);
BOOL CreateDialogControls(HWND window, const BYTE* items, const BYTE* end, int count, HFONT font,
                          int unitWidth, int unitHeight);

LRESULT MDIDIALOGPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL DIALOGPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void FitFrameToDialog(HWND window);
