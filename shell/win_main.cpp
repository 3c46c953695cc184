// The program's entry. The command line and any earlier instance are not
// looked at: the program takes no arguments.
#include "shell/shell.h"

int PASCAL WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showState) {
    if (!StartApplication(instance))
        return 0;
    if (!CreateFrameWindow(instance, showState))
        return 0;
    return RunMessageLoop();
}
