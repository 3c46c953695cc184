// The message loop and the table of open document windows that it gives the
// dialog keyboard handling.
#include "shell/shell.h"

OpenDialogSlot OpenDialogTable[OpenDialogSlots];

int RunMessageLoop() {
    return 0;
}

void HandleLoopMessage(MSG&) {}

BOOL AddOpenDialog(HWND, DLGPROC) {
    return 0;
}

DLGPROC RemoveOpenDialog(HWND) {
    return nullptr;
}
