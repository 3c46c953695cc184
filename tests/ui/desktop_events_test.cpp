// What a desktop's window manager does to top-level windows, as the sdl
// backend reports it, and how the layer follows: moves, closes of a named
// window, the focus going to another program and back, a key used up by the
// program typing nothing, and the PRIMARY selection of edit fields.
#include <functional>
#include <string>
#include <vector>

#include "backend/backend.h"
#include "backend/headless.h"
#include "control_fixture.h"

namespace {

using namespace win16::automation;
using win16::backend::InputEvent;
using Kind = win16::backend::InputEvent::Kind;

struct Seen {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    bool operator==(const Seen&) const = default;
};
std::vector<Seen> seen;

// Top-level windows that note their system commands and caption changes,
// and leave SC_CLOSE undone so that the test sees where it went.
LRESULT CALLBACK Recording(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SYSCOMMAND || message == WM_NCACTIVATE)
        seen.push_back(
            {hwnd, message,
             static_cast<WPARAM>(message == WM_SYSCOMMAND ? (wParam & 0xFFF0) : wParam)});
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE)
        return 0;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

void FromDesktop(Kind kind, HWND window, RECT rect = {}) {
    InputEvent e;
    e.kind = kind;
    e.window = window;
    e.rect = rect;
    win16::backend::QueueInput(e);
    RunUntilIdle();
}

class DesktopEventsTest : public ui::ControlTest {
  protected:
    void SetUp() override {
        ui::ControlTest::SetUp();
        seen.clear();
        RegisterTestClass("Recording", Recording);
    }
    static HWND TopLevel(const char* title, int x, HWND owner = 0) {
        HWND w = CreateWindow("Recording", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, 40, 200, 150,
                              owner, 0, 0, nullptr);
        RunUntilIdle();
        return w;
    }
    static std::vector<Seen> Commands() {
        std::vector<Seen> out;
        for (const Seen& s : seen)
            if (s.message == WM_SYSCOMMAND)
                out.push_back(s);
        return out;
    }
};

TEST_F(DesktopEventsTest, FollowsTheWindowManagersMovesAndSizes) {
    HWND frame = TopLevel("Frame", 20);
    FromDesktop(Kind::Placed, frame, RECT{60, 70, 260, 220});
    RECT r;
    GetWindowRect(frame, &r);
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}),
              (std::vector<LONG>{60, 70, 260, 220}));
    // The window under a click is where the window manager put it.
    EXPECT_EQ(WindowFromPoint(POINT{250, 210}), frame);
    FromDesktop(Kind::Placed, frame, RECT{60, 70, 360, 300});
    GetWindowRect(frame, &r);
    EXPECT_EQ(r.right - r.left, 300);
    EXPECT_EQ(r.bottom - r.top, 230);
}

std::vector<LONG> RectOf(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    return {r.left, r.top, r.right, r.bottom};
}

// Clicks the window's maximize (or restore) box, found by hit-testing its caption.
void ClickZoomBox(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    const int y = r.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    for (int x = r.right - 1; x > r.left; --x)
        if (SendMessage(w, WM_NCHITTEST, 0, MAKELONG(x, y)) == HTMAXBUTTON) {
            win16::automation::Click(x - 2, y);
            RunUntilIdle();
            return;
        }
    ADD_FAILURE() << "no maximize box on the caption";
}

// Maximized by the window manager, the window is maximized as by its own box,
// at the place the desktop gave: the box restores it to where it was.
TEST_F(DesktopEventsTest, TheWindowManagersMaximizeIsTheWindowsOwn) {
    HWND frame = TopLevel("Frame", 20);
    const std::vector<LONG> normal = RectOf(frame);
    FromDesktop(Kind::Maximized, frame, RECT{0, 0, 640, 450});
    EXPECT_TRUE(IsZoomed(frame));
    EXPECT_EQ(RectOf(frame), (std::vector<LONG>{0, 0, 640, 450}));
    RECT client;
    GetClientRect(frame, &client);
    EXPECT_GT(client.right, 600) << "the client area was not fitted to the new size";
    // Moves while maximized (the window manager settling it) keep the state.
    FromDesktop(Kind::Placed, frame, RECT{0, 0, 640, 450});
    EXPECT_TRUE(IsZoomed(frame));
    seen.clear();
    ClickZoomBox(frame);
    EXPECT_EQ(Commands(), (std::vector<Seen>{{frame, WM_SYSCOMMAND, SC_RESTORE}}));
    EXPECT_FALSE(IsZoomed(frame));
    EXPECT_EQ(RectOf(frame), normal);
}

// The window manager's unmaximize puts the window where the desktop says,
// in its normal state, whoever maximized it.
TEST_F(DesktopEventsTest, TheWindowManagersUnmaximizeTakesItsPlace) {
    const RECT given{100, 90, 330, 260};
    for (bool ownBox : {false, true}) {
        SCOPED_TRACE(ownBox ? "maximized by its box" : "maximized by the window manager");
        HWND frame = TopLevel("Frame", 20);
        if (ownBox)
            ClickZoomBox(frame);
        else
            FromDesktop(Kind::Maximized, frame, RECT{0, 0, 640, 450});
        ASSERT_TRUE(IsZoomed(frame));
        FromDesktop(Kind::Unmaximized, frame, given);
        EXPECT_FALSE(IsZoomed(frame));
        EXPECT_EQ(RectOf(frame), (std::vector<LONG>{100, 90, 330, 260}));
        // Its normal place is now that one: maximized and restored again by
        // its box, it comes back there.
        ClickZoomBox(frame);
        EXPECT_TRUE(IsZoomed(frame));
        ClickZoomBox(frame);
        EXPECT_EQ(RectOf(frame), (std::vector<LONG>{100, 90, 330, 260}));
        DestroyWindow(frame);
    }
}

// A window manager keeps a window maximized while it is an icon: it brings
// it back maximized, and the box then restores the place from before.
TEST_F(DesktopEventsTest, AnIconTheWindowManagerKeptMaximizedComesBackSo) {
    HWND frame = TopLevel("Frame", 20);
    const std::vector<LONG> normal = RectOf(frame);
    FromDesktop(Kind::Maximized, frame, RECT{0, 0, 640, 450});
    FromDesktop(Kind::Minimized, frame);
    ASSERT_TRUE(IsIconic(frame));
    FromDesktop(Kind::Maximized, frame, RECT{0, 0, 640, 450});
    EXPECT_FALSE(IsIconic(frame));
    EXPECT_TRUE(IsZoomed(frame));
    EXPECT_EQ(RectOf(frame), (std::vector<LONG>{0, 0, 640, 450}));
    ClickZoomBox(frame);
    EXPECT_EQ(RectOf(frame), normal);
}

TEST_F(DesktopEventsTest, AClosePromptsTheWindowItNamesNotTheActiveOne) {
    HWND frame = TopLevel("Frame", 20);
    HWND help = TopLevel("Help", 300);
    SetActiveWindow(frame);
    FromDesktop(Kind::Close, help);
    EXPECT_EQ(Commands(), (std::vector<Seen>{{help, WM_SYSCOMMAND, SC_CLOSE}}));
    seen.clear();
    SetActiveWindow(help);
    FromDesktop(Kind::Close, frame);
    EXPECT_EQ(Commands(), (std::vector<Seen>{{frame, WM_SYSCOMMAND, SC_CLOSE}}));
}

TEST_F(DesktopEventsTest, ADisabledOwnerBringsItsModalWindowForward) {
    HWND frame = TopLevel("Frame", 20);
    HWND box = TopLevel("Box", 300, frame);
    EnableWindow(frame, FALSE);
    SetActiveWindow(frame); // not allowed to stay: it is disabled
    FromDesktop(Kind::Close, frame);
    EXPECT_TRUE(Commands().empty()) << "a disabled window was asked to close";
    EXPECT_EQ(GetActiveWindow(), box);
    FromDesktop(Kind::Activated, frame);
    EXPECT_EQ(GetActiveWindow(), box);
    win16::automation::Click(50, 100); // on the frame
    RunUntilIdle();
    EXPECT_EQ(GetActiveWindow(), box);
}

TEST_F(DesktopEventsTest, LeavingForAnotherProgramEndsMenusAndHeldKeys) {
    HWND frame = TopLevel("Frame", 20);
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, 100, "&New");
    AppendMenu(bar, MF_POPUP, file, "&File");
    SetMenu(frame, bar);
    SetActiveWindow(frame);
    RunUntilIdle();
    KeyDown(VK_MENU); // Alt+Tab: the window manager takes the Tab
    PressKey('F', kAlt);
    RunUntilIdle();
    HWND popup = 0;
    for (const WindowInfo& w : ListWindows())
        if (w.className == "#32768" && w.visible)
            popup = w.hwnd;
    ASSERT_NE(popup, HWND{0}) << "Alt+F opened no menu";
    seen.clear();
    FromDesktop(Kind::Deactivated, 0);
    EXPECT_FALSE(IsWindowVisible(popup));
    EXPECT_GE(GetKeyState(VK_MENU), 0) << "Alt still counts as held";
    EXPECT_EQ(seen, (std::vector<Seen>{{frame, WM_NCACTIVATE, FALSE}}));
    seen.clear();
    FromDesktop(Kind::Activated, frame);
    EXPECT_EQ(seen, (std::vector<Seen>{{frame, WM_NCACTIVATE, TRUE}}));
    EXPECT_EQ(GetActiveWindow(), frame);
}

// Alt pressed and let go alone opens the menu bar, but only when nothing
// came between the two: a window manager that takes Alt+F4 for itself
// leaves the program the press, then a close request, then the release.
TEST_F(DesktopEventsTest, AnAltReleaseAfterTheDesktopActedIsNoAltTap) {
    struct Case {
        const char* between;
        std::function<void(HWND frame, HWND help)> act;
        bool opensMenu;
    };
    const Case cases[] = {
        {"nothing", [](HWND, HWND) {}, true},
        {"a close request", [](HWND, HWND help) { FromDesktop(Kind::Close, help); }, false},
        {"the help window going, its owner active again",
         [](HWND, HWND help) { DestroyWindow(help); }, false},
        {"an activation", [](HWND frame, HWND) { FromDesktop(Kind::Activated, frame); }, false},
        {"a move",
         [](HWND, HWND help) {
             FromDesktop(Kind::Placed, help, RECT{310, 50, 510, 200});
         },
         false},
        {"a click",
         [](HWND, HWND help) {
             POINT p = CentreOf(help);
             win16::automation::Click(p.x, p.y);
             RunUntilIdle();
         },
         false},
    };
    for (const Case& c : cases) {
        HWND frame = TopLevel("Frame", 20);
        HWND help = TopLevel("Help", 300, frame);
        SetActiveWindow(help);
        RunUntilIdle();
        seen.clear();
        KeyDown(VK_MENU);
        RunUntilIdle();
        c.act(frame, help);
        KeyUp(VK_MENU);
        RunUntilIdle();
        bool menu = false;
        for (const Seen& s : Commands())
            menu = menu || s.wParam == SC_KEYMENU;
        EXPECT_EQ(menu, c.opensMenu) << "Alt, then " << c.between << ", then Alt let go";
        PressKey(VK_ESCAPE);
        PressKey(VK_ESCAPE);
        RunUntilIdle();
        // The next tap is a tap again.
        seen.clear();
        PressKey(VK_MENU);
        RunUntilIdle();
        EXPECT_EQ(Commands().size(), 1u) << c.between;
        PressKey(VK_ESCAPE);
        PressKey(VK_ESCAPE);
        RunUntilIdle();
        DestroyWindow(help);
        DestroyWindow(frame);
        RunUntilIdle();
    }
}

// The menu bar in use by the keyboard as the desktop iconifies the window
// (its task bar, its key): the menu ends with it, and the window comes back
// as it was.
TEST_F(DesktopEventsTest, AMenuInUseEndsAsTheDesktopIconifiesItsWindow) {
    HWND frame = TopLevel("Frame", 20);
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, 100, "&New");
    AppendMenu(bar, MF_POPUP, file, "&File");
    SetMenu(frame, bar);
    HWND inside = CreateWindow("Recording", "Inside", WS_CHILD | WS_VISIBLE, 0, 0, 50, 30, frame, 0,
                               0, nullptr);
    SetActiveWindow(frame);
    RunUntilIdle();
    auto place = [&] {
        RECT r;
        GetWindowRect(inside, &r);
        return std::vector<LONG>{r.left, r.top, r.right, r.bottom};
    };
    const std::vector<LONG> before = place();
    const COLORREF barColour = PixelAt(60, 40 + GetSystemMetrics(SM_CYCAPTION) + 4);
    PressKey(VK_MENU); // the bar in use: File highlighted
    RunUntilIdle();
    ASSERT_NE(PixelAt(60, 40 + GetSystemMetrics(SM_CYCAPTION) + 4), barColour);
    FromDesktop(Kind::Minimized, frame); // the focus stays (no other program)
    EXPECT_TRUE(IsIconic(frame));
    FromDesktop(Kind::Restored, frame);
    FromDesktop(Kind::Activated, frame);
    EXPECT_FALSE(IsIconic(frame));
    EXPECT_EQ(place(), before) << "the window inside moved";
    EXPECT_EQ(PixelAt(60, 40 + GetSystemMetrics(SM_CYCAPTION) + 4), barColour)
        << "the bar is still in use";
}

// The question that a close request asks (save the typing?) comes up with
// no menu of its own open, and its keys answer it.
TEST_F(DesktopEventsTest, TheQuestionOfACloseWithAltHeldAnswersItsKeys) {
    static int answer = 0;
    answer = 0;
    RegisterTestClass("Asking", [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_CLOSE) {
            answer = MessageBox(hwnd, "Save the changes?", "Question", MB_YESNOCANCEL);
            return LRESULT{0};
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    });
    HWND frame = CreateWindow("Asking", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 40, 300, 200,
                              0, 0, 0, nullptr);
    HWND edit = CreateWindow("EDIT", "Una", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 200, 23,
                             frame, 0, 0, nullptr);
    SetActiveWindow(frame);
    SetFocus(edit);
    RunUntilIdle();
    KeyDown(VK_MENU); // Alt+F4, the F4 taken by the window manager
    InputEvent close;
    close.kind = Kind::Close;
    close.window = frame;
    win16::backend::QueueInput(close);
    bool menuOpen = true;
    WhenIdle([] { KeyUp(VK_MENU); });
    WhenIdle([&] {
        menuOpen = false;
        for (const WindowInfo& w : ListWindows())
            menuOpen = menuOpen || (w.className == "#32768" && w.visible);
        TypeText("n");
    });
    // Should N not have answered: out of the menu and the box.
    WhenIdle([] { PressKey(VK_ESCAPE); });
    WhenIdle([] { PressKey(VK_ESCAPE); });
    RunUntilIdle();
    EXPECT_FALSE(menuOpen) << "the question opened with a menu dropped down";
    EXPECT_EQ(answer, IDNO);
    DestroyWindow(frame);
    RunUntilIdle();
}

// A key's text arrives apart from the key (SDL's text input): it counts only
// when the loop translated the key, as TranslateMessage makes the characters
// on the original platform.
TEST_F(DesktopEventsTest, TheTextOfAKeyThatWasUsedUpIsDropped) {
    HWND edit = Add("EDIT", "Ann", WS_BORDER, 20, 20, 200, 23, 10);
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(3, 3));
    RunUntilIdle();
    // The loop of a program with an accelerator on Y: it uses up the key.
    SetMessageStep([](MSG& msg) {
        if (msg.message == WM_KEYDOWN && msg.wParam == 'Y')
            return;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    });
    unsigned press = 0;
    for (char c : std::string("yes")) {
        InputEvent key;
        key.kind = Kind::KeyDown;
        key.virtualKey = c - 'a' + 'A';
        key.keyPress = ++press;
        win16::backend::QueueInput(key);
        InputEvent text = key;
        text.kind = Kind::Char;
        text.character = static_cast<BYTE>(c);
        win16::backend::QueueInput(text);
        key.kind = Kind::KeyUp;
        win16::backend::QueueInput(key);
    }
    InputEvent typedAlone; // text from no known key (an input method)
    typedAlone.kind = Kind::Char;
    typedAlone.character = '!';
    win16::backend::QueueInput(typedAlone);
    RunUntilIdle();
    SetMessageStep(nullptr);
    EXPECT_EQ(ui::Text(edit), "Annes!");
}

TEST_F(DesktopEventsTest, ASelectionIsPrimaryAndTheMiddleButtonPastesIt) {
    auto& display = dynamic_cast<win16::backend::HeadlessBackend&>(win16::backend::Current());
    HWND name = Add("EDIT", "Ann Smith", WS_BORDER, 20, 20, 200, 23, 10);
    HWND other = Add("EDIT", "Dear ", WS_BORDER, 20, 60, 200, 23, 11);
    HWND secret = Add("EDIT", "hidden", WS_BORDER | ES_PASSWORD, 20, 100, 200, 23, 12);
    DoubleClick(name, 8, 10); // on "Ann"
    EXPECT_EQ(display.selectionText(), "Ann");
    DoubleClick(secret, 8, 10);
    EXPECT_EQ(display.selectionText(), "Ann") << "a password became the selection";
    RECT format;
    SendMessage(other, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    POINT end = OnScreen(other, format.right - 2, format.top + 5);
    win16::automation::Click(end.x, end.y, 2);
    RunUntilIdle();
    EXPECT_EQ(ui::Text(other), "Dear Ann");
    EXPECT_EQ(GetFocus(), other);
    // The clipboard is apart from the selection.
    display.setClipboardText("clip");
    display.setSelectionText("\x80 5");
    SendMessage(name, EM_SETSEL, 0, MAKELONG(0, 0));
    win16::automation::Click(OnScreen(name, 2, 10).x, OnScreen(name, 2, 10).y, 2);
    RunUntilIdle();
    EXPECT_EQ(ui::Text(name), "\x80 5Ann Smith");
}

} // namespace
