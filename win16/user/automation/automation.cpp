/*
 * Drives a program without a real display: it injects mouse and keyboard input, runs the message
 * loop and inspects windows and pixels. StartHeadless comes first, since it installs the backend
 * and the virtual clock and clears the session. Input functions only queue events; RunUntilIdle
 * then takes the resulting messages and dispatches them or hands them to the message step. The
 * session shared by these functions holds that step, the idle actions, the quit code and the time
 * stamped on input. Window queries and screenshots read the window objects directly.
 */
#include "win16/automation.h"

#include <deque>
#include <set>

#include "backend/headless.h"
#include "gdi/png.h"
#include "gdi/surface.h"
#include "kernel/clock.h"
#include "user/start_up.h"
#include "user/wm/window_class.h"
#include "user/wm/window_object.h"
#include "win16/automation_message_box.h"
#include "win16/kernel.h"

using namespace win16::user;
using win16::backend::InputEvent;
using Kind = win16::backend::InputEvent::Kind;

namespace win16::automation {

namespace {

// StartHeadless replaces it whole, so steps, idle actions and answers must be set after that call.
struct Session {
    MessageStep step;
    std::optional<int> quitCode;
    std::deque<std::function<void()>> idleActions;
    DWORD inputTime = 0; // each injected event's time; presses a second apart
    bool answerMessageBoxes = false;
};

Session& Current() {
    static Session session;
    return session;
}

// Null when another kind of backend is installed. Callers then skip the simulated mouse state or
// report zero.
backend::HeadlessBackend* Headless() {
    return dynamic_cast<backend::HeadlessBackend*>(&backend::Current());
}

void Queue(InputEvent e) {
    // Zero means that no time was given, which is why StartHeadless starts inputTime at 1000.
    if (e.time == 0)
        e.time = Current().inputTime;
    backend::QueueInput(e);
}

void Mouse(Kind kind, int x, int y, int button) {
    InputEvent e;
    e.kind = kind;
    e.pt = POINT{x, y};
    e.button = button;
    // The polled position and buttons change at once, while the event waits in the queue. Buttons
    // are bits: button 0 is mask 1 and button 1 is mask 2.
    if (auto* h = Headless()) {
        h->setMousePosition(e.pt);
        if (kind == Kind::ButtonDown)
            h->setMouseButtons(h->mouseButtons() | (1u << button));
        else if (kind == Kind::ButtonUp)
            h->setMouseButtons(h->mouseButtons() & ~(1u << button));
    }
    Queue(e);
}

void Key(Kind kind, int vk) {
    InputEvent e;
    e.kind = kind;
    e.virtualKey = vk;
    Queue(e);
}

// Bit 0 is Shift, bit 1 Control and bit 2 Alt, so 3 holds Shift and Control.
void WithModifiers(unsigned modifiers, bool down) {
    const int keys[] = {VK_SHIFT, VK_CONTROL, VK_MENU};
    for (int i = 0; i < 3; ++i)
        if (modifiers & (1u << i))
            Key(down ? Kind::KeyDown : Kind::KeyUp, keys[i]);
}

// Presses lie a second apart so that no two clicks make a double click by
// chance; DoubleClick puts its two presses together.
void NextPressTime() {
    Current().inputTime += 1000;
}

bool RunIdleAction() {
    Session& s = Current();
    // Message boxes are answered only when no queued action is left, so a test's own actions go
    // first.
    if (s.idleActions.empty())
        return s.answerMessageBoxes && AnswerMessageBox();
    // Taken off the queue before it runs: an action that starts a nested message loop is not run a
    // second time from there, and it may add further actions.
    auto action = std::move(s.idleActions.front());
    s.idleActions.pop_front();
    action();
    return true;
}

WindowInfo DescribeOne(HWND hwnd);

// A window comes before its children, depth first, and the searches below return the first match
// in this order.
void DescribeTree(HWND hwnd, std::vector<WindowInfo>& out) {
    out.push_back(DescribeOne(hwnd));
    if (Window* w = FindWindowObject(hwnd))
        for (HWND child : w->children)
            DescribeTree(child, out);
}

WindowInfo DescribeOne(HWND hwnd) {
    return automation::Describe(hwnd);
}

} // namespace

void StartHeadless(int width, int height) {
    // The old windows go before the new backend comes in, and USER starts last, when backend,
    // clock and session are ready. Time stands still from tick 0 until a test advances it.
    ResetUser();
    auto headless = std::make_unique<backend::HeadlessBackend>(SIZE{width, height});
    headless->setIdleHandler(RunIdleAction);
    backend::Install(std::move(headless));
    clock::UseVirtualClock();
    clock::SetTicks(0);
    clock::SetAdvancePerRead(0);
    clock::SetDate(2000, 1, 1);
    Current() = Session{};
    Current().inputTime = 1000;
    StartUser();
}

void SetDate(Date date) {
    clock::SetDate(date.year, date.month, date.day);
}

void AdvanceTicks(DWORD milliseconds) {
    clock::AdvanceTicks(milliseconds);
}
void AdvanceTicksPerRead(DWORD milliseconds) {
    clock::SetAdvancePerRead(milliseconds);
}

// Changes only the button state that the program can poll; no event is queued.
void HoldLeftButton(bool held) {
    if (auto* h = Headless())
        h->setMouseButtons(held ? (h->mouseButtons() | 1u) : (h->mouseButtons() & ~1u));
}

void ReleaseLeftButtonAfter(DWORD after) {
    // The argument is a delay, turned into an absolute tick: 200 asked for at tick 500 means
    // release at 700.
    if (auto* h = Headless())
        h->releaseLeftButtonAtTick(GetTickCount() + after);
}

void MoveMouse(int x, int y) {
    Mouse(Kind::MouseMove, x, y, 0);
}

void Press(int x, int y, int button) {
    NextPressTime();
    Mouse(Kind::MouseMove, x, y, 0);
    Mouse(Kind::ButtonDown, x, y, button);
}

void Release(int x, int y, int button) {
    Mouse(Kind::MouseMove, x, y, 0);
    Mouse(Kind::ButtonUp, x, y, button);
}

// The modifier keys go down before the press and up after the release, so they enclose the whole
// click.
void Click(int x, int y, int button, unsigned modifiers) {
    WithModifiers(modifiers, true);
    Press(x, y, button);
    Release(x, y, button);
    WithModifiers(modifiers, false);
}

void DoubleClick(int x, int y) {
    Press(x, y, 0);
    Release(x, y, 0);
    // With the first press at 2000 the second comes at 2100, and no mouse move lies between them.
    Current().inputTime += 100;
    Mouse(Kind::ButtonDown, x, y, 0);
    Mouse(Kind::ButtonUp, x, y, 0);
}

void Drag(int fromX, int fromY, int toX, int toY, int steps) {
    Press(fromX, fromY, 0);
    // At least one step, which also avoids a division by zero. Multiplying before dividing makes
    // the last step land exactly on the target: 0 to 10 in 4 steps gives 2, 5, 7 and 10.
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i)
        Mouse(Kind::MouseMove, fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps,
              0);
    Release(toX, toY, 0);
}

// Does not go through Mouse, so the position that the backend reports stays where it was.
void Wheel(int x, int y, int distance) {
    InputEvent e;
    e.kind = Kind::Wheel;
    e.pt = POINT{x, y};
    e.wheel = distance;
    Queue(e);
}

void KeyDown(int virtualKey) {
    Key(Kind::KeyDown, virtualKey);
}
void KeyUp(int virtualKey) {
    Key(Kind::KeyUp, virtualKey);
}

void PressKey(int virtualKey, unsigned modifiers) {
    WithModifiers(modifiers, true);
    KeyDown(virtualKey);
    KeyUp(virtualKey);
    WithModifiers(modifiers, false);
}

void TypeText(const std::string& text) {
    for (unsigned char c : text) {
        // Control characters become key presses, so "\r\n" presses Return twice. Other bytes are
        // queued as characters without key events.
        int vk = c == '\r' || c == '\n' ? VK_RETURN
                 : c == '\t'            ? VK_TAB
                 : c == '\b'            ? VK_BACK
                 : c == 0x1B            ? VK_ESCAPE
                                        : 0;
        if (vk) {
            PressKey(vk);
            continue;
        }
        InputEvent e;
        e.kind = Kind::Char;
        e.character = c;
        Queue(e);
    }
}

// While a step is set, RunUntilIdle neither translates nor dispatches; the step has to do that
// itself. An empty step brings back the normal handling.
void SetMessageStep(MessageStep step) {
    Current().step = std::move(step);
}

// Ends when no message is waiting, the limit is reached, WM_QUIT arrives or a timer repeats. The
// count includes the message that ended the run.
int RunUntilIdle(int limit) {
    int handled = 0;
    MSG msg;
    // A timer that comes round a second time while nothing else is waiting
    // means the program is idle: on a clock that moves with every read, it
    // would come round for ever.
    std::set<std::pair<HWND, WPARAM>> timersSeen;
    bool idle = false;
    while (!idle && handled < limit && PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
        // A timer is known by its window and id together. The repeated one is still handled, and
        // the loop stops before fetching another message.
        if (msg.message == WM_TIMER)
            idle = !timersSeen.insert({msg.hwnd, msg.wParam}).second;
        ++handled;
        if (msg.message == WM_QUIT) {
            // The code is read as a signed 16-bit value, so 0xFFFF becomes -1.
            Current().quitCode = static_cast<int>(static_cast<short>(msg.wParam));
            break;
        }
        if (Current().step) {
            Current().step(msg);
        } else {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    return handled;
}

std::optional<int> QuitCode() {
    return Current().quitCode;
}

void WhenIdle(std::function<void()> action) {
    Current().idleActions.push_back(std::move(action));
}

void AnswerMessageBoxes(bool answer) {
    Current().answerMessageBoxes = answer;
}

WindowInfo Describe(HWND hwnd) {
    WindowInfo info;
    Window* w = FindWindowObject(hwnd);
    // An unknown window, or one without a parent, gives an empty description with hwnd 0.
    if (!w || w->parent == 0)
        return info;
    info.hwnd = hwnd;
    // A window without WS_CHILD has a parent inside USER too, but is reported with parent 0 and id
    // 0.
    info.parent = (w->style & WS_CHILD) ? w->parent : 0;
    info.className = w->windowClass ? w->windowClass->name : "";
    char text[1024];
    GetWindowText(hwnd, text, sizeof text);
    info.text = text;
    info.id = (w->style & WS_CHILD) ? w->id : 0;
    info.rect = WindowRectOnScreen(*w);
    info.visible = IsShown(*w);
    info.enabled = !(w->style & WS_DISABLED);
    info.focused = GetFocus() == hwnd;
    info.active = GetActiveWindow() == hwnd;
    return info;
}

std::vector<WindowInfo> ListWindows() {
    std::vector<WindowInfo> all;
    for (HWND h : Desktop().children)
        DescribeTree(h, all);
    return all;
}

HWND FindByClass(const char* className, const char* text) {
    for (const WindowInfo& info : ListWindows()) {
        // Compares class objects and not names, so FindWindowClass decides which names are equal.
        // A null className or text matches any window.
        if (className && FindWindowClass(className) != FindWindowObject(info.hwnd)->windowClass)
            continue;
        if (text && info.text != text)
            continue;
        return info.hwnd;
    }
    return 0;
}

HWND FindById(HWND parent, WORD id) {
    for (const WindowInfo& info : ListWindows())
        if (info.id == id && (!parent || info.parent == parent || IsChild(parent, info.hwnd)))
            return info.hwnd;
    return 0;
}

POINT CentreOf(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void ComposeScreen(backend::Canvas& screen) {
    SIZE size = backend::Current().screenSize();
    COLORREF desktop = GetSysColor(COLOR_BACKGROUND);
    // COLORREF keeps red in the low byte, a canvas in bits 16 to 23: 0x808000 becomes 0x008080.
    std::uint32_t fill =
        (GetRValue(desktop) << 16) | (GetGValue(desktop) << 8) | GetBValue(desktop);
    screen.resize(size.cx, size.cy, fill);
    const auto& tops = Desktop().children;
    // The children are ordered from the top down, so painting runs in reverse and the topmost
    // window is drawn last.
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        Window* w = FindWindowObject(*it);
        if (!w || !(w->style & WS_VISIBLE) || !w->canvas)
            continue;
        const backend::Canvas& c = *w->canvas;
        // Canvas and window may differ in size; only the part common to both is copied.
        int width = std::min(c.width, w->rect.right - w->rect.left);
        int height = std::min(c.height, w->rect.bottom - w->rect.top);
        for (int y = 0; y < height; ++y) {
            int sy = w->rect.top + y;
            if (sy < 0 || sy >= size.cy)
                continue;
            for (int x = 0; x < width; ++x) {
                // Windows may reach past the screen: with left at -5, the first five columns are
                // skipped and column 5 lands at 0.
                int sx = w->rect.left + x;
                if (sx >= 0 && sx < size.cx)
                    screen.row(sy)[sx] = c.pixels[static_cast<std::size_t>(y) * c.width + x];
            }
        }
    }
}

// One pixel of the composed screen, read from the topmost window there.
COLORREF PixelAt(int x, int y) {
    SIZE size = backend::Current().screenSize();
    if (x < 0 || y < 0 || x >= size.cx || y >= size.cy)
        return 0;
    for (HWND h : Desktop().children) {
        Window* w = FindWindowObject(h);
        if (!w || !(w->style & WS_VISIBLE) || !w->canvas || !RectContains(w->rect, POINT{x, y}))
            continue;
        int cx = x - w->rect.left, cy = y - w->rect.top;
        // The window covers the point but its canvas does not, so the search goes on below, which
        // matches what ComposeScreen paints.
        if (cx >= w->canvas->width || cy >= w->canvas->height)
            continue;
        std::uint32_t p = w->canvas->row(cy)[cx];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    return GetSysColor(COLOR_BACKGROUND);
}

bool WriteScreenshot(const char* path, int scale) {
    backend::Canvas screen;
    ComposeScreen(screen);
    return gdi::WritePng(screen, path, scale);
}

int BeepCount() {
    auto* h = Headless();
    return h ? h->beeps() : 0;
}

int DefaultBeepCount() {
    auto* h = Headless();
    return h ? h->defaultBeeps() : 0;
}

} // namespace win16::automation
