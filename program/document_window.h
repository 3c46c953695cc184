// What every document window is: an MDI child of one class whose extra bytes
// hold its dialog procedure, font, menus and the command that opened it.
#pragma once

#include <win16/win16.h>

constexpr char MdiDialogClassName[] = "Peltrane:MDIDlg";

// The fields of a document window, after the dialog manager's own bytes.
constexpr int DialogProcedureOffset = DLGWINDOWEXTRA; // procedure entry
constexpr int DialogFontOffset = DialogProcedureOffset + 4;
constexpr int DialogMenuOffset = DialogFontOffset + 2;
constexpr int DialogWindowMenuOffset = DialogMenuOffset + 2;
constexpr int DialogKindOffset = DialogWindowMenuOffset + 2;
constexpr int MdiDialogExtraBytes = DialogKindOffset + 2; // 42

// Whether the window is a document window.
bool IsMdiDialog(HWND window);

// The command that opened the window; 0 for any other window.
WORD GetDialogKind(HWND window);
