// The frame's commands that act on every open document window.
#include "shell/shell.h"

BOOL FINDSAMEDLG(HWND, LPARAM) {
    return 1;
}
BOOL RESETINFO(HWND, LPARAM) {
    return 1;
}
BOOL CLEARCONTROLS(HWND, LPARAM) {
    return 1;
}
BOOL FindOpenDialog(HWND, WORD) {
    return 0;
}
void CloseAllDocuments() {}
void NewRecord(HWND) {}
void SetPreference(HWND, WORD) {}
