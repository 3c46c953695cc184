/*
 * Keeps posted messages in one queue, scanned from the front while PostMessage appends at the
 * back. The quit request stands apart as a flag and an exit code, so it holds no place among the
 * messages. Both live in the window manager's shared state.
 */
#include "user/wm/posted_messages.h"

#include "backend/backend.h"
#include "user/wm/window_object.h"
#include "user/wm/wm_state.h"
#include "win16/kernel.h"

namespace {

win16::user::PostedMessages& State() {
    return win16::user::Wm().posted;
}

} // namespace

namespace win16::user {

bool MatchesWindow(HWND msgWindow, HWND filter) {
    return filter == 0 || msgWindow == filter || IsChild(filter, msgWindow);
}

bool MatchesRange(UINT message, UINT first, UINT last) {
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

bool TakePosted(MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
    auto& posted = State().messages;
    for (auto it = posted.begin(); it != posted.end(); ++it) {
        if (MatchesWindow(it->hwnd, filter) && MatchesRange(it->message, first, last)) {
            *msg = *it;
            // The message was copied out above, and the loop ends here because the erase
            // invalidates the iterator.
            if (remove)
                posted.erase(it);
            return true;
        }
    }
    return false;
}

bool TakeQuit(MSG* msg, bool remove) {
    if (!State().quitPosted)
        return false;
    *msg = MSG{0, WM_QUIT, static_cast<WPARAM>(State().quitCode), 0, GetTickCount(), {0, 0}};
    // Until a caller removes the request, each look reports WM_QUIT again, with a fresh time.
    if (remove)
        State().quitPosted = false;
    return true;
}

void PostFirst(const MSG& msg) {
    State().messages.push_front(msg);
}

} // namespace win16::user

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd == HWND_BROADCAST) {
        for (HWND h : win16::user::Desktop().children)
            PostMessage(h, message, wParam, lParam);
        return TRUE;
    }
    if (hwnd != 0 && !IsWindow(hwnd))
        return FALSE;
    POINT pt;
    GetCursorPos(&pt);
    State().messages.push_back(MSG{hwnd, message, wParam, lParam, GetTickCount(), pt});
    // The queue may be asleep waiting for input, and a posted message must end that wait.
    win16::backend::Current().wake();
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    State().quitPosted = true;
    State().quitCode = exitCode;
}
