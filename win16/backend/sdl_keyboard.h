// SDL's key and text events as the layer's key presses and characters. A
// character belongs to the key press that typed it, so that a key the
// program used up types nothing; the modifiers that SDL presses by itself
// when one of the program's windows takes the focus are left out.
#pragma once

#include <SDL.h>

#include <map>
#include <utility>
#include <vector>

#include "backend/input_queue.h"

namespace win16::backend {

class SdlKeyboard {
  public:
    // A key event, queued as KeyDown or KeyUp unless it is a focus echo.
    void key(const SDL_KeyboardEvent& e, DWORD time);
    // Text that SDL reports after a key press: that press's characters.
    // True when some of them cannot be typed (they come as "?").
    bool text(const SDL_TextInputEvent& e, DWORD time);
    // One of the program's windows has just taken the keyboard focus.
    void focusArrived() { justFocused_ = true; }
    // Called for every event read: the focus counts as just arrived only for
    // the event after it.
    void eventRead() { afterFocus_ = std::exchange(justFocused_, false); }

  private:
    bool isEchoOfFocus(const SDL_KeyboardEvent& e);

    unsigned keyPresses_ = 0;                   // key presses counted
    unsigned lastKeyPress_ = 0;                 // the key press whose text may follow
    Uint16 keyMods_ = 0;                        // modifiers of the last key event read
    bool rightAltTypes_ = false;                // Right Alt is AltGr on this layout
    bool justFocused_ = false;                  // the last event read gave a window the focus
    bool afterFocus_ = false;                   // the event being read follows a focus change
    std::vector<SDL_Keycode> echoes_;           // modifiers pressed by a focus change
    std::map<SDL_Keycode, Uint32> lastRelease_; // when each modifier was let go
};

} // namespace win16::backend
