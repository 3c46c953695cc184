// The message loop and the table of open document windows that it gives the
// dialog keyboard handling.
#include "shell/shell.h"

OpenDialogSlot OpenDialogTable[OpenDialogSlots];

static bool TakenByOpenDialog(MSG& msg) {
    for (const OpenDialogSlot& slot : OpenDialogTable) {
        if (slot.window != 0 && IsWindow(slot.window) && IsDialogMessage(slot.window, &msg))
            return true;
    }
    return false;
}

void HandleLoopMessage(MSG& msg) {
    if (MdiClientWindow != 0 && TranslateMDISysAccel(MdiClientWindow, &msg))
        return;
    if (TakenByOpenDialog(msg))
        return;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
}

int RunMessageLoop() {
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0))
        HandleLoopMessage(msg);
    return static_cast<int>(msg.wParam);
}

BOOL AddOpenDialog(HWND window, DLGPROC procedure) {
    for (OpenDialogSlot& slot : OpenDialogTable) {
        if (slot.window == 0) {
            slot = OpenDialogSlot{window, procedure};
            return 1;
        }
    }
    return 0;
}

DLGPROC RemoveOpenDialog(HWND window) {
    for (OpenDialogSlot& slot : OpenDialogTable) {
        if (slot.window == window) {
            DLGPROC procedure = slot.procedure;
            slot = OpenDialogSlot{0, nullptr};
            return procedure;
        }
    }
    return nullptr;
}
