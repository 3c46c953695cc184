// The input queue: the user's mouse and keyboard events and what the window
// manager did, in the order they happened, from the backend to the window
// manager of the layer, which turns them into messages as it takes them.
// Events may be queued from any thread; one thread takes them.
#pragma once

#include "win16/types.h"

namespace win16::backend {

// Modifier bits of an input event.
constexpr unsigned kShift = 1;
constexpr unsigned kControl = 2;
constexpr unsigned kAlt = 4;

// Mouse button numbers; the buttons' bits in a mask are 1 << button.
constexpr int kLeftButton = 0;
constexpr int kRightButton = 1;
constexpr int kMiddleButton = 2;

struct InputEvent {
    enum class Kind {
        MouseMove,
        ButtonDown,
        ButtonUp,
        Wheel,
        KeyDown,
        KeyUp,
        Char,
        Quit,
        // What the window manager did to the top-level window `window`:
        Placed,      // moved or sized it to `rect`
        Close,       // the user asked to close it
        Minimized,   // iconified it
        Restored,    // brought it back from the icon
        Maximized,   // maximized it, filling `rect` (also bringing it back from the icon)
        Unmaximized, // gave it back its normal state, at `rect`
        Activated,   // gave it the keyboard focus, from another program or window
        Deactivated  // the focus went to another program
    };
    Kind kind = Kind::MouseMove;
    POINT pt{0, 0};     // screen position (mouse events)
    int button = 0;     // ButtonDown / ButtonUp
    int wheel = 0;      // Wheel: +120 a notch away from the user, -120 towards
    int virtualKey = 0; // KeyDown / KeyUp
    unsigned modifiers = 0;
    // Char: one character of the 8-bit character set. KeyDown: the one that
    // the keyboard's layout gives for the key as pressed (its menus'
    // mnemonic), 0 when not known.
    BYTE character = 0;
    // KeyDown and Char: the key press that typed the character, so that a
    // key the program used up types nothing; 0 for text from no known key.
    unsigned keyPress = 0;
    HWND window = 0;       // the window manager's events
    RECT rect{0, 0, 0, 0}; // Placed, Maximized, Unmaximized
    DWORD time = 0;        // milliseconds, on the clock of GetTickCount
};

// Adds an event at the end of the queue (any thread).
void QueueInput(const InputEvent& event);
// The oldest event waiting, left in the queue; false when none waits.
bool PeekInput(InputEvent& event);
// Removes the oldest event waiting, if any.
void DropInput();
// Forgets every event waiting.
void ClearInput();

} // namespace win16::backend
