// Reading a dialog template and building a document window from it.
#include "dialogs/mdi_dialog.h"

HWND CreateMdiDialog(HINSTANCE, LPCSTR, HWND, DLGPROC, LONG) {
    return 0;
}

BOOL CreateDialogControls(HWND, const BYTE*, const BYTE*, int, HFONT, int, int) {
    return 1;
}
