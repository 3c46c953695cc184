// What the dialog manager hears from the controls (through the focus
// listener that StartUser sets), and the message box's class.
#pragma once

#include "win16/types.h"

namespace win16::user::dialog {

// A control got the keyboard focus: its dialog (if its parent is one)
// remembers it and moves the default-button look to a focused push button.
void ControlGotFocus(HWND control);

} // namespace win16::user::dialog

namespace win16::user {

// The message box's window class, a system class (message_box.cpp).
void RegisterMessageBoxClass();

} // namespace win16::user
