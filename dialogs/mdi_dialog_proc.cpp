// The window procedure of every document window.
#include "dialogs/mdi_dialog.h"

int ListItemHeight = 0;
int IconWidth = 0;
HICON ListIcon = 0;
WNDPROC OldEditProc = nullptr;
WNDPROC OldListBoxProc = nullptr;
WNDPROC OldStaticProc = nullptr;
WNDPROC OldButtonProc = nullptr;
WNDPROC OldComboProc = nullptr;

WORD GetDialogKind(HWND) {
    return 0;
}

LRESULT MDIDIALOGPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(window, message, wParam, lParam);
}
