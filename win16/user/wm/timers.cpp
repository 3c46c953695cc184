// Timers: each window's numbered timers (and those of no window, with a
// procedure), delivered as WM_TIMER when the queue has nothing else, once for
// each time the interval has passed. While the program waits for input on
// the real clock, a waker ends the wait when the next timer is due, so an
// idle program with timers still sleeps between them.
#include "user/wm/timers.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "backend/backend.h"
#include "kernel/clock.h"
#include "user/wm/wm_state.h"
#include "win16/kernel.h"

using namespace win16::user;

namespace {

std::vector<Timer>& Timers() {
    return Wm().timers;
}

bool IsDue(const Timer& t, DWORD now) {
    return static_cast<LONG>(now - t.due) >= 0;
}

bool Matches(const Timer& t, HWND filter) {
    return filter == 0 || t.hwnd == filter || IsChild(filter, t.hwnd);
}

UINT UnusedIdOfNoWindow() {
    UINT id = 1;
    for (bool taken = true; taken; ++id) {
        taken = std::any_of(Timers().begin(), Timers().end(),
                            [id](const Timer& t) { return t.hwnd == 0 && t.id == id; });
        if (!taken)
            return id;
    }
    return id;
}

// Ends the backend's wait at a deadline, from a thread of its own that
// sleeps until then.
class Waker {
  public:
    void arm(std::chrono::milliseconds after) {
        std::lock_guard<std::mutex> guard(lock_);
        deadline_ = std::chrono::steady_clock::now() + after;
        if (!thread_.joinable())
            thread_ = std::thread([this] { run(); });
        changed_.notify_one();
    }
    void disarm() {
        std::lock_guard<std::mutex> guard(lock_);
        deadline_.reset();
        changed_.notify_one();
    }

  private:
    void run() {
        std::unique_lock<std::mutex> guard(lock_);
        for (;;) {
            if (!deadline_) {
                changed_.wait(guard);
                continue;
            }
            const auto deadline = *deadline_;
            if (changed_.wait_until(guard, deadline) == std::cv_status::timeout &&
                deadline_ == deadline) {
                deadline_.reset();
                guard.unlock();
                win16::backend::Current().wake();
                guard.lock();
            }
        }
    }

    std::mutex lock_;
    std::condition_variable changed_;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
    std::thread thread_;
};

Waker& TheWaker() {
    // Never destroyed: its thread sleeps until the process ends.
    static Waker* waker = new Waker;
    return *waker;
}

} // namespace

namespace win16::user {

bool TakeTimerMessage(MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
    if (!((first == 0 && last == 0) || (WM_TIMER >= first && WM_TIMER <= last)))
        return false;
    const DWORD now = GetTickCount();
    Timer* next = nullptr;
    for (Timer& t : Timers())
        if (IsDue(t, now) && Matches(t, filter) &&
            (!next || static_cast<LONG>(t.due - next->due) < 0))
            next = &t;
    if (!next)
        return false;
    POINT pt;
    GetCursorPos(&pt);
    *msg = MSG{
        next->hwnd, WM_TIMER, static_cast<WPARAM>(next->id), reinterpret_cast<LPARAM>(next->proc),
        now,        pt};
    if (remove) // however long it has been, one message; the next a whole interval on
        next->due = now + next->interval;
    return true;
}

void WaitForInputOrTimer() {
    auto& backend = win16::backend::Current();
    if (Timers().empty() || win16::clock::IsVirtual()) {
        backend.waitForInput();
        return;
    }
    const DWORD now = GetTickCount();
    LONG soonest = 0x7FFFFFFF;
    for (const Timer& t : Timers())
        soonest = std::min(soonest, static_cast<LONG>(t.due - now));
    TheWaker().arm(std::chrono::milliseconds(std::max<LONG>(soonest, 0)));
    backend.waitForInput();
    TheWaker().disarm();
}

} // namespace win16::user

UINT SetTimer(HWND hwnd, UINT id, UINT elapse, TIMERPROC proc) {
    if (hwnd != 0 && !IsWindow(hwnd))
        return 0;
    if (hwnd == 0) {
        if (!proc)
            return 0;
        id = UnusedIdOfNoWindow();
    }
    const UINT interval = std::max<UINT>(elapse, 1);
    Timer timer{hwnd, id, interval, GetTickCount() + interval, proc};
    auto& timers = Timers();
    auto same = std::find_if(timers.begin(), timers.end(),
                             [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    if (same != timers.end())
        *same = timer;
    else
        timers.push_back(timer);
    if (win16::backend::IsInstalled()) // a wait in progress learns of the new due time
        win16::backend::Current().wake();
    return hwnd == 0 ? id : std::max<UINT>(id, 1);
}

BOOL KillTimer(HWND hwnd, UINT id) {
    return std::erase_if(Timers(), [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; }) >
           0;
}
