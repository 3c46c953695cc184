// The posted messages, in the order they were posted, and the quit request.
#pragma once

#include "win16/window.h"

namespace win16::user {

// Whether the message belongs to the window filter (0: any) and the range
// first-last (both 0: any), as GetMessage and PeekMessage filter.
bool MatchesWindow(HWND msgWindow, HWND filter);
bool MatchesRange(UINT message, UINT first, UINT last);

// The first posted message that passes the filters.
bool TakePosted(MSG* msg, HWND filter, UINT first, UINT last, bool remove);
// WM_QUIT once PostQuitMessage was called.
bool TakeQuit(MSG* msg, bool remove);
// A message that goes before everything already posted.
void PostFirst(const MSG& msg);

} // namespace win16::user
