// What the dialog manager hears from the controls (through the focus
// listener that StartUser sets), and the message box's class.
#pragma once

#include <map>

#include "win16/types.h"

namespace win16::user::dialog {

// dialog_manager.cpp: what a dialog box remembers.
struct DialogState {
    HWND savedFocus = 0;
    WORD defId = 0;
    bool defIdKnown = false; // DM_SETDEFID was sent, or the template's default found
};

struct Box; // message_box.cpp: a message box on the screen

// The dialogs' whole state: the dialog boxes and the message boxes.
struct DialogsState {
    std::map<HWND, DialogState> dialogs;
    std::map<HWND, Box*> messageBoxes;
};
DialogsState& Dialogs();
void ResetDialogs();

// A control got the keyboard focus: its dialog (if its parent is one)
// remembers it and moves the default-button look to a focused push button.
void ControlGotFocus(HWND control);

} // namespace win16::user::dialog

namespace win16::user {

// The message box's window class, a system class (message_box.cpp).
void RegisterMessageBoxClass();

} // namespace win16::user
