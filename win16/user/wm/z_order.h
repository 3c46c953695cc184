// What z_order.cpp offers: raising a window among its siblings.
#pragma once

#include "user/wm/window_object.h"

namespace win16::user {

// w to the front of its siblings; a top-level window takes the windows it
// owns along above it.
void BringToFront(Window& w);

} // namespace win16::user
