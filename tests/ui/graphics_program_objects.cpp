// The shared drawing objects and class-procedure slots that the shell and the
// document windows own, for tests that draw the frames and decorated controls
// without starting the program.
#include "dialogs/mdi_dialog.h"
#include "shell/shell.h"

HBRUSH FaceBrush = 0;
HPEN ShadowPen = 0;
HPEN HighlightPen = 0;
int IconWidth = 32;
HICON ListIcon = 0;
WNDPROC OldEditProc = nullptr;
WNDPROC OldListBoxProc = nullptr;
WNDPROC OldStaticProc = nullptr;
WNDPROC OldButtonProc = nullptr;
WNDPROC OldComboProc = nullptr;
