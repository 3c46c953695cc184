/*
 * Connects the Win16 layer to SDL in two modes: each program window shown through SdlWindows, or
 * all of them composed into one desktop window. Input runs from SDL's queue through pollInput and
 * translate, which turn events into InputEvent records for QueueInput or hand them to the keyboard
 * and window-event helpers. Output runs the other way, from present into windows_ and, in desktop
 * mode, on through composeDesktop. Sizes and positions given to the program are in its own pixels,
 * SDL's divided by the scale. Text crosses between Windows-1252 inside and UTF-8 at SDL.
 */
#include "backend/sdl_backend.h"

#include <SDL.h>

#include <iterator>
#include <vector>

#include "backend/sdl_beep.h"
#include "backend/sdl_desktop_window.h"
#include "backend/sdl_keyboard.h"
#include "backend/sdl_window_events.h"
#include "backend/sdl_windows.h"
#include "backend/windows_1252.h"
#include "win16/kernel.h"

namespace win16::backend {

namespace {

// Gives the button numbers that mouseButtons also uses as bit positions, so queued events and
// polled state agree.
int ButtonNumber(Uint8 sdl) {
    return sdl == SDL_BUTTON_RIGHT    ? kRightButton
           : sdl == SDL_BUTTON_MIDDLE ? kMiddleButton
                                      : kLeftButton;
}

class SdlBackend : public Backend {
  public:
    SdlBackend(bool desktop, int scale)
        : desktop_(desktop), scale_(scale), windows_(desktop, scale), desktopWindow_(scale),
          windowEvents_(windows_, keyboard_, scale) {
        // If this query fails, screen_ keeps its 640 by 480 default. Otherwise a 1920 by 1080
        // display at scale 2 becomes a 960 by 540 screen.
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0)
            screen_ = SIZE{mode.w / scale_, mode.h / scale_};
        SDL_Rect usable;
        // RECT holds edges, not a size, so the far edges come from position plus extent: usable y
        // 40 and height 1040 at scale 2 give a bottom of 540. An empty or failed answer falls back
        // to the whole screen, which is why screen_ has to be set first.
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
            workArea_ = RECT{Unscaled(usable.x, scale_), Unscaled(usable.y, scale_),
                             (usable.x + usable.w) / scale_, (usable.y + usable.h) / scale_};
        else
            workArea_ = RECT{0, 0, screen_.cx, screen_.cy};
        // Reserves an event type of our own, which wake pushes to end a wait.
        wakeEvent_ = SDL_RegisterEvents(1);
        if (desktop_)
            desktopWindow_.open(screen_);
        // SDL sends SDL_TEXTINPUT only while text input is on, and translate relies on those
        // events for typed characters.
        SDL_StartTextInput();
    }

    ~SdlBackend() override {
        // Slots are null for shapes that were never asked for or could not be created.
        for (SDL_Cursor* c : cursors_)
            if (c)
                SDL_FreeCursor(c);
        // No SDL_Quit: the process is ending. SDL would put back Xlib's
        // default error handler and then close its connections, and the
        // server's late answer to a request about a window just destroyed
        // (BadWindow) would then end the program with status 1.
    }

    const char* name() const override { return desktop_ ? "desktop" : "sdl"; }
    SIZE screenSize() const override { return screen_; }
    RECT workArea() const override {
        // The desktop window has the whole screen to itself, so the host's panels take nothing
        // from it.
        return desktop_ ? RECT{0, 0, screen_.cx, screen_.cy} : workArea_;
    }
    bool iconifiesWindows() const override { return !desktop_; }

    void pollInput() override {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            translate(e);
        // These run after the queue is drained, so that events already waiting are taken into
        // account before a delay is judged to have run out.
        windowEvents_.noticeFocusLeaving(GetTickCount());
        windowEvents_.noticeRefusedStates(GetTickCount());
    }

    void waitForInput() override {
        // A negative value means that nothing is pending. The earlier of the two deadlines wins:
        // focus due in 50 ms and state in 20 ms wait 20, while -1 and 20 also wait 20. With both
        // negative the wait has no limit.
        int due = windowEvents_.msUntilFocusCounts();
        const int state = windowEvents_.msUntilStateCounts();
        if (state >= 0 && (due < 0 || state < due))
            due = state;
        if (due >= 0)
            SDL_WaitEventTimeout(nullptr, due);
        else
            SDL_WaitEvent(nullptr);
    }

    void wake() override {
        SDL_Event e{};
        // The type matches no case in translate, so the event ends a wait without becoming program
        // input.
        e.type = wakeEvent_;
        SDL_PushEvent(&e);
    }

    void placeWindow(HWND hwnd, const Placement& placement) override {
        windows_.place(hwnd, placement);
    }
    void raiseWindow(HWND hwnd) override { windows_.raise(hwnd); }
    void forgetWindow(HWND hwnd) override {
        windows_.forget(hwnd);
        // The shared picture still shows the forgotten window until it is composed again without
        // it.
        if (desktop_)
            composeDesktop();
    }
    void titleWindow(HWND hwnd, const std::string& title) override {
        windows_.title(hwnd, Windows1252ToUtf8(title));
    }
    void iconWindow(HWND hwnd, const std::vector<IconImage>& icons) override {
        windows_.icon(hwnd, icons);
    }

    void present(HWND hwnd, const Canvas& canvas, const RECT& rect, COLORREF desktop) override {
        // Kept because composeDesktop also runs later, on expose or resize, when no caller
        // supplies a colour. It must be set before the compose below.
        desktopColour_ = desktop;
        windows_.present(hwnd, canvas, rect);
        if (desktop_)
            composeDesktop();
    }

    void setCursor(Cursor cursor) override {
        // Indexed by the numeric value of Cursor, so the order here must follow that enum.
        static const SDL_SystemCursor kShapes[] = {
            SDL_SYSTEM_CURSOR_ARROW,     SDL_SYSTEM_CURSOR_IBEAM,    SDL_SYSTEM_CURSOR_WAIT,
            SDL_SYSTEM_CURSOR_CROSSHAIR, SDL_SYSTEM_CURSOR_ARROW,    SDL_SYSTEM_CURSOR_SIZEALL,
            SDL_SYSTEM_CURSOR_SIZENWSE,  SDL_SYSTEM_CURSOR_SIZENESW, SDL_SYSTEM_CURSOR_SIZEWE,
            SDL_SYSTEM_CURSOR_SIZENS};
        auto index = static_cast<std::size_t>(cursor);
        // The cast is unsigned, so a negative value turns into a huge index and is refused here as
        // well.
        if (index >= std::size(kShapes))
            return;
        // Cursors are made on first use and kept until the destructor. Asking first for index 6
        // grows the list to seven slots and fills only the last.
        if (cursors_.size() <= index)
            cursors_.resize(index + 1, nullptr);
        if (!cursors_[index])
            cursors_[index] = SDL_CreateSystemCursor(kShapes[index]);
        if (cursors_[index])
            SDL_SetCursor(cursors_[index]);
    }

    void beep(bool simple) override { beep_.play(simple); }

    unsigned mouseButtons() const override {
        // On X11 the global state is refreshed only as events are read: read
        // them (into SDL's queue, for the loop to take later), so that code
        // that polls the buttons without handling messages sees a release.
        SDL_PumpEvents();
        Uint32 state = SDL_GetGlobalMouseState(nullptr, nullptr);
        unsigned buttons = 0;
        if (state & SDL_BUTTON(SDL_BUTTON_LEFT))
            buttons |= 1u << kLeftButton;
        if (state & SDL_BUTTON(SDL_BUTTON_RIGHT))
            buttons |= 1u << kRightButton;
        if (state & SDL_BUTTON(SDL_BUTTON_MIDDLE))
            buttons |= 1u << kMiddleButton;
        return buttons;
    }

    POINT mousePosition() const override {
        int x, y;
        SDL_GetGlobalMouseState(&x, &y);
        // SDL reports the pointer in host desktop coordinates, so the desktop window's origin
        // comes off before scaling. With origin (100, 50) and scale 2, a pointer at (300, 250) is
        // at (100, 100) for the program.
        if (desktop_) {
            const POINT origin = desktopWindow_.origin();
            x -= origin.x;
            y -= origin.y;
        }
        return POINT{x / scale_, y / scale_};
    }

    std::string clipboardText() const override { return taken(SDL_GetClipboardText()); }

    void setClipboardText(const std::string& text) override {
        SDL_SetClipboardText(Windows1252ToUtf8(text).c_str());
    }

    std::string selectionText() const override { return taken(SDL_GetPrimarySelectionText()); }

    void setSelectionText(const std::string& text) override {
        SDL_SetPrimarySelectionText(Windows1252ToUtf8(text).c_str());
    }

  private:
    // The program's text of a UTF-8 text that SDL hands over to be freed.
    // Characters that the program cannot hold arrive as "?", with one beep,
    // as an edit control beeps for a character it refuses.
    std::string taken(char* text) const {
        int replaced = 0;
        // The text is converted into a copy before SDL's buffer is freed. A null pointer gives an
        // empty string, and SDL_free accepts null.
        std::string out = text ? Utf8ToWindows1252(text, &replaced) : std::string();
        SDL_free(text);
        if (replaced)
            beep_.play(true);
        return out;
    }

    void composeDesktop() { desktopWindow_.compose(windows_.shownTopmostFirst(), desktopColour_); }

    // One event that SDL read, into the input queue.
    void translate(const SDL_Event& e) {
        // Stamped with the same clock that pollInput passes to the window-event checks, not with
        // SDL's own event timestamp.
        const DWORD time = GetTickCount();
        // Called for every event, whatever its type, and before the keyboard sees a key or text
        // from it.
        keyboard_.eventRead();
        switch (e.type) {
            case SDL_MOUSEMOTION:
                queueMouse(InputEvent::Kind::MouseMove, e.motion.windowID, e.motion.x, e.motion.y,
                           0, time);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                queueMouse(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::ButtonDown
                                                         : InputEvent::Kind::ButtonUp,
                           e.button.windowID, e.button.x, e.button.y, ButtonNumber(e.button.button),
                           time);
                break;
            case SDL_MOUSEWHEEL:
                queueWheel(e.wheel, time);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                keyboard_.key(e.key, time);
                break;
            case SDL_TEXTINPUT:
                if (keyboard_.text(e.text, time))
                    beep_.play(true);
                break;
            case SDL_WINDOWEVENT:
                windowEvent(e.window, time);
                break;
            case SDL_QUIT:
                queueQuit(time);
                break;
            default:
                break;
        }
    }

    void queueMouse(InputEvent::Kind kind, Uint32 id, int x, int y, int button, DWORD time) {
        InputEvent in;
        in.time = time;
        in.kind = kind;
        // The event's position is relative to the window with this id; the program expects a
        // screen position.
        in.pt = windows_.screenPoint(id, x, y);
        in.button = button;
        QueueInput(in);
    }

    void queueWheel(const SDL_MouseWheelEvent& wheel, DWORD time) {
        InputEvent in;
        in.time = time;
        in.kind = InputEvent::Kind::Wheel;
        int x, y;
        // The position is read from SDL's mouse state, which is relative to a window like the
        // coordinates of a motion event, so it takes the same conversion.
        SDL_GetMouseState(&x, &y);
        in.pt = windows_.screenPoint(wheel.windowID, x, y);
        // One step is 120 units, and a flipped direction is turned back: y of 2 gives 240, or -240
        // when flipped.
        in.wheel = wheel.y * 120 * (wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1);
        QueueInput(in);
    }

    static void queueQuit(DWORD time) {
        InputEvent in;
        in.time = time;
        in.kind = InputEvent::Kind::Quit;
        QueueInput(in);
    }

    // A window that needs its pixels again; in desktop mode the one window
    // stands for all and closing it ends the program.
    void windowEvent(const SDL_WindowEvent& e, DWORD time) {
        if (e.event == SDL_WINDOWEVENT_EXPOSED) {
            if (desktop_)
                composeDesktop();
            else
                windows_.expose(e.windowID);
        } else if (desktop_) {
            if (e.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                composeDesktop();
            else if (e.event == SDL_WINDOWEVENT_CLOSE)
                queueQuit(time);
        } else {
            // Outside desktop mode, everything but an expose goes to the helper, close requests
            // included.
            windowEvents_.handle(e, time);
        }
    }

    bool desktop_;
    int scale_;
    SIZE screen_{640, 480};
    RECT workArea_{0, 0, 640, 480};
    Uint32 wakeEvent_ = 0;
    COLORREF desktopColour_ = RGB(192, 192, 192);
    // Members are built in the order declared here. windowEvents_ is given windows_ and keyboard_,
    // so it must stay below both, and scale_ must stay above all that take it.
    SdlWindows windows_;
    SdlDesktopWindow desktopWindow_;
    SdlKeyboard keyboard_;
    SdlWindowEvents windowEvents_;
    std::vector<SDL_Cursor*> cursors_;
    mutable SdlBeep beep_; // also for text taken in from the desktop
};

} // namespace

// The caller owns the backend; destroying it frees the cursors but leaves SDL running.
std::unique_ptr<Backend> NewSdlBackend(bool desktop, int scale) {
    return std::make_unique<SdlBackend>(desktop, scale);
}

} // namespace win16::backend
