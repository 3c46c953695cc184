// Driving the layer from tests, benchmarks and the screenshot tool: a
// headless screen with a virtual clock, input injected at screen positions,
// the queue run until idle, windows listed and found, and the screen composed
// into pixels or a PNG. Not part of the program's API (win16.h leaves it out).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "win16/window.h"

namespace win16::backend {
struct Canvas;
}

namespace win16::automation {

// Starts afresh on a headless screen: every window and the program's window
// classes are dropped without messages, the queue, focus and input are
// cleared, and the virtual clock stands at the given date with the ticks at 0.
void StartHeadless(int width = 640, int height = 480);
struct Date {
    int year = 2000;
    int month = 1;
    int day = 1;
};
void SetDate(Date date);
void AdvanceTicks(DWORD milliseconds);
// Every read of the tick count moves the clock on by this much, so that
// program code that waits for ticks to pass comes to its end.
void AdvanceTicksPerRead(DWORD milliseconds);

// The "hardware" mouse buttons that GetAsyncKeyState reports, apart from the
// presses and releases injected below.
void HoldLeftButton(bool held);
// The held left button is let go once GetTickCount reaches now + `after`.
void ReleaseLeftButtonAfter(DWORD after);

// Modifier bits for keys and clicks.
constexpr unsigned kShift = 1;
constexpr unsigned kControl = 2;
constexpr unsigned kAlt = 4;

// Mouse input at screen positions; button 0 left, 1 right, 2 middle. Each
// press is an input event of its own time: two clicks are a double click only
// through DoubleClick.
void MoveMouse(int x, int y);
void Press(int x, int y, int button = 0);
void Release(int x, int y, int button = 0);
void Click(int x, int y, int button = 0, unsigned modifiers = 0);
void DoubleClick(int x, int y);
void Drag(int fromX, int fromY, int toX, int toY, int steps = 4);
// The wheel turned by `distance` (120 a notch, positive away from the user).
void Wheel(int x, int y, int distance);

// Keys: a virtual key pressed and let go with the modifiers held around it.
void PressKey(int virtualKey, unsigned modifiers = 0);
void KeyDown(int virtualKey);
void KeyUp(int virtualKey);
// Characters as typed: '\r' and '\n' press Enter, '\t' Tab, '\b' Backspace,
// '\x1b' Escape; every other byte arrives as a character (WM_CHAR).
void TypeText(const std::string& text);

// What the message loop does with each message it takes; by default
// TranslateMessage and DispatchMessage. A program with its own loop (dialog
// keyboard handling) sets its step here.
using MessageStep = std::function<void(MSG&)>;
void SetMessageStep(MessageStep step);
// Takes and handles messages until the queue is empty (paint included);
// returns how many were handled. A WM_QUIT ends it too (see QuitCode).
int RunUntilIdle(int limit = 1000000);
std::optional<int> QuitCode();
// When program code waits for input itself (a modal loop) and the queue is
// empty, the next of these actions runs; with none left, the wait is a fault.
void WhenIdle(std::function<void()> action);
// With no such action left, a message box that waits is answered with its
// default button, as a user pressing Enter would answer it (for runs that
// do not care about the answers, such as fuzzing). Off until asked for; a
// new StartHeadless turns it off.
void AnswerMessageBoxes(bool answer);

struct WindowInfo {
    HWND hwnd = 0;
    HWND parent = 0; // 0 for top-level windows
    std::string className;
    std::string text;
    WORD id = 0;
    RECT rect{0, 0, 0, 0}; // screen coordinates
    bool visible = false;
    bool enabled = false;
    bool focused = false;
    bool active = false;
};
WindowInfo Describe(HWND hwnd);
// Every window, top-level windows in z-order (topmost first), each followed
// by its descendants.
std::vector<WindowInfo> ListWindows();
// The first matching window in that order, 0 when none; a null argument
// matches anything.
HWND FindByClass(const char* className, const char* text = nullptr);
HWND FindById(HWND parent, WORD id);
// The centre of a window on the screen, for clicking it.
POINT CentreOf(HWND hwnd);

// The screen as it looks: top-level windows in z-order on the desktop colour.
void ComposeScreen(backend::Canvas& screen);
COLORREF PixelAt(int x, int y); // RGB() of a screen pixel
bool WriteScreenshot(const char* path, int scale = 1);

int BeepCount();
// Of those, the beeps that are not the simple beep (MessageBeep(-1)).
int DefaultBeepCount();

} // namespace win16::automation
