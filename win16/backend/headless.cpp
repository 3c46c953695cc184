/*
 * Handles idle waiting, woken through a flag shared under a lock, and the timed button release.
 */
#include "backend/headless.h"

#include <cstdio>
#include <cstdlib>

#include "win16/kernel.h"

namespace win16::backend {

unsigned HeadlessBackend::mouseButtons() const {
    // The release takes effect when queried: for tick 500, a call at 499 still reports the button
    // held.
    if (releasePending_ && GetTickCount() >= releaseTick_) {
        buttons_ &= ~(1u << kLeftButton);
        releasePending_ = false;
    }
    return buttons_;
}

void HeadlessBackend::waitForInput() {
    // Runs before locking, so the handler may itself call wake().
    if (idle_ && idle_())
        return;
    std::unique_lock<std::mutex> guard(lock_);
    if (!blockWhenIdle_ && !wakePending_) {
        std::fprintf(stderr, "headless: the program waits for input, and none will come\n");
        std::abort();
    }
    // The flag keeps a wake that came before the wait; several wakes count as one.
    woken_.wait(guard, [this] { return wakePending_; });
    wakePending_ = false;
}

void HeadlessBackend::wake() {
    {
        std::lock_guard<std::mutex> guard(lock_);
        wakePending_ = true;
    }
    woken_.notify_one();
}

std::unique_ptr<Backend> MakeHeadless(SIZE screen) {
    return std::make_unique<HeadlessBackend>(screen);
}

} // namespace win16::backend
