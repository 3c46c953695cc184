// The one message queue: posted messages first, then input, then the quit
// request, then paint requests, then due timers; when there is nothing,
// GetMessage sleeps in the backend until input arrives or a timer is due.
#include "backend/backend.h"
#include "user/wm/input.h"
#include "user/wm/paint.h"
#include "user/wm/posted_messages.h"
#include "user/wm/timers.h"
#include "user/wm/window_dc.h"
#include "user/wm/window_object.h"
#include "user/wm/wm_state.h"
#include "win16/kernel.h"

using namespace win16::user;

namespace {

// The message last taken by GetMessage or PeekMessage(PM_REMOVE).
MSG& CurrentMessage() {
    return Wm().currentMessage;
}

bool TakePaint(MSG* msg, HWND filter, UINT first, UINT last) {
    if (!MatchesRange(WM_PAINT, first, last))
        return false;
    HWND hwnd;
    // Nothing is removed from a list here: the message is made afresh from the window named,
    // whatever the caller's remove flag.
    if (!FindWindowToPaint(&hwnd) || !MatchesWindow(hwnd, filter))
        return false;
    Window* w = FindWindowObject(hwnd);
    *msg = MSG{hwnd, WM_PAINT, 0, 0, GetTickCount(), {0, 0}};
    if (w && (w->style & WS_MINIMIZE) && w->windowClass && w->windowClass->icon)
        msg->message = WM_PAINTICON, msg->wParam = TRUE;
    return true;
}

// One step of the queue; false when nothing is there.
bool TakeMessage(MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
    win16::backend::Current().pollInput();
    if (TakePosted(msg, filter, first, last, remove))
        return true;
    if (TakeInputMessage(msg, filter, first, last, remove))
        return true;
    if (SynthesizeMouseMove() && TakeInputMessage(msg, filter, first, last, remove))
        return true;
    // Input used up on the way (a menu choosing its command) may have posted.
    if (TakePosted(msg, filter, first, last, remove))
        return true;
    if (TakeQuit(msg, remove))
        return true;
    if (TakePaint(msg, filter, first, last))
        return true;
    return TakeTimerMessage(msg, filter, first, last, remove);
}

} // namespace

BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT remove) {
    MSG taken{};
    if (!TakeMessage(&taken, hwnd, first, last, remove & PM_REMOVE)) {
        PresentDirtyWindows();
        return FALSE;
    }
    if (remove & PM_REMOVE)
        CurrentMessage() = taken;
    if (msg)
        *msg = taken;
    return TRUE;
}

BOOL GetMessage(LPMSG msg, HWND hwnd, UINT first, UINT last) {
    MSG taken{};
    while (!TakeMessage(&taken, hwnd, first, last, true)) {
        PresentDirtyWindows();
        WaitForInputOrTimer();
    }
    CurrentMessage() = taken;
    if (msg)
        *msg = taken;
    return taken.message != WM_QUIT;
}

LRESULT DispatchMessage(const MSG* msg) {
    // Checked before the window test, so a timer with a procedure works even when its hwnd is 0.
    if (msg && msg->message == WM_TIMER && msg->lParam != 0) {
        reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER,
                                                 static_cast<UINT>(msg->wParam), msg->time);
        return 0;
    }
    if (!msg || msg->hwnd == 0)
        return 0;
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

namespace {

int LowerCaseLetter(BYTE c) {
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

} // namespace

// Lets the text of the key press through (the backend reports text apart
// from its key), and makes the characters of keys that have no text: the
// control characters, and the letters and digits pressed with Alt (menu
// mnemonics).
BOOL TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return FALSE;
    NoteKeyTranslated();
    int vk = msg->wParam;
    int ch = 0;
    bool control = GetKeyState(VK_CONTROL) < 0;
    if (vk == VK_BACK || vk == VK_TAB || vk == VK_RETURN || vk == VK_ESCAPE)
        ch = vk;
    else if (control && vk >= 'A' && vk <= 'Z')
        ch = vk - 'A' + 1;
    else if (msg->message == WM_SYSKEYDOWN && TakenKeyCharacter() > ' ')
        ch = LowerCaseLetter(TakenKeyCharacter()); // what the layout has on the key
    else if (msg->message == WM_SYSKEYDOWN &&
             ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')))
        ch = (vk >= 'A' && vk <= 'Z') ? vk - 'A' + 'a' : vk;
    else if (vk == VK_SPACE && msg->message == WM_SYSKEYDOWN)
        ch = ' ';
    if (ch == 0)
        return FALSE;
    UINT message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    // The character comes right after its key, before anything else queued.
    PostFirst(MSG{msg->hwnd, message, static_cast<WPARAM>(ch), msg->lParam, msg->time, msg->pt});
    return TRUE;
}

LONG GetMessageTime() {
    return static_cast<LONG>(CurrentMessage().time);
}
