// The dialog procedure that every document window shares.
#include "dialogs/mdi_dialog.h"

BOOL DIALOGPROC(HWND, UINT, WPARAM, LPARAM) {
    return 0;
}

void FitFrameToDialog(HWND) {}
