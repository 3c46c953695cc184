// Timers and the caret on the virtual clock: WM_TIMER when the interval has
// passed (once however long it has been), the timer procedure form, killed
// timers; the caret blinking at its blink time in an edit field, and
// HideCaret and ShowCaret nesting.
#include <algorithm>
#include <vector>

#include "harness.h"

namespace {

using win16::automation::AdvanceTicks;

struct Tick {
    HWND hwnd;
    UINT id;
    bool operator==(const Tick&) const = default;
};
std::vector<Tick> ticks;

LRESULT CALLBACK TimedProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) {
        ticks.push_back({hwnd, static_cast<UINT>(wParam)});
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

void CALLBACK TimerProcedure(HWND hwnd, UINT message, UINT id, DWORD) {
    if (message == WM_TIMER)
        ticks.push_back({hwnd, static_cast<UINT>(id + 1000)});
}

class TimerTest : public ui::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        ticks.clear();
        RegisterTestClass("Timed", TimedProc, GetStockObject(WHITE_BRUSH));
        window_ =
            CreateWindow("Timed", "", WS_POPUP | WS_VISIBLE, 10, 10, 200, 100, 0, 0, 0, nullptr);
        Settle();
    }
    HWND window_ = 0;
};

TEST_F(TimerTest, ATimerFiresEachTimeItsIntervalHasPassed) {
    ASSERT_EQ(SetTimer(window_, 7, 100, nullptr), 7);
    AdvanceTicks(99);
    Settle();
    EXPECT_TRUE(ticks.empty()) << "not before its time";
    AdvanceTicks(1);
    Settle();
    EXPECT_EQ(ticks, (std::vector<Tick>{{window_, 7}}));
    // A long wait gives one message, not one for every interval missed.
    AdvanceTicks(1000);
    Settle();
    EXPECT_EQ(ticks.size(), 2u);
    // The next comes a whole interval after that one.
    AdvanceTicks(50);
    Settle();
    EXPECT_EQ(ticks.size(), 2u);
    AdvanceTicks(50);
    Settle();
    EXPECT_EQ(ticks.size(), 3u);
    EXPECT_TRUE(KillTimer(window_, 7));
    EXPECT_FALSE(KillTimer(window_, 7));
    AdvanceTicks(500);
    Settle();
    EXPECT_EQ(ticks.size(), 3u);
}

TEST_F(TimerTest, AProcedureTakesTheTicksOfItsTimerAndATimerGoesWithItsWindow) {
    const UINT id = SetTimer(0, 0, 30, TimerProcedure);
    ASSERT_NE(id, 0);
    SetTimer(window_, 1, 30, TimerProcedure);
    AdvanceTicks(30);
    Settle();
    EXPECT_EQ(ticks.size(), 2u);
    EXPECT_NE(std::find(ticks.begin(), ticks.end(), Tick{0, static_cast<UINT>(id + 1000)}),
              ticks.end());
    EXPECT_NE(std::find(ticks.begin(), ticks.end(), Tick{window_, 1001}), ticks.end());
    DestroyWindow(window_);
    ticks.clear();
    AdvanceTicks(30);
    Settle();
    EXPECT_EQ(ticks, (std::vector<Tick>{{0, static_cast<UINT>(id + 1000)}}));
    KillTimer(0, id);
}

TEST_F(TimerTest, TimersComeAfterPostedMessagesAndPainting) {
    SetTimer(window_, 1, 10, nullptr);
    AdvanceTicks(10);
    PostMessage(window_, WM_USER, 0, 0);
    InvalidateRect(window_, nullptr, TRUE);
    MSG first, second, third;
    ASSERT_TRUE(PeekMessage(&first, 0, 0, 0, PM_REMOVE));
    ASSERT_TRUE(PeekMessage(&second, 0, 0, 0, PM_REMOVE));
    DispatchMessage(&second);
    ASSERT_TRUE(PeekMessage(&third, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(first.message, WM_USER);
    EXPECT_EQ(second.message, WM_PAINT);
    EXPECT_EQ(third.message, WM_TIMER);
}

// The caret of a focused edit field: shown, then off and on again every
// blink time; hidden twice, it shows again only after the second ShowCaret.
TEST_F(TimerTest, TheCaretBlinksAndItsHidingNests) {
    HWND edit = CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 150, 24,
                             window_, 0, 0, nullptr);
    SetFocus(edit);
    Settle();
    EXPECT_EQ(GetCaretBlinkTime(), 530);
    POINT caret;
    ASSERT_TRUE(GetCaretPos(&caret));
    POINT onScreen = OnScreen(edit, caret.x, caret.y + 4);
    auto caretShows = [&] { return Pixel(onScreen.x, onScreen.y) == RGB(0, 0, 0); };
    EXPECT_TRUE(caretShows());
    AdvanceTicks(529);
    Settle();
    EXPECT_TRUE(caretShows());
    AdvanceTicks(1);
    Settle();
    EXPECT_FALSE(caretShows());
    AdvanceTicks(530);
    Settle();
    EXPECT_TRUE(caretShows());

    EXPECT_TRUE(HideCaret(edit));
    EXPECT_TRUE(HideCaret(0));
    EXPECT_FALSE(caretShows());
    EXPECT_TRUE(ShowCaret(edit));
    AdvanceTicks(530);
    Settle();
    EXPECT_FALSE(caretShows()) << "hidden once more";
    EXPECT_TRUE(ShowCaret(edit));
    EXPECT_TRUE(caretShows());
    EXPECT_FALSE(ShowCaret(edit)) << "not hidden";

    SetCaretBlinkTime(200);
    AdvanceTicks(200);
    Settle();
    EXPECT_FALSE(caretShows());
    // Typing moves it, shown at once.
    win16::automation::TypeText("ab");
    Settle();
    POINT moved;
    GetCaretPos(&moved);
    EXPECT_GT(moved.x, caret.x);
    onScreen = OnScreen(edit, moved.x, moved.y + 4);
    EXPECT_TRUE(caretShows());
    // Without the focus, no caret.
    SetFocus(window_);
    Settle();
    EXPECT_FALSE(caretShows());
    EXPECT_FALSE(HideCaret(edit));
}

} // namespace
