// The message loop: MDI keys, then the dialog keyboard handling of the open
// document windows, then the window procedures.
#include "shell/shell.h"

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
