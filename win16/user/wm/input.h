// What input.cpp offers the queue: the backend's mouse and keyboard events
// taken as messages.
#pragma once

#include "win16/window.h"

namespace win16::user {

bool TakeInputMessage(MSG* msg, HWND filter, UINT first, UINT last, bool remove);
// Queues a mouse move for the window now under the mouse after windows
// moved; false when none is due.
bool SynthesizeMouseMove();
// TranslateMessage was asked for the key press last taken: its text counts.
void NoteKeyTranslated();
// The character that the keyboard's layout gives for the key press last
// taken from the queue; 0 when the display did not say.
BYTE TakenKeyCharacter();

} // namespace win16::user
