// What the layer believes of the keyboard and the mouse: which keys and
// buttons are held (and the toggles), and where the mouse was last seen.
// GetKeyState, GetAsyncKeyState and GetCursorPos read it.
#pragma once

#include "win16/window.h"

namespace win16::user {

bool IsKeyDown(int virtualKey);
// A press flips the key's toggle; the key counts as held until its release.
void SetKeyDown(int virtualKey, bool down);
// Lets go of every key and button believed held; the toggles stay.
void ForgetHeldKeys();

// Where a mouse event put the pointer; false until the mouse has been seen.
void SetCursorPosition(POINT screen);
bool MouseSeen();

} // namespace win16::user
