// The one command handler of every document window.
#pragma once

#include <win16/win16.h>

// Handles a command of a document window: its control id and notification.
LRESULT MdiDialogCommand(HWND window, WORD id, WORD notification);
