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
// Alt (or F10) pressed and let go is a tap only with nothing between the
// press and the release, both seen by the same window. Whatever comes
// between (another key, a click, anything the window manager does) makes
// the release an ordinary one.
void BreakKeyTap();
// The key release being handled ends a tap of that key: the menu bar
// opens. Asked once per release.
bool TakeKeyTap(int virtualKey);

} // namespace win16::user
