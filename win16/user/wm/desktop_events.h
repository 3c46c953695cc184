// What desktop_events.cpp offers input: following what the desktop's window
// manager did to a top-level window.
#pragma once

#include "backend/backend.h"

namespace win16::user {

void TakeDesktopEvent(const backend::InputEvent& e);

} // namespace win16::user
