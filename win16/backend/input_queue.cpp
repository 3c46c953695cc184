/*
 * Keeps one process-wide first-in, first-out list of input events behind a mutex; a consumer peeks
 * at a copy of the front event and then drops it, two separately locked steps, so a second
 * consumer could drop an event nobody handled.
 */
#include "backend/input_queue.h"

#include <deque>
#include <mutex>

namespace win16::backend {

namespace {

struct InputQueue {
    std::mutex lock; // events may be queued from another thread
    std::deque<InputEvent> events;
};

InputQueue& Queue() {
    // Made on first use, so queuing works even during static initialisation.
    static InputQueue queue;
    return queue;
}

} // namespace

void QueueInput(const InputEvent& event) {
    InputQueue& q = Queue();
    std::lock_guard<std::mutex> guard(q.lock);
    q.events.push_back(event);
}

bool PeekInput(InputEvent& event) {
    InputQueue& q = Queue();
    std::lock_guard<std::mutex> guard(q.lock);
    if (q.events.empty())
        return false;
    event = q.events.front();
    return true;
}

void DropInput() {
    InputQueue& q = Queue();
    std::lock_guard<std::mutex> guard(q.lock);
    if (!q.events.empty())
        q.events.pop_front();
}

void ClearInput() {
    InputQueue& q = Queue();
    std::lock_guard<std::mutex> guard(q.lock);
    q.events.clear();
}

} // namespace win16::backend
