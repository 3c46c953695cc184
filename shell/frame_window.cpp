// The frame window: its menu, the MDI client, and every command.
#include "shell/shell.h"

LRESULT MDIFRAMEWNDPROC(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(frame, message, wParam, lParam);
}

WORD TemplateForCommand(WORD) {
    return 0;
}

void PostToFrame(HWND, WORD) {}
