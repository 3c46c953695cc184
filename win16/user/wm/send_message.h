// Sending: a message handed straight to a window's procedure, and the windows
// destroyed while a procedure of theirs may still be running.
#pragma once

#include <memory>

#include "user/wm/window_object.h"

namespace win16::user {

// Keeps a destroyed window's object until no window procedure is running,
// since one of them may still be its own.
void KeepAliveUntilSendsReturn(std::unique_ptr<Window> w);

} // namespace win16::user
