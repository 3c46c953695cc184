// Telling the window manager's own moves and sizes of a window from the
// reports of the program's requests. The window system answers every request
// in order, some of them late (a drag asks for many places before the first
// answer comes), and a window manager may put the window elsewhere than
// asked. A report that matches an outstanding request is its answer and
// settles it and every earlier one; any other report is the window manager's
// doing, after which nothing asked before counts.
#pragma once

#include <cstddef>
#include <deque>
#include <utility>

namespace win16::backend {

class EchoFilter {
  public:
    void expect(int a, int b) {
        if (outstanding_.size() == kLimit)
            outstanding_.pop_front();
        outstanding_.emplace_back(a, b);
    }

    // True when (a, b) answers a request; false when it is news.
    bool isEcho(int a, int b) {
        for (std::size_t i = 0; i < outstanding_.size(); ++i)
            if (outstanding_[i] == std::pair{a, b}) {
                outstanding_.erase(outstanding_.begin(),
                                   outstanding_.begin() + static_cast<long>(i) + 1);
                return true;
            }
        outstanding_.clear();
        return false;
    }

  private:
    static constexpr std::size_t kLimit = 32;
    std::deque<std::pair<int, int>> outstanding_;
};

} // namespace win16::backend
