// Program entry and start-up: the shared drawing objects, the window classes,
// what earlier runs left in the settings file, and the frame window.
#include "shell/shell.h"

HINSTANCE ProgramInstance = 0;
HWND FrameWindow = 0;
HWND MdiClientWindow = 0;
HBRUSH FaceBrush = 0;
HPEN ShadowPen = 0;
HPEN HighlightPen = 0;
HBRUSH BackgroundBrush = 0;

int PASCAL WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return 0;
}

BOOL StartApplication(HINSTANCE) {
    return 1;
}

BOOL CreateFrameWindow(HINSTANCE, int) {
    return 0;
}
