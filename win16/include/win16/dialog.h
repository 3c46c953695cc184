// The dialog manager: the default dialog procedure, the keyboard interface of
// dialogs (IsDialogMessage) and the dialog item helpers. Any window can be a
// dialog: its window procedure passes what it does not handle to DefDlgProc.
#pragma once

#include "win16/types.h"
#include "win16/window.h"

// Extra bytes a dialog class reserves for the dialog manager.
constexpr int DLGWINDOWEXTRA = 30;

constexpr UINT DM_GETDEFID = WM_USER + 0;
constexpr UINT DM_SETDEFID = WM_USER + 1;
// The high word of DM_GETDEFID's answer when there is a default button.
constexpr WORD DC_HASDEFID = 0x534B;

// What a control answers to WM_GETDLGCODE.
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_WANTMESSAGE = 0x0004;
constexpr LRESULT DLGC_HASSETSEL = 0x0008;
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
constexpr LRESULT DLGC_STATIC = 0x0100;
constexpr LRESULT DLGC_BUTTON = 0x2000;

// The commands of Enter and Escape when no default button says otherwise.
constexpr WORD IDOK = 1;
constexpr WORD IDCANCEL = 2;
constexpr WORD IDABORT = 3;
constexpr WORD IDRETRY = 4;
constexpr WORD IDIGNORE = 5;
constexpr WORD IDYES = 6;
constexpr WORD IDNO = 7;

// Focus, the default push button, the saved focus on activation,
// WM_NEXTDLGCTL, DM_GETDEFID / DM_SETDEFID; everything else as DefWindowProc.
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Takes the keyboard messages meant for the dialog or its controls: Tab and
// Shift+Tab among the WS_TABSTOP controls, the arrows within a WS_GROUP group,
// mnemonics, Enter (the default button's id, or IDOK) and Escape (IDCANCEL).
BOOL IsDialogMessage(HWND dialog, LPMSG msg);

HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND control);
void SetDlgItemText(HWND dialog, int id, LPCSTR text);
int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
