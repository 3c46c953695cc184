// The one message queue: posted messages first, then input, then the quit
// request, then paint requests, then due timers; when there is nothing,
// GetMessage sleeps in the backend until input arrives or a timer is due.
#include <deque>

#include "backend/backend.h"
#include "user/wm/window_internal.h"
#include "win16/kernel.h"

using namespace win16::user;

namespace {

// Answers GetMessage and PeekMessage from one shared queue and carries messages to window
// procedures. TakeMessage tries its sources in a fixed order, and GetMessage repeats it,
// presenting dirty windows and sleeping, until something turns up. Sends do not queue: SendMessage
// goes straight through CallWindowProc, which counts how deeply calls are nested so that destroyed
// Window objects are freed only when none of its calls is running. A program's loop must call
// TranslateMessage before taking the next message, since that lets a key's text through.
struct QueueState {
    std::deque<MSG> posted;
    bool quitPosted = false;
    int quitCode = 0;
    MSG current{};
    // Counts the procedures now running through CallWindowProc; the graveyard may be emptied only
    // at 0.
    int sendDepth = 0;
    // Destroyed windows whose procedures may still be on the stack.
    std::vector<std::unique_ptr<Window>> graveyard;
};

QueueState& Queue() {
    static QueueState state;
    return state;
}

bool MatchesWindow(HWND msgWindow, HWND filter) {
    return filter == 0 || msgWindow == filter || IsChild(filter, msgWindow);
}

bool MatchesRange(UINT message, UINT first, UINT last) {
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

bool TakePosted(MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
    auto& posted = Queue().posted;
    for (auto it = posted.begin(); it != posted.end(); ++it) {
        if (MatchesWindow(it->hwnd, filter) && MatchesRange(it->message, first, last)) {
            *msg = *it;
            if (remove)
                posted.erase(it);
            return true;
        }
    }
    return false;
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
    // Reached only when no posted message or input was found for the filters; quit itself ignores
    // both filters.
    if (Queue().quitPosted) {
        *msg = MSG{0, WM_QUIT, static_cast<WPARAM>(Queue().quitCode), 0, GetTickCount(), {0, 0}};
        if (remove)
            Queue().quitPosted = false;
        return true;
    }
    if (TakePaint(msg, filter, first, last))
        return true;
    return TakeTimerMessage(msg, filter, first, last, remove);
}

void BuryTheDead() {
    if (Queue().sendDepth == 0)
        Queue().graveyard.clear();
}

} // namespace

namespace win16::user {

void ForgetMessagesFor(HWND hwnd) {
    auto& posted = Queue().posted;
    std::erase_if(posted, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
}

void KeepAliveUntilSendsReturn(std::unique_ptr<Window> w) {
    // Outside any send the window is freed at once; a null pointer only gives the graveyard a
    // chance to empty.
    if (w)
        Queue().graveyard.push_back(std::move(w));
    BuryTheDead();
}

void ResetMessageQueue() {
    Queue().posted.clear();
    Queue().quitPosted = false;
    Queue().quitCode = 0;
}

} // namespace win16::user

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!proc)
        return 0;
    ++Queue().sendDepth;
    LRESULT result = proc(hwnd, message, wParam, lParam);
    --Queue().sendDepth;
    // When one procedure has called another, depth falls from 2 to 1 and nothing is freed; the
    // outer return brings it to 0 and frees the dead windows.
    BuryTheDead();
    return result;
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd == HWND_BROADCAST) {
        // A copy, because the procedures called may create or destroy windows and so change the
        // list.
        std::vector<HWND> tops = Desktop().children;
        for (HWND h : tops)
            SendMessage(h, message, wParam, lParam);
        return 0;
    }
    Window* w = FindWindowObject(hwnd);
    if (!w || w->parent == 0)
        return 0;
    return CallWindowProc(w->proc, hwnd, message, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd == HWND_BROADCAST) {
        for (HWND h : Desktop().children)
            PostMessage(h, message, wParam, lParam);
        return TRUE;
    }
    // A message for window 0 is accepted, but DispatchMessage sends it to no window, so the
    // program's own loop must catch it.
    if (hwnd != 0 && !IsWindow(hwnd))
        return FALSE;
    POINT pt;
    GetCursorPos(&pt);
    Queue().posted.push_back(MSG{hwnd, message, wParam, lParam, GetTickCount(), pt});
    win16::backend::Current().wake();
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    // A flag and not a queued message, so quit comes after what is already posted; a second call
    // just replaces the code.
    Queue().quitPosted = true;
    Queue().quitCode = exitCode;
}

BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT remove) {
    MSG taken{};
    if (!TakeMessage(&taken, hwnd, first, last, remove & PM_REMOVE)) {
        PresentDirtyWindows();
        return FALSE;
    }
    // GetMessageTime reads current, so a look without removal must leave it alone.
    if (remove & PM_REMOVE)
        Queue().current = taken;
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
    Queue().current = taken;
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

// Lets the text of the key press through (the backend reports text apart
// from its key), and makes the characters of keys that have no text: the
// control characters, and the letters and digits pressed with Alt (menu
// mnemonics).
BOOL TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return FALSE;
    // Noted even when the result is FALSE: for a plain letter the text comes from the backend, and
    // KeyMessage lets it through only after this.
    NoteKeyTranslated();
    int vk = msg->wParam;
    int ch = 0;
    // Ctrl+C gives 67 - 65 + 1 = 3, and Alt+F, arriving as WM_SYSKEYDOWN, gives a small 'f'. A
    // plain letter leaves ch at 0.
    bool control = GetKeyState(VK_CONTROL) < 0;
    if (vk == VK_BACK || vk == VK_TAB || vk == VK_RETURN || vk == VK_ESCAPE)
        ch = vk;
    else if (control && vk >= 'A' && vk <= 'Z')
        ch = vk - 'A' + 1;
    else if (msg->message == WM_SYSKEYDOWN &&
             ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')))
        ch = (vk >= 'A' && vk <= 'Z') ? vk - 'A' + 'a' : vk;
    else if (vk == VK_SPACE && msg->message == WM_SYSKEYDOWN)
        ch = ' ';
    if (ch == 0)
        return FALSE;
    UINT message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    // The character comes right after its key, before anything else queued.
    Queue().posted.push_front(
        MSG{msg->hwnd, message, static_cast<WPARAM>(ch), msg->lParam, msg->time, msg->pt});
    return TRUE;
}

LONG GetMessageTime() {
    return static_cast<LONG>(Queue().current.time);
}
