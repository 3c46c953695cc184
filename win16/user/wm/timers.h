// What timers.cpp offers the queue: a due timer's WM_TIMER, and the wait for
// input that a due timer ends (on the real clock).
#pragma once

#include "win16/window.h"

namespace win16::user {

bool TakeTimerMessage(MSG* msg, HWND filter, UINT first, UINT last, bool remove);
void WaitForInputOrTimer();

} // namespace win16::user
