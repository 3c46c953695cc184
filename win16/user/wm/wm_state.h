// The window manager's whole state, in one place: every table and every
// value that its files keep between calls. Each file works on its own part
// (named after it below); ForgetWindow is the one place that drops what is
// kept of a destroyed window, and ResetWindowManager starts it all afresh.
// What lives as long as a window does is kept in its Window object.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "kernel/handle_table.h"
#include "user/wm/window_record.h"

namespace win16::user {

// window_tracking.cpp: a drag of a window by the mouse or the arrow keys.
struct Tracking {
    HWND hwnd = 0;
    int edge = 0;        // 0 moves; otherwise the HTLEFT.. HTBOTTOMRIGHT edge being dragged
    bool byKeys = false; // moved or sized with the arrow keys (the system menu's Move, Size)
    POINT start{0, 0};
    POINT keyPoint{0, 0}; // where the arrow keys have taken the imagined mouse
    RECT startRect{0, 0, 0, 0};
    POINT minSize{0, 0};
    POINT maxSize{0, 0};
};

// input.cpp: what turning events into messages remembers.
struct LastPress {
    HWND hwnd = 0;
    int button = -1;
    DWORD time = 0;
    POINT pt{0, 0};
    bool client = true;
};
struct InputState {
    LastPress lastPress;
    HWND lastMouseWindow = 0; // the window of the last mouse message
    // Key presses (InputEvent::keyPress): the last taken, and the last that
    // TranslateMessage was asked for. A key's text counts only when its press
    // was translated: a key used up by a menu, an accelerator or the dialog
    // manager types nothing.
    unsigned takenKeyPress = 0;
    unsigned translatedKeyPress = 0;
    BYTE takenKeyCharacter = 0; // the layout's character for the taken press
    // Alt or F10 pressed with nothing after it yet, and the window its press
    // went to: let go there before anything else happens, it is a tap.
    int tapKey = 0;
    HWND tapWindow = 0;
    int tappedKey = 0; // the release just taken ended a tap of this key
};

// input_state.cpp: the keys and buttons held, and the pointer.
struct KeyboardAndMouse {
    BYTE keys[256] = {};
    POINT cursor{0, 0};
    bool mouseSeen = false; // the cursor has been put somewhere by the mouse
};

// focus.cpp
struct FocusState {
    HWND focus = 0;
    HWND active = 0;
    HWND capture = 0;
};

// caret.cpp: the one caret of the system.
constexpr UINT kDefaultCaretBlinkTime = 530;
struct Caret {
    HWND owner = 0;
    int width = 1;
    int height = 1;
    POINT pos{0, 0};
    int hidden = 1;      // HideCaret calls not yet undone; a new caret starts hidden
    bool phaseOn = true; // the blink's half in which it shows
    bool drawn = false;  // inverted on the screen now
    UINT timer = 0;
};

// timers.cpp
struct Timer {
    HWND hwnd = 0;
    UINT id = 0;
    UINT interval = 1;
    DWORD due = 0;
    TIMERPROC proc = nullptr;
};

// posted_messages.cpp
struct PostedMessages {
    std::deque<MSG> messages;
    bool quitPosted = false;
    int quitCode = 0;
};

// nonclient.cpp: a caption box held down by the mouse.
struct PressedBox {
    HWND hwnd = 0;
    int hit = 0;
    bool down = false;
};

// window_dc.cpp: a DC given out for a window's drawing.
struct OpenDC {
    HWND window;
    HWND topLevel;
};

struct WindowManagerState {
    // window_object.cpp
    HandleTable<Window> windows;
    HWND desktop = 0;
    bool layoutChanged = false; // the pointer may be over another window now
    // window_class.cpp
    std::vector<std::unique_ptr<WindowClass>> classes;
    // send_message.cpp: destroyed windows whose procedures may still be on
    // the stack, kept until no procedure runs.
    int sendDepth = 0;
    std::vector<std::unique_ptr<Window>> graveyard;
    PostedMessages posted;
    MSG currentMessage{}; // message_queue.cpp: the last taken
    std::vector<Timer> timers;
    FocusState focus;
    Caret caret;
    UINT caretBlinkTime = kDefaultCaretBlinkTime;
    std::vector<HWND> paintsHidingCaret; // innermost last
    KeyboardAndMouse keys;
    InputState input;
    Tracking tracking;
    PressedBox pressedBox;
    std::map<HDC, OpenDC> openDCs;
    std::set<HWND> dirtyTopLevels; // canvases to show again
    HCURSOR cursor = 0;            // cursor.cpp
};

WindowManagerState& Wm();

// Everything but the object itself that the window manager keeps of a window
// being destroyed: its posted messages, timers, paint requests and DCs, and
// the input's memory of it.
void ForgetWindow(Window& w);

// No window, no message, timer, caret, focus or held key; the DCs still out
// are closed. The system's (CS_GLOBALCLASS) classes stay registered, and the
// window handles go on counting (see HandleTable).
void ResetWindowManager();

} // namespace win16::user
