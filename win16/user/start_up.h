// The start of USER: the rooms plugged into the window manager.
#pragma once

namespace win16::user {

// Registers the system classes (the controls, the message box, the MDI
// client), lets the dialog manager hear of controls taking the focus, and
// plugs the menus and the window scroll bars into the frame and the windows
// of the window manager. The process entry calls it before WinMain, the
// automation's StartHeadless on each start; the calls after the first do
// nothing.
void StartUser();

} // namespace win16::user

namespace win16::user {

// Forgets every window, class (but the system's), message, timer, menu and
// control of the program, and the state of each room with them, as at the
// process's start: the automation's StartHeadless calls it before StartUser.
void ResetUser();

} // namespace win16::user
