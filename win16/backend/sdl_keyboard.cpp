#include "backend/sdl_keyboard.h"

#include <algorithm>
#include <utility>

#include "backend/sdl_keys.h"
#include "backend/sdl_x11.h"
#include "backend/windows_1252.h"

namespace win16::backend {

namespace {

// The character that the layout gives for the key press just read, from
// the text that SDL queues right behind it (also while Alt is held: the
// "-" of Alt+- on a layout where it is the unshifted 6); 0 when it types
// nothing that the program's character set holds.
BYTE CharacterOfNextText() {
    SDL_Event next;
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1 ||
        next.type != SDL_TEXTINPUT)
        return 0;
    int replaced = 0;
    const std::string text = Utf8ToWindows1252(next.text.text, &replaced);
    if (text.size() != 1 || replaced)
        return 0;
    return static_cast<BYTE>(text[0]);
}

} // namespace

void SdlKeyboard::key(const SDL_KeyboardEvent& e, DWORD time) {
    keyMods_ = e.keysym.mod;
    if (isEchoOfFocus(e))
        return;
    // Right Alt is AltGr where the layout makes it choose the third level
    // of the keys (German @ and the euro sign): it types, and it is no Alt
    // of menus. Where the keymap cannot be asked, it is taken for AltGr.
    if (e.keysym.scancode == SDL_SCANCODE_RALT) {
        if (e.type == SDL_KEYDOWN && !e.repeat)
            rightAltTypes_ = RightAltChoosesLevel3().value_or(true);
        if (rightAltTypes_) {
            if (e.type == SDL_KEYDOWN)
                lastKeyPress_ = 0;
            return;
        }
    }
    InputEvent in;
    in.time = time;
    in.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
    in.virtualKey = VirtualKeyOf(e.keysym.sym);
    // The text that SDL reports next is this key's.
    if (e.type == SDL_KEYDOWN) {
        lastKeyPress_ = in.virtualKey ? ++keyPresses_ : 0;
        in.character = CharacterOfNextText();
    }
    in.keyPress = lastKeyPress_;
    if (in.virtualKey)
        QueueInput(in);
}

bool SdlKeyboard::text(const SDL_TextInputEvent& e, DWORD time) {
    // Characters typed with Ctrl or Alt are the keys' business. The
    // modifiers are those of the key that typed it: by the time the event
    // is read, Alt may be let go already.
    const Uint16 alt = rightAltTypes_ ? KMOD_LALT : KMOD_ALT;
    if (keyMods_ & (KMOD_CTRL | alt))
        return false;
    int replaced = 0;
    for (char c : Utf8ToWindows1252(e.text, &replaced)) {
        InputEvent ch;
        ch.time = time;
        ch.kind = InputEvent::Kind::Char;
        ch.character = static_cast<BYTE>(c);
        ch.keyPress = lastKeyPress_;
        QueueInput(ch);
    }
    lastKeyPress_ = 0;
    return replaced > 0;
}

// When one of its windows gains the keyboard focus, SDL presses the modifier
// keys it believes held, and lets them go when the focus moves on. Without a
// window manager every window shown (a popup menu among them) takes the
// focus, and X then reports again the Alt of the Alt+F that opened the menu,
// just after it was let go: the echo would read as Alt tapped, which closes
// the menu and highlights the bar. So a modifier pressed right as the focus
// arrives, within moments of its release, is the echo, and so is its
// release; a modifier held down anew after a pause (Alt+F4 once the popup is
// gone) is the user's.
bool SdlKeyboard::isEchoOfFocus(const SDL_KeyboardEvent& e) {
    constexpr Uint32 kEchoMs = 500;
    const SDL_Keycode key = e.keysym.sym;
    const bool modifier = key == SDLK_LALT || key == SDLK_RALT || key == SDLK_LCTRL ||
                          key == SDLK_RCTRL || key == SDLK_LSHIFT || key == SDLK_RSHIFT;
    if (!modifier)
        return false;
    auto released = lastRelease_.find(key);
    if (e.type == SDL_KEYDOWN && afterFocus_ && released != lastRelease_.end() &&
        e.timestamp - released->second < kEchoMs) {
        echoes_.push_back(key);
        justFocused_ = true; // the next modifier may be echoed as well
        return true;
    }
    if (e.type != SDL_KEYUP)
        return false;
    lastRelease_[key] = e.timestamp;
    auto echo = std::find(echoes_.begin(), echoes_.end(), key);
    if (echo == echoes_.end())
        return false;
    echoes_.erase(echo);
    return true;
}

} // namespace win16::backend
