// The input queue hands events over in order, whichever thread queued them,
// and a look at the next event leaves it for the taking.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "backend/input_queue.h"

using win16::backend::InputEvent;
namespace backend = win16::backend;

namespace {

InputEvent Key(int virtualKey) {
    InputEvent e;
    e.kind = InputEvent::Kind::KeyDown;
    e.virtualKey = virtualKey;
    return e;
}

// Drains the queue from the front. PeekInput leaves the event in place, so without the drop after
// it the loop would read the same key forever. An empty queue gives an empty vector.
std::vector<int> TakeAllKeys() {
    std::vector<int> keys;
    InputEvent e;
    while (backend::PeekInput(e)) {
        keys.push_back(e.virtualKey);
        backend::DropInput();
    }
    return keys;
}

} // namespace

TEST(InputQueue, PeekLeavesTheEventAndDropTakesItInOrder) {
    // The queue belongs to no object made by the test, so whatever is left in it from before has
    // to go first.
    backend::ClearInput();
    for (int key : {1, 2, 3})
        backend::QueueInput(Key(key));
    InputEvent e;
    ASSERT_TRUE(backend::PeekInput(e));
    EXPECT_EQ(e.virtualKey, 1);
    ASSERT_TRUE(backend::PeekInput(e));
    EXPECT_EQ(e.virtualKey, 1);
    // Two peeks have taken nothing, so the drain still starts at key 1.
    EXPECT_EQ(TakeAllKeys(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(backend::PeekInput(e));
    backend::DropInput(); // nothing waits: nothing happens
    EXPECT_FALSE(backend::PeekInput(e));
}

TEST(InputQueue, ClearForgetsWhatWaits) {
    backend::QueueInput(Key(7));
    backend::ClearInput();
    InputEvent e;
    EXPECT_FALSE(backend::PeekInput(e));
}

TEST(InputQueue, EventsFromAnotherThreadKeepTheirOrder) {
    backend::ClearInput();
    constexpr int kEvents = 10000;
    std::thread producer([] {
        for (int key = 0; key < kEvents; ++key)
            backend::QueueInput(Key(key));
    });
    std::vector<int> taken;
    // A failed peek may only mean that the producer is behind, so the count of taken events ends
    // the loop, not an empty queue.
    while (static_cast<int>(taken.size()) < kEvents) {
        InputEvent e;
        if (backend::PeekInput(e)) {
            taken.push_back(e.virtualKey);
            backend::DropInput();
        }
    }
    // Join before the checks: a failing ASSERT_EQ returns from the test, and destroying a thread
    // that is still joinable ends the process.
    producer.join();
    for (int key = 0; key < kEvents; ++key)
        ASSERT_EQ(taken[static_cast<std::size_t>(key)], key);
}
