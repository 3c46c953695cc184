// Creation and destruction order, the queue, focus and activation by clicks,
// subclassing, double clicks, capture, window words and properties.
#include <string>
#include <vector>

#include "harness.h"

namespace {

// Checks the window manager's message traffic by letting small window procedures record what they
// receive and comparing the records with expected lists. Most of the windows use LoggingProc,
// which turns a message into a "title:message" entry in this shared list and then passes it on to
// DefWindowProc. Tests create windows, clear the list, act through direct calls or simulated
// input, and let the queue run before they look. The other procedures keep their own globals for
// parent notes, typed text and paint counts, which the tests reset before the step they measure.
std::vector<std::string> logged;

// The window's title is the first half of the entry, so test windows need distinct titles to be
// told apart. Titles are cut to 31 characters by the buffer.
void Log(HWND hwnd, const char* what) {
    char name[32];
    GetWindowText(hwnd, name, sizeof name);
    logged.push_back(std::string(name) + ":" + what);
}

// Gives the log name of a message, or null for one that is not logged. The tests filter entries by
// parts of these names, such as "destroy" or "button", so a new name that contains one of those
// parts would change their lists.
const char* Name(UINT message) {
    switch (message) {
        case WM_GETMINMAXINFO:
            return "getminmaxinfo";
        case WM_NCCREATE:
            return "nccreate";
        case WM_NCCALCSIZE:
            return "nccalcsize";
        case WM_CREATE:
            return "create";
        case WM_SIZE:
            return "size";
        case WM_MOVE:
            return "move";
        case WM_DESTROY:
            return "destroy";
        case WM_NCDESTROY:
            return "ncdestroy";
        case WM_ACTIVATE:
            return "activate";
        case WM_NCACTIVATE:
            return "ncactivate";
        case WM_SETFOCUS:
            return "setfocus";
        case WM_KILLFOCUS:
            return "killfocus";
        case WM_LBUTTONDOWN:
            return "lbuttondown";
        case WM_LBUTTONUP:
            return "lbuttonup";
        case WM_LBUTTONDBLCLK:
            return "lbuttondblclk";
        case WM_CHAR:
            return "char";
        case WM_USER:
            return "user";
        case WM_USER + 1:
            return "user+1";
        case WM_PAINT:
            return "paint";
        case WM_MOUSEMOVE:
            return "mousemove";
        default:
            return nullptr;
    }
}

LRESULT LoggingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (const char* name = Name(message)) {
        // The title is not yet stored when WM_NCCREATE arrives, since DefWindowProc stores it
        // while handling that message. The name therefore comes from the creation data, and must
        // not be null.
        if (message == WM_NCCREATE) {
            auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
            logged.push_back(std::string(cs->lpszName) + ":" + name);
        } else if (message != WM_GETMINMAXINFO || GetWindowTextLength(hwnd) > 0) {
            Log(hwnd, name);
        }
    }
    // The focus moves after the click is logged, so "lbuttondown" stands before the "killfocus"
    // and "setfocus" entries it causes.
    if (message == WM_LBUTTONDOWN)
        SetFocus(hwnd);
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class MessagesTest : public ui::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // The list is a global and outlives a test, so entries from an earlier one are dropped
        // here.
        logged.clear();
        RegisterTestClass("Logging", LoggingProc, GetStockObject(WHITE_BRUSH));
        // Shares its procedure with "Logging" and differs only in CS_DBLCLKS, so a difference in
        // the log comes from that style.
        RegisterTestClass("LoggingDbl", LoggingProc, GetStockObject(WHITE_BRUSH), CS_DBLCLKS);
    }
    static bool Logged(const std::string& entry) {
        for (const auto& e : logged)
            if (e == entry)
                return true;
        return false;
    }
};

TEST_F(MessagesTest, CreationAndDestructionRunInTheDocumentedOrder) {
    HWND top =
        CreateWindow("Logging", "top", WS_OVERLAPPEDWINDOW, 10, 10, 200, 150, 0, 0, 0, nullptr);
    HWND child =
        CreateWindow("Logging", "child", WS_CHILD | WS_VISIBLE, 5, 5, 50, 20, top, 7, 0, nullptr);
    ASSERT_TRUE(IsWindow(child));
    std::vector<std::string> created = {"top:nccreate", "top:create",     "top:size",
                                        "top:move",     "child:nccreate", "child:create",
                                        "child:size",   "child:move"};
    // The size queries are left out, so that the comparison covers just the order of the creation,
    // size and move messages.
    std::vector<std::string> creation;
    for (const auto& e : logged)
        if (e.find("calcsize") == std::string::npos && e.find("minmax") == std::string::npos)
            creation.push_back(e);
    EXPECT_EQ(creation, created);
    EXPECT_EQ(GetParent(child), top);
    EXPECT_EQ(GetWindowWord(child, GWW_ID), 7);

    logged.clear();
    DestroyWindow(top);
    // WM_DESTROY goes from the parent down to the child, while WM_NCDESTROY reaches the child
    // first. A parent can thus still find its children in WM_DESTROY, and is the last to go.
    std::vector<std::string> destroyed = {"top:destroy", "child:destroy", "child:ncdestroy",
                                          "top:ncdestroy"};
    std::vector<std::string> destruction;
    for (const auto& e : logged)
        if (e.find("destroy") != std::string::npos)
            destruction.push_back(e);
    EXPECT_EQ(destruction, destroyed);
    EXPECT_FALSE(IsWindow(top));
    EXPECT_FALSE(IsWindow(child));
}

std::vector<std::string> notes;
void* createParam = nullptr;

// Records parent notes as event, child id and whether the child still exists at that moment, for
// example "create 3 alive". The low word of lParam is the child's handle and the high word its id.
LRESULT NotedProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PARENTNOTIFY)
        notes.push_back((wParam == WM_CREATE ? "create " : "destroy ") +
                        std::to_string(HIWORD(lParam)) +
                        (IsWindow(LOWORD(lParam)) ? " alive" : " gone"));
    if (message == WM_CREATE)
        createParam = reinterpret_cast<CREATESTRUCT*>(lParam)->lpCreateParams;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// With every handle taken, no window has a handle that means something else
// to the API: 0xFFFF is HWND_BROADCAST (a message to it goes to every
// top-level window) and 0xFFFE HWND_NOTOPMOST. A viewer whose scroll bar
// had 0xFFFF heard its child's WM_NCDESTROY as its own.
TEST_F(MessagesTest, NoWindowGetsAHandleThatTheApiReservesForOthers) {
    RegisterTestClass("Plain", DefWindowProc);
    const HWND parent =
        CreateWindow("Plain", "parent", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, 0, 0, 0, nullptr);
    ASSERT_NE(parent, 0);
    std::vector<HWND> made;
    // Creates children until CreateWindow fails and returns 0, which uses up the handles. They are
    // tiny and hidden, and they share a parent so that one DestroyWindow call removes them all.
    for (HWND h; (h = CreateWindow("Plain", "", WS_CHILD, 0, 0, 1, 1, parent, 0, 0, nullptr)) != 0;)
        made.push_back(h);
    // Makes sure the loop ended because handles ran out. An early failure would leave the high
    // values, where the reserved ones lie, untested.
    EXPECT_GT(made.size(), 60000u);
    for (HWND h : made)
        if (h == HWND_BROADCAST || h == HWND_NOTOPMOST)
            ADD_FAILURE() << "a window has the handle " << h;
    DestroyWindow(parent);
    EXPECT_FALSE(IsWindow(made.back()));
}

TEST_F(MessagesTest, ParentHearsOfChildrenUnlessTheyAskNotTo) {
    RegisterTestClass("Noted", NotedProc);
    int param = 0;
    HWND top = CreateWindow("Noted", "t", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, 0, 0, 0, &param);
    // This has to be checked before the children are made: their WM_CREATE carries a null
    // parameter and overwrites createParam.
    EXPECT_EQ(createParam, &param);
    notes.clear();
    HWND loud = CreateWindow("Noted", "", WS_CHILD, 0, 0, 10, 10, top, 3, 0, nullptr);
    HWND quiet = CreateWindowEx(WS_EX_NOPARENTNOTIFY, "Noted", "", WS_CHILD, 0, 0, 10, 10, top, 4,
                                0, nullptr);
    DestroyWindow(loud);
    DestroyWindow(quiet);
    // Child 4 was made with WS_EX_NOPARENTNOTIFY, so neither its creation nor its destruction
    // appears. Child 3 is still a valid window when its destruction is announced.
    EXPECT_EQ(notes, (std::vector<std::string>{"create 3 alive", "destroy 3 alive"}));
}

TEST_F(MessagesTest, PostedMessagesComeInOrderAndTheQuitRequestLast) {
    HWND top =
        CreateWindow("Logging", "top", WS_OVERLAPPEDWINDOW, 10, 10, 200, 150, 0, 0, 0, nullptr);
    PostMessage(top, WM_USER, 0, 0);
    // The quit request is held back until the posted messages are taken, so the message posted
    // after it still arrives before it.
    PostQuitMessage(3);
    PostMessage(top, WM_USER + 1, 0, 0);
    logged.clear();
    MSG msg;
    std::vector<UINT> taken;
    // GetMessage returns zero for WM_QUIT, which ends the loop before that message is added to the
    // list. It still fills in msg, so the exit code 3 can be read from wParam afterwards.
    while (GetMessage(&msg, 0, 0, 0)) {
        taken.push_back(msg.message);
        DispatchMessage(&msg);
    }
    EXPECT_EQ(msg.wParam, 3);
    EXPECT_EQ(taken, (std::vector<UINT>{WM_USER, WM_USER + 1}));
    EXPECT_EQ(logged, (std::vector<std::string>{"top:user", "top:user+1"}));
}

TEST_F(MessagesTest, ClicksMoveActivationAndFocus) {
    HWND a = CreateWindow("Logging", "A", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 250, 200, 0, 0,
                          0, nullptr);
    HWND a1 = CreateWindow("Logging", "a1", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 80, 30, a, 1,
                           0, nullptr);
    HWND b = CreateWindow("Logging", "B", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 50, 250, 200, 0, 0,
                          0, nullptr);
    HWND b1 = CreateWindow("Logging", "b1", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 80, 30, b, 1,
                           0, nullptr);
    Settle();
    // B was created last and visible, so it starts out active. The first click therefore has to
    // move the activation to A.
    EXPECT_EQ(GetActiveWindow(), b);

    ClickAt(a1, 5, 5);
    EXPECT_EQ(GetActiveWindow(), a);
    EXPECT_EQ(GetFocus(), a1);
    // The desktop's first child is the topmost top-level window.
    EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), a); // raised to the top
    EXPECT_TRUE(Logged("B:ncactivate"));
    EXPECT_TRUE(Logged("a1:lbuttondown"));
    // The caption shows who is active.
    RECT ra, rb;
    GetWindowRect(a, &ra);
    GetWindowRect(b, &rb);
    // A spans 10 to 260 across and B 300 to 550, so neither covers the other's caption and both
    // colours can be read from the screen.
    EXPECT_COLOUR(Pixel(ra.left + 60, ra.top + 10), GetSysColor(COLOR_ACTIVECAPTION));
    EXPECT_COLOUR(Pixel(rb.right - 60, rb.top + 10), GetSysColor(COLOR_INACTIVECAPTION));

    logged.clear();
    ClickAt(b1, 5, 5);
    EXPECT_EQ(GetActiveWindow(), b);
    EXPECT_EQ(GetFocus(), b1);
    // Deactivation, activation (which focuses the frame), then the click,
    // whose handler focuses b1.
    std::vector<std::string> expected = {
        "A:ncactivate", "A:activate",     "B:ncactivate", "B:activate",  "a1:killfocus",
        "B:setfocus",   "b1:lbuttondown", "B:killfocus",  "b1:setfocus", "b1:lbuttonup"};
    // Paint and mouse-move entries are dropped, because they are not part of the activation and
    // focus order under test.
    std::vector<std::string> seen;
    for (const auto& e : logged)
        if (e.find("paint") == std::string::npos && e.find("mousemove") == std::string::npos)
            seen.push_back(e);
    EXPECT_EQ(seen, expected);
}

TEST_F(MessagesTest, DoubleClicksOnlyForClassesThatAskForThem) {
    CreateWindow("Logging", "plain", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, 0, 0, 0, nullptr);
    CreateWindow("LoggingDbl", "dbl", WS_POPUP | WS_VISIBLE, 200, 0, 100, 100, 0, 0, 0, nullptr);
    Settle();
    logged.clear();
    // The x position picks the window: 50 lies in "plain", which spans 0 to 100, and 250 in "dbl",
    // which spans 200 to 300.
    win16::automation::DoubleClick(50, 50);
    win16::automation::DoubleClick(250, 50);
    win16::automation::Click(250, 50);
    win16::automation::Click(250, 50); // a second apart: two single clicks
    Settle();
    std::vector<std::string> clicks;
    for (const auto& e : logged)
        if (e.find("button") != std::string::npos)
            clicks.push_back(e);
    // For "plain" the second press of the double click is an ordinary "lbuttondown". For "dbl" it
    // arrives as "lbuttondblclk" in place of the second "lbuttondown", and the release follows as
    // usual.
    EXPECT_EQ(clicks,
              (std::vector<std::string>{"plain:lbuttondown", "plain:lbuttonup", "plain:lbuttondown",
                                        "plain:lbuttonup", "dbl:lbuttondown", "dbl:lbuttonup",
                                        "dbl:lbuttondblclk", "dbl:lbuttonup", "dbl:lbuttondown",
                                        "dbl:lbuttonup", "dbl:lbuttondown", "dbl:lbuttonup"}));
}

TEST_F(MessagesTest, WindowAppearingUnderTheMouseHearsOfIt) {
    CreateWindow("Logging", "under", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, 0, 0, 0, nullptr);
    win16::automation::Click(50, 50);
    Settle();
    // The log is cleared once the click has been handled, so the next Settle shows whether an idle
    // queue brings a mouse move by itself.
    logged.clear();
    Settle();
    EXPECT_FALSE(Logged("under:mousemove")); // nothing changed: no move
    // The new window spans 40 to 70 both ways and so appears under the mouse, which still rests at
    // 50, 50. It must hear of the mouse although the mouse did not move.
    CreateWindow("Logging", "over", WS_POPUP | WS_VISIBLE, 40, 40, 30, 30, 0, 0, 0, nullptr);
    Settle();
    EXPECT_TRUE(Logged("over:mousemove"));
}

LRESULT CaptureProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN)
        SetCapture(hwnd);
    if (message == WM_LBUTTONUP) {
        // The coordinates are relative to the window and may be negative during capture. The cast
        // to short restores the sign, as -80 would otherwise read as 65456.
        logged.push_back("up at " + std::to_string(static_cast<short>(LOWORD(lParam))) + "," +
                         std::to_string(static_cast<short>(HIWORD(lParam))));
        ReleaseCapture();
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(MessagesTest, CaptureKeepsTheMouseOutsideTheWindow) {
    RegisterTestClass("Capture", CaptureProc, GetStockObject(WHITE_BRUSH));
    CreateWindow("Capture", "", WS_POPUP | WS_VISIBLE, 100, 100, 50, 50, 0, 0, 0, nullptr);
    Settle();
    logged.clear();
    // The drag starts inside the window and ends outside it. With the window at 100, 100, the
    // release at 300, 20 becomes 200, -80 in its own coordinates.
    win16::automation::Drag(110, 110, 300, 20);
    Settle();
    EXPECT_EQ(logged, (std::vector<std::string>{"up at 200,-80"}));
    EXPECT_EQ(GetCapture(), 0);
}

// Holds the procedure that UppercaseProc forwards to. It has to be set before the subclassed
// window receives its next message.
WNDPROC originalProc = nullptr;

// Turns typed letters into capitals before the class procedure sees them.
LRESULT UppercaseProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Shifts a small letter by the distance between the alphabets: 'b' is 98, and 98 - 97 + 65 =
    // 66, which is 'B'. Digits and the carriage return pass unchanged.
    if (message == WM_CHAR && wParam >= 'a' && wParam <= 'z')
        wParam = static_cast<WPARAM>(wParam - 'a' + 'A');
    return CallWindowProc(originalProc, hwnd, message, wParam, lParam);
}

std::string typed;

LRESULT TypingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CHAR)
        typed += static_cast<char>(wParam);
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(MessagesTest, SubclassedWindowFiltersWhatItsClassProcedureSees) {
    RegisterTestClass("Typing", TypingProc, GetStockObject(WHITE_BRUSH));
    HWND top = CreateWindow("Typing", "t", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, 0, 0,
                            0, nullptr);
    HWND field =
        CreateWindow("Typing", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, top, 5, 0, nullptr);
    // SetWindowLong returns the value it replaces, which gives the class procedure to forward to.
    // The change applies to this one window.
    originalProc = reinterpret_cast<WNDPROC>(
        SetWindowLong(field, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(UppercaseProc)));
    EXPECT_EQ(originalProc, TypingProc);
    EXPECT_EQ(GetWindowLong(field, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(UppercaseProc));
    // Typed characters go to the window with the focus, so the field must have it before TypeText.
    SetFocus(field);
    typed.clear();
    win16::automation::TypeText("ab1\r");
    Settle();
    EXPECT_EQ(typed, "AB1\r");
    // The class keeps its own procedure for new windows.
    HWND other = CreateWindow("Typing", "", WS_CHILD, 0, 0, 10, 10, top, 6, 0, nullptr);
    EXPECT_EQ(GetWindowLong(other, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(TypingProc));
}

int selfMovingPaints = 0;

// Lays itself out inside its own paint, as some controls of the program do.
LRESULT SelfMovingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        ++selfMovingPaints;
        RECT parent;
        GetClientRect(GetParent(hwnd), &parent);
        // Leaves 4 pixels at the left, right and bottom and 32 at the top. The move comes before
        // BeginPaint, which then clears the area the move made invalid along with the rest.
        MoveWindow(hwnd, 4, 32, parent.right - 8, parent.bottom - 36, TRUE);
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(MessagesTest, WindowMovingItselfInItsPaintDoesNotLoop) {
    RegisterTestClass("SelfMoving", SelfMovingProc, GetStockObject(WHITE_BRUSH));
    HWND top = CreateWindow("Logging", "t", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, 0, 0,
                            0, nullptr);
    HWND view =
        CreateWindow("SelfMoving", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, top, 101, 0, nullptr);
    selfMovingPaints = 0;
    // If the move in the paint kept causing another paint, the queue would stay busy and the count
    // would grow large. Settling has to take fewer than 100 messages and at most two paints.
    int handled = win16::automation::RunUntilIdle(10000);
    EXPECT_LT(handled, 100);
    EXPECT_LE(selfMovingPaints, 2);
    RECT client, r;
    GetClientRect(top, &client);
    GetWindowRect(view, &r);
    // GetWindowRect answers in screen coordinates, so the parent's client origin is subtracted to
    // compare with the 4 and 32 given to MoveWindow.
    POINT origin{0, 0};
    ClientToScreen(top, &origin);
    EXPECT_EQ(r.left - origin.x, 4);
    EXPECT_EQ(r.top - origin.y, 32);
    EXPECT_EQ(r.right - r.left, client.right - 8);
    EXPECT_EQ(r.bottom - r.top, client.bottom - 36);
}

TEST_F(MessagesTest, WindowWordsLongsAndProperties) {
    // The class asks for 42 extra bytes, numbered 0 to 41. The word at 40 fills the last two,
    // while a long at 40 or a word at 41 would run past the end.
    RegisterTestClass("Extra", DefWindowProc, 0, 0, 42);
    HWND w = CreateWindow("Extra", "x", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
    SetWindowWord(w, 30, 0xBEEF);
    SetWindowLong(w, 32, 0x12345678);
    SetWindowWord(w, 40, 0x0102);
    EXPECT_EQ(GetWindowWord(w, 30), 0xBEEF);
    EXPECT_EQ(GetWindowLong(w, 32), 0x12345678);
    // The long is stored with its low word first, so the word at 32 is 0x5678, the lower half of
    // 0x12345678.
    EXPECT_EQ(GetWindowWord(w, 32), 0x5678);
    EXPECT_EQ(GetWindowWord(w, 40), 0x0102);
    // Past the extra bytes nothing is read or written.
    EXPECT_EQ(SetWindowLong(w, 40, 7), 0);
    // The word at 40 holds 0x0102, yet a long read there gives 0: a value that does not fit
    // completely is not read in part.
    EXPECT_EQ(GetWindowLong(w, 40), 0);
    EXPECT_EQ(GetWindowWord(w, 41), 0);

    // Properties are kept under a number or a text name. Text names ignore case, so "NAME" finds
    // "Name". An unknown key gives 0, and removing one returns its value and leaves the others in
    // place.
    EXPECT_TRUE(SetProp(w, MAKEINTRESOURCE(0x100), 77));
    EXPECT_TRUE(SetProp(w, "Name", 5));
    EXPECT_EQ(GetProp(w, MAKEINTRESOURCE(0x100)), 77);
    EXPECT_EQ(GetProp(w, "NAME"), 5);
    EXPECT_EQ(GetProp(w, MAKEINTRESOURCE(0x8000)), 0);
    EXPECT_EQ(RemoveProp(w, MAKEINTRESOURCE(0x100)), 77);
    EXPECT_EQ(GetProp(w, MAKEINTRESOURCE(0x100)), 0);
    EXPECT_EQ(GetProp(w, "Name"), 5);
}

// lParam carries the address of the caller's vector through the enumeration. Returning TRUE keeps
// the enumeration going, and FALSE would end it early.
BOOL CollectChild(HWND hwnd, LPARAM lParam) {
    reinterpret_cast<std::vector<WORD>*>(lParam)->push_back(GetWindowWord(hwnd, GWW_ID));
    return TRUE;
}

TEST_F(MessagesTest, EnumChildWindowsVisitsEveryDescendant) {
    HWND top = CreateWindow("Logging", "t", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, 0, 0, 0, nullptr);
    HWND c1 = CreateWindow("Logging", "", WS_CHILD, 0, 0, 10, 10, top, 1, 0, nullptr);
    // This window is a child of c1 and so a grandchild of top. Its id 11 in the result shows that
    // the enumeration goes below the direct children.
    CreateWindow("Logging", "", WS_CHILD, 0, 0, 10, 10, c1, 11, 0, nullptr);
    CreateWindow("Logging", "", WS_CHILD, 0, 0, 10, 10, top, 2, 0, nullptr);
    std::vector<WORD> ids;
    EnumChildWindows(top, CollectChild, reinterpret_cast<LPARAM>(&ids));
    // Sorted because the test checks which windows are visited and not their order.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<WORD>{1, 2, 11}));
}

} // namespace
