// Answers to the program's own moves are not the window manager's moves.
#include <gtest/gtest.h>

#include "backend/echo_filter.h"

namespace {

using win16::backend::EchoFilter;

TEST(EchoFilter, AnswersSettleTheirRequestAndEveryEarlierOne) {
    EchoFilter f;
    f.expect(10, 10);
    f.expect(20, 20);
    f.expect(30, 30);
    EXPECT_TRUE(f.isEcho(20, 20));  // the answer to (10, 10) never came
    EXPECT_FALSE(f.isEcho(10, 10)); // settled: now it is the window manager's doing
}

TEST(EchoFilter, AnythingElseIsTheWindowManagersAndClearsTheRequests) {
    EchoFilter f;
    f.expect(10, 10);
    f.expect(20, 20);
    EXPECT_FALSE(f.isEcho(40, 40)); // moved elsewhere by the window manager
    EXPECT_FALSE(f.isEcho(20, 20)); // and back to where the program once asked
    EXPECT_FALSE(f.isEcho(0, 0));   // nothing asked: always news
}

TEST(EchoFilter, KeepsOnlyTheLatestRequests) {
    EchoFilter f;
    for (int i = 0; i < 100; ++i)
        f.expect(i, i);
    EXPECT_FALSE(f.isEcho(0, 0));
    for (int i = 0; i < 100; ++i)
        f.expect(i, i);
    EXPECT_TRUE(f.isEcho(99, 99));
}

} // namespace
