/*
 * Keeps one byte for each virtual key, 0x80 while it is held and 0x01 for its toggle, beside the
 * last mouse position, all in the window manager's state. Input handling writes them as it takes
 * events from the queue, so GetKeyState and GetCursorPos answer as of the events taken so far,
 * while GetAsyncKeyState asks the backend for the mouse buttons as they are now.
 */
#include "user/wm/input_state.h"

#include "backend/backend.h"
#include "user/wm/wm_state.h"

namespace {

win16::user::KeyboardAndMouse& State() {
    return win16::user::Wm().keys;
}

BYTE& Key(int virtualKey) {
    return State().keys[static_cast<std::size_t>(virtualKey & 0xFF)];
}

} // namespace

namespace win16::user {

bool IsKeyDown(int virtualKey) {
    return (Key(virtualKey) & 0x80) != 0;
}

void SetKeyDown(int virtualKey, bool down) {
    BYTE& k = Key(virtualKey);
    // A repeat finds 0x80 already set and leaves the toggle alone: 0x00 becomes 0x81 on the press,
    // stays 0x81 through repeats and is 0x01 after the release.
    if (down && !(k & 0x80))
        k ^= 0x01; // the toggle flips on each press
    k = static_cast<BYTE>(down ? (k | 0x80) : (k & ~0x80));
}

void ForgetHeldKeys() {
    for (BYTE& k : State().keys)
        k &= 0x01;
}

void SetCursorPosition(POINT screen) {
    State().cursor = screen;
    State().mouseSeen = true;
}

bool MouseSeen() {
    return State().mouseSeen;
}

} // namespace win16::user

int GetKeyState(int virtualKey) {
    BYTE k = Key(virtualKey);
    return static_cast<short>(((k & 0x80) ? 0x8000 : 0) | (k & 0x01));
}

int GetAsyncKeyState(int virtualKey) {
    if (virtualKey == VK_LBUTTON || virtualKey == VK_RBUTTON || virtualKey == VK_MBUTTON) {
        int button = virtualKey == VK_LBUTTON   ? ::win16::backend::kLeftButton
                     : virtualKey == VK_RBUTTON ? ::win16::backend::kRightButton
                                                : ::win16::backend::kMiddleButton;
        bool down = (win16::backend::Current().mouseButtons() >> button) & 1;
        return down ? static_cast<short>(0x8000) : 0;
    }
    return (Key(virtualKey) & 0x80) ? static_cast<short>(0x8000) : 0;
}

void GetCursorPos(LPPOINT point) {
    if (point)
        *point = State().cursor;
}
