// SDL's key codes as the virtual keys of the 16-bit API.
#pragma once

#include <SDL.h>

namespace win16::backend {

// 0 for keys the program has no virtual key for.
int VirtualKeyOf(SDL_Keycode key);

} // namespace win16::backend
