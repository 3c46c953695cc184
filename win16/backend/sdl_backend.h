// The sdl backend: each shown top-level window is a borderless SDL window at
// its place on the screen (the layer draws the frames), or, with the setting
// ZODIKON_DISPLAY=desktop, the whole virtual screen is one SDL window. Pixels
// are enlarged by a whole scale factor without smoothing.
#pragma once

#include <memory>

#include "backend/backend.h"

namespace win16::backend {

// The backend on SDL, which has been started with its video driver.
std::unique_ptr<Backend> NewSdlBackend(bool desktop, int scale);

} // namespace win16::backend
