// What the controls tell the dialog manager.
#pragma once

#include "win16/types.h"

namespace win16::user::dialog {

// A control got the keyboard focus: its dialog (if its parent is one)
// remembers it and moves the default-button look to a focused push button.
void ControlGotFocus(HWND control);

} // namespace win16::user::dialog
