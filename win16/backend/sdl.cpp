// The sdl backend: each shown top-level window is a borderless SDL window at
// its place on the screen (the layer draws the frames), or, with the setting
// ZODIKON_DISPLAY=desktop, the whole virtual screen is one SDL window. Pixels
// are enlarged by a whole scale factor without smoothing.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "backend/backend.h"
#include "backend/echo_filter.h"
#include "backend/sdl_beep.h"
#include "backend/sdl_display_loss.h"
#include "backend/sdl_keys.h"
#include "backend/sdl_x11.h"
#include "backend/windows_1252.h"
#include "win16/kernel.h"

namespace win16::backend {

namespace {

struct Shown {
    SDL_Window* window = nullptr; // per-window mode only
    const Canvas* canvas = nullptr;
    RECT rect{0, 0, 0, 0};
    bool visible = false;
    bool minimized = false; // iconified, by the layer's wish or the window manager's
    bool popupMenu = false;
    EchoFilter moves;             // positions asked for, in display pixels
    EchoFilter sizes;             // sizes asked for, in display pixels
    std::vector<IconImage> icons; // set again whenever the window is made
};

// How long the keyboard focus may be with none of the program's windows
// before the program counts as left: when one of its windows hides (a popup
// menu) the focus passes through nobody on its way to the next.
constexpr Uint32 kFocusGraceMs = 150;

// Whole display pixels to the virtual screen's, rounding down also for
// windows partly off the top or left.
int Unscaled(int value, int scale) {
    return value >= 0 ? value / scale : -((-value + scale - 1) / scale);
}

class SdlBackend : public Backend {
  public:
    SdlBackend(bool desktop, int scale) : desktop_(desktop), scale_(scale) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0)
            screen_ = SIZE{mode.w / scale_, mode.h / scale_};
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
            workArea_ = RECT{Unscaled(usable.x, scale_), Unscaled(usable.y, scale_),
                             (usable.x + usable.w) / scale_, (usable.y + usable.h) / scale_};
        else
            workArea_ = RECT{0, 0, screen_.cx, screen_.cy};
        wakeEvent_ = SDL_RegisterEvents(1);
        if (desktop_)
            openDesktopWindow();
        SDL_StartTextInput();
    }

    ~SdlBackend() override {
        for (auto& [hwnd, shown] : windows_)
            if (shown.window)
                SDL_DestroyWindow(shown.window);
        if (desktopWindow_)
            SDL_DestroyWindow(desktopWindow_);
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
        return desktop_ ? RECT{0, 0, screen_.cx, screen_.cy} : workArea_;
    }
    bool iconifiesWindows() const override { return !desktop_; }

    void pollInput() override {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            translate(e);
        noticeFocusLeaving();
    }

    void waitForInput() override {
        if (focusLostAt_) {
            const Uint32 waited = SDL_GetTicks() - focusLostAt_;
            SDL_WaitEventTimeout(nullptr, waited < kFocusGraceMs ? int(kFocusGraceMs - waited) : 0);
        } else {
            SDL_WaitEvent(nullptr);
        }
    }

    void wake() override {
        SDL_Event e{};
        e.type = wakeEvent_;
        SDL_PushEvent(&e);
    }

    void placeWindow(HWND hwnd, const Placement& placement) override {
        const RECT& rect = placement.rect;
        const bool visible = placement.visible;
        Shown& s = windows_[hwnd];
        s.rect = rect;
        s.visible = visible;
        s.popupMenu = placement.popupMenu;
        if (std::find(zOrder_.begin(), zOrder_.end(), hwnd) == zOrder_.end())
            zOrder_.insert(zOrder_.begin(), hwnd);
        if (desktop_) {
            desktopDirty_ = true;
            return;
        }
        if (!s.window) {
            if (!visible)
                return; // made when first shown
            makeWindow(hwnd, s, placement);
            if (!s.window)
                return;
        } else if (!s.minimized) {
            moveWindow(s, rect);
        }
        SDL_SetWindowResizable(s.window, placement.resizable ? SDL_TRUE : SDL_FALSE);
        bool shownNow = (SDL_GetWindowFlags(s.window) & SDL_WINDOW_SHOWN) != 0;
        if (visible && !shownNow) {
            SDL_ShowWindow(s.window);
        } else if (!visible && shownNow) {
            SDL_Window* leaving = s.window;
            SDL_HideWindow(leaving);
            focusNextAfter(leaving, hwnd);
        }
        if (visible && placement.minimized != s.minimized) {
            s.minimized = placement.minimized;
            if (s.minimized) {
                SDL_MinimizeWindow(s.window);
            } else {
                SDL_RestoreWindow(s.window);
                moveWindow(s, rect);
            }
        }
    }

    void makeWindow(HWND hwnd, Shown& s, const Placement& placement) {
        const RECT& rect = placement.rect;
        const int w = std::max(1, rect.right - rect.left) * scale_;
        const int h = std::max(1, rect.bottom - rect.top) * scale_;
        Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
        if (placement.popupMenu)
            flags |= SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR;
        else if (placement.owner)
            flags |= SDL_WINDOW_SKIP_TASKBAR;
        s.window = SDL_CreateWindow(title_[hwnd].c_str(), rect.left * scale_, rect.top * scale_, w,
                                    h, flags);
        if (!s.window)
            return;
        s.moves.expect(rect.left * scale_, rect.top * scale_);
        s.sizes.expect(w, h);
        byWindowId_[SDL_GetWindowID(s.window)] = hwnd;
        if (placement.owner && !placement.popupMenu) {
            auto owner = windows_.find(placement.owner);
            if (owner != windows_.end() && owner->second.window)
                SDL_SetWindowModalFor(s.window, owner->second.window);
            MarkAsDialog(s.window);
        }
        if (!s.icons.empty())
            SetIcons(s.window, s.icons);
    }

    // Puts the window where the layer has it, and notes the request so that
    // its answer is not taken for the window manager's doing.
    void moveWindow(Shown& s, const RECT& rect) {
        const int w = std::max(1, rect.right - rect.left) * scale_;
        const int h = std::max(1, rect.bottom - rect.top) * scale_;
        int cw, ch, cx, cy;
        SDL_GetWindowSize(s.window, &cw, &ch);
        if (cw != w || ch != h) {
            s.sizes.expect(w, h);
            SDL_SetWindowSize(s.window, w, h);
        }
        SDL_GetWindowPosition(s.window, &cx, &cy);
        if (cx != rect.left * scale_ || cy != rect.top * scale_) {
            s.moves.expect(rect.left * scale_, rect.top * scale_);
            SDL_SetWindowPosition(s.window, rect.left * scale_, rect.top * scale_);
        }
    }

    // Without a window manager the keyboard focus of a window that goes (a
    // closed popup menu) falls to nobody: it goes to the topmost window left.
    void focusNextAfter(SDL_Window* leaving, HWND hwnd) {
        if (SDL_GetKeyboardFocus() != leaving)
            return;
        for (HWND h : zOrder_) {
            auto it = windows_.find(h);
            if (h != hwnd && it != windows_.end() && it->second.window && it->second.visible) {
                SDL_SetWindowInputFocus(it->second.window);
                return;
            }
        }
    }

    void raiseWindow(HWND hwnd) override {
        zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), hwnd), zOrder_.end());
        zOrder_.insert(zOrder_.begin(), hwnd);
        auto it = windows_.find(hwnd);
        if (desktop_)
            desktopDirty_ = true;
        else if (it != windows_.end() && it->second.window && it->second.visible &&
                 !it->second.minimized)
            SDL_RaiseWindow(it->second.window);
    }

    void forgetWindow(HWND hwnd) override {
        auto it = windows_.find(hwnd);
        if (it != windows_.end()) {
            if (it->second.window) {
                byWindowId_.erase(SDL_GetWindowID(it->second.window));
                focusNextAfter(it->second.window, hwnd);
                SDL_DestroyWindow(it->second.window);
            }
            windows_.erase(it);
        }
        title_.erase(hwnd);
        zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), hwnd), zOrder_.end());
        desktopDirty_ = true;
        if (desktop_)
            presentDesktop();
    }

    void titleWindow(HWND hwnd, const std::string& title) override {
        title_[hwnd] = Windows1252ToUtf8(title);
        auto it = windows_.find(hwnd);
        if (it != windows_.end() && it->second.window)
            SDL_SetWindowTitle(it->second.window, title_[hwnd].c_str());
    }

    void iconWindow(HWND hwnd, const std::vector<IconImage>& icons) override {
        Shown& s = windows_[hwnd];
        s.icons = icons;
        if (s.window)
            SetIcons(s.window, s.icons);
    }

    void present(HWND hwnd, const Canvas& canvas, const RECT& rect, COLORREF desktop) override {
        desktopColour_ = desktop;
        Shown& s = windows_[hwnd];
        s.canvas = &canvas;
        s.rect = rect;
        if (desktop_) {
            presentDesktop();
            return;
        }
        if (s.window)
            blit(s.window, canvas, rect.right - rect.left, rect.bottom - rect.top, 0, 0, true);
    }

    void setCursor(Cursor cursor) override {
        static const SDL_SystemCursor kShapes[] = {
            SDL_SYSTEM_CURSOR_ARROW,     SDL_SYSTEM_CURSOR_IBEAM,    SDL_SYSTEM_CURSOR_WAIT,
            SDL_SYSTEM_CURSOR_CROSSHAIR, SDL_SYSTEM_CURSOR_ARROW,    SDL_SYSTEM_CURSOR_SIZEALL,
            SDL_SYSTEM_CURSOR_SIZENWSE,  SDL_SYSTEM_CURSOR_SIZENESW, SDL_SYSTEM_CURSOR_SIZEWE,
            SDL_SYSTEM_CURSOR_SIZENS};
        auto index = static_cast<std::size_t>(cursor);
        if (index >= std::size(kShapes))
            return;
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
        if (desktop_ && desktopWindow_) {
            int wx, wy;
            SDL_GetWindowPosition(desktopWindow_, &wx, &wy);
            x -= wx;
            y -= wy;
        }
        return POINT{x / scale_, y / scale_};
    }

    std::string clipboardText() const override { return Taken(SDL_GetClipboardText()); }

    void setClipboardText(const std::string& text) override {
        SDL_SetClipboardText(Windows1252ToUtf8(text).c_str());
    }

    std::string selectionText() const override { return Taken(SDL_GetPrimarySelectionText()); }

    void setSelectionText(const std::string& text) override {
        SDL_SetPrimarySelectionText(Windows1252ToUtf8(text).c_str());
    }

  private:
    // The program's text of a UTF-8 text that SDL hands over to be freed.
    static std::string Taken(char* text) {
        std::string out = text ? Utf8ToWindows1252(text) : std::string();
        SDL_free(text);
        return out;
    }

    // The whole virtual screen in one window, resizable, that fits the work
    // area with the window manager's frame around it.
    void openDesktopWindow() {
        SDL_Rect usable{0, 0, screen_.cx * scale_, screen_.cy * scale_};
        SDL_GetDisplayUsableBounds(0, &usable);
        desktopWindow_ = SDL_CreateWindow("Zodikon", usable.x, usable.y, usable.w, usable.h,
                                          SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
        if (!desktopWindow_)
            return;
        // The frame is known once the window manager has taken the window;
        // without a window manager there is none.
        const Uint32 until = SDL_GetTicks() + 500;
        int top = 0, left = 0, bottom = 0, right = 0;
        while (SDL_GetTicks() < until) {
            SDL_PumpEvents();
            if (SDL_GetWindowBordersSize(desktopWindow_, &top, &left, &bottom, &right) == 0 &&
                top + left + bottom + right > 0)
                break;
            top = left = bottom = right = 0;
            SDL_Delay(10);
        }
        const int width = std::max(1, usable.w - left - right);
        const int height = std::max(1, usable.h - top - bottom);
        SDL_SetWindowSize(desktopWindow_, width, height);
        SDL_SetWindowPosition(desktopWindow_, usable.x + left, usable.y + top);
        screen_ = SIZE{width / scale_, height / scale_};
    }

    // Copies the top-left width x height of the canvas into the window at
    // (x, y) of the virtual screen, enlarged by the scale.
    void blit(SDL_Window* window, const Canvas& canvas, int width, int height, int x, int y,
              bool update) {
        SDL_Surface* target = SDL_GetWindowSurface(window);
        width = std::min(width, canvas.width);
        height = std::min(height, canvas.height);
        if (!target || width <= 0 || height <= 0)
            return;
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint32_t*>(canvas.pixels.data()), width, height, 32, canvas.width * 4,
            SDL_PIXELFORMAT_RGB888);
        if (!source)
            return;
        SDL_Rect to{x * scale_, y * scale_, width * scale_, height * scale_};
        if (scale_ == 1)
            SDL_BlitSurface(source, nullptr, target, &to);
        else
            SDL_BlitScaled(source, nullptr, target, &to);
        SDL_FreeSurface(source);
        if (update)
            SDL_UpdateWindowSurface(window);
    }

    void presentDesktop() {
        if (!desktopWindow_)
            return;
        SDL_Surface* target = SDL_GetWindowSurface(desktopWindow_);
        if (!target)
            return;
        const COLORREF c = desktopColour_;
        SDL_FillRect(target, nullptr,
                     SDL_MapRGB(target->format, GetRValue(c), GetGValue(c), GetBValue(c)));
        for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
            auto found = windows_.find(*it);
            if (found == windows_.end() || !found->second.visible || !found->second.canvas)
                continue;
            const Shown& s = found->second;
            blit(desktopWindow_, *s.canvas, s.rect.right - s.rect.left, s.rect.bottom - s.rect.top,
                 s.rect.left, s.rect.top, false);
        }
        SDL_UpdateWindowSurface(desktopWindow_);
        desktopDirty_ = false;
    }

    HWND WindowOf(Uint32 id) const {
        auto it = byWindowId_.find(id);
        return it == byWindowId_.end() ? 0 : it->second;
    }

    // Screen position of an event at (x, y) in the SDL window `id`.
    POINT ScreenPoint(Uint32 id, int x, int y) const {
        if (desktop_)
            return POINT{x / scale_, y / scale_};
        auto it = byWindowId_.find(id);
        SDL_Window* window = SDL_GetWindowFromID(id);
        if (it == byWindowId_.end() || !window)
            return POINT{x / scale_, y / scale_};
        int wx, wy;
        SDL_GetWindowPosition(window, &wx, &wy);
        return POINT{(wx + x) / scale_, (wy + y) / scale_};
    }

    static int ButtonNumber(Uint8 sdl) {
        return sdl == SDL_BUTTON_RIGHT    ? kRightButton
               : sdl == SDL_BUTTON_MIDDLE ? kMiddleButton
                                          : kLeftButton;
    }

    void translate(const SDL_Event& e) {
        InputEvent in;
        in.time = GetTickCount();
        const bool afterFocus = std::exchange(justFocused_, false);
        switch (e.type) {
            case SDL_MOUSEMOTION:
                in.kind = InputEvent::Kind::MouseMove;
                in.pt = ScreenPoint(e.motion.windowID, e.motion.x, e.motion.y);
                QueueInput(in);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                in.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::ButtonDown
                                                        : InputEvent::Kind::ButtonUp;
                in.pt = ScreenPoint(e.button.windowID, e.button.x, e.button.y);
                in.button = ButtonNumber(e.button.button);
                QueueInput(in);
                break;
            case SDL_MOUSEWHEEL: {
                in.kind = InputEvent::Kind::Wheel;
                int x, y;
                SDL_GetMouseState(&x, &y);
                in.pt = ScreenPoint(e.wheel.windowID, x, y);
                in.wheel = e.wheel.y * 120 * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1);
                QueueInput(in);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                keyMods_ = e.key.keysym.mod;
                if (IsEchoOfFocus(e, afterFocus))
                    break;
                in.kind =
                    e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
                in.virtualKey = VirtualKeyOf(e.key.keysym.sym);
                // The text that SDL reports next is this key's.
                if (e.type == SDL_KEYDOWN)
                    lastKeyPress_ = in.virtualKey ? ++keyPresses_ : 0;
                in.keyPress = lastKeyPress_;
                if (in.virtualKey)
                    QueueInput(in);
                break;
            case SDL_TEXTINPUT: {
                // Characters typed with Ctrl or Alt are the keys' business. The
                // modifiers are those of the key that typed it: by the time the
                // event is read, Alt may be let go already.
                if (keyMods_ & (KMOD_CTRL | KMOD_ALT))
                    break;
                for (char c : Utf8ToWindows1252(e.text.text)) {
                    InputEvent ch = in;
                    ch.kind = InputEvent::Kind::Char;
                    ch.character = static_cast<BYTE>(c);
                    ch.keyPress = lastKeyPress_;
                    QueueInput(ch);
                }
                lastKeyPress_ = 0;
                break;
            }
            case SDL_WINDOWEVENT:
                windowEvent(e.window, in);
                break;
            case SDL_QUIT:
                in.kind = InputEvent::Kind::Quit;
                QueueInput(in);
                break;
            default:
                break;
        }
    }

    // When one of its windows gains the keyboard focus, SDL presses the
    // modifier keys it believes held, and lets them go when the focus moves
    // on. Without a window manager every window shown (a popup menu among
    // them) takes the focus, and X then reports again the Alt of the Alt+F
    // that opened the menu, just after it was let go: the echo would read as
    // Alt tapped, which closes the menu and highlights the bar. So a modifier
    // pressed right as the focus arrives, within moments of its release, is
    // the echo, and so is its release; a modifier held down anew after a
    // pause (Alt+F4 once the popup is gone) is the user's.
    bool IsEchoOfFocus(const SDL_Event& e, bool afterFocus) {
        constexpr Uint32 kEchoMs = 500;
        const SDL_Keycode key = e.key.keysym.sym;
        const bool modifier = key == SDLK_LALT || key == SDLK_RALT || key == SDLK_LCTRL ||
                              key == SDLK_RCTRL || key == SDLK_LSHIFT || key == SDLK_RSHIFT;
        if (!modifier)
            return false;
        auto released = lastRelease_.find(key);
        if (e.type == SDL_KEYDOWN && afterFocus && released != lastRelease_.end() &&
            e.key.timestamp - released->second < kEchoMs) {
            echoes_.push_back(key);
            justFocused_ = true; // the next modifier may be echoed as well
            return true;
        }
        if (e.type != SDL_KEYUP)
            return false;
        lastRelease_[key] = e.key.timestamp;
        auto echo = std::find(echoes_.begin(), echoes_.end(), key);
        if (echo == echoes_.end())
            return false;
        echoes_.erase(echo);
        return true;
    }

    // What the window manager did to one of the windows.
    void windowEvent(const SDL_WindowEvent& e, InputEvent in) {
        if (e.event == SDL_WINDOWEVENT_EXPOSED) {
            expose(e.windowID);
            return;
        }
        if (desktop_) {
            if (e.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                presentDesktop();
            else if (e.event == SDL_WINDOWEVENT_CLOSE)
                in.kind = InputEvent::Kind::Quit, QueueInput(in);
            return;
        }
        in.window = WindowOf(e.windowID);
        auto found = windows_.find(in.window);
        if (!in.window || found == windows_.end())
            return;
        Shown& s = found->second;
        switch (e.event) {
            case SDL_WINDOWEVENT_MOVED:
                if (s.minimized || s.moves.isEcho(e.data1, e.data2))
                    return;
                in.kind = InputEvent::Kind::Placed;
                in.rect = s.rect;
                OffsetBy(in.rect, Unscaled(e.data1, scale_) - s.rect.left,
                         Unscaled(e.data2, scale_) - s.rect.top);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                if (s.minimized || s.sizes.isEcho(e.data1, e.data2))
                    return;
                in.kind = InputEvent::Kind::Placed;
                in.rect = s.rect;
                in.rect.right = in.rect.left + std::max(1, e.data1 / scale_);
                in.rect.bottom = in.rect.top + std::max(1, e.data2 / scale_);
                break;
            case SDL_WINDOWEVENT_CLOSE:
                in.kind = InputEvent::Kind::Close;
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                if (s.minimized)
                    return;
                s.minimized = true;
                in.kind = InputEvent::Kind::Minimized;
                break;
            case SDL_WINDOWEVENT_RESTORED:
                if (!s.minimized)
                    return;
                s.minimized = false;
                in.kind = InputEvent::Kind::Restored;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                justFocused_ = true;
                focusLostAt_ = 0;
                // A popup menu is part of the open menu, not a window of its own.
                if (s.popupMenu || (!programLeft_ && in.window == focused_))
                    return;
                programLeft_ = false;
                focused_ = in.window;
                in.kind = InputEvent::Kind::Activated;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                focusLostAt_ = std::max<Uint32>(1, SDL_GetTicks());
                return;
            default:
                return;
        }
        QueueInput(in);
    }

    // Once the keyboard focus has been away from every window of the
    // program for a moment, the user has gone to another program.
    void noticeFocusLeaving() {
        if (!focusLostAt_ || SDL_GetTicks() - focusLostAt_ < kFocusGraceMs)
            return;
        focusLostAt_ = 0;
        if (SDL_GetKeyboardFocus() || programLeft_)
            return;
        programLeft_ = true;
        InputEvent in;
        in.time = GetTickCount();
        in.kind = InputEvent::Kind::Deactivated;
        QueueInput(in);
    }

    static void OffsetBy(RECT& r, int dx, int dy) {
        r.left += dx, r.right += dx, r.top += dy, r.bottom += dy;
    }

    void expose(Uint32 id) {
        if (desktop_) {
            presentDesktop();
            return;
        }
        auto it = byWindowId_.find(id);
        if (it == byWindowId_.end())
            return;
        Shown& s = windows_[it->second];
        if (s.window && s.canvas)
            blit(s.window, *s.canvas, s.rect.right - s.rect.left, s.rect.bottom - s.rect.top, 0, 0,
                 true);
    }

    bool desktop_;
    int scale_;
    SIZE screen_{640, 480};
    Uint32 wakeEvent_ = 0;
    SDL_Window* desktopWindow_ = nullptr;
    bool desktopDirty_ = false;
    COLORREF desktopColour_ = RGB(192, 192, 192);
    std::map<HWND, Shown> windows_;
    std::map<HWND, std::string> title_;
    std::map<Uint32, HWND> byWindowId_;
    std::vector<HWND> zOrder_; // topmost first
    std::vector<SDL_Cursor*> cursors_;
    RECT workArea_{0, 0, 640, 480};
    Uint32 focusLostAt_ = 0;          // when the focus left a window, until it is found again
    bool programLeft_ = true;         // the focus is with another program
    HWND focused_ = 0;                // the window that has the focus, as last told
    unsigned keyPresses_ = 0;         // key presses counted
    unsigned lastKeyPress_ = 0;       // the key press whose text may follow
    Uint16 keyMods_ = 0;              // modifiers of the last key event read
    bool justFocused_ = false;        // the last event read gave a window the focus
    std::vector<SDL_Keycode> echoes_; // modifiers pressed by a focus change
    std::map<SDL_Keycode, Uint32> lastRelease_; // when each modifier was let go
    SdlBeep beep_;
};

} // namespace

std::unique_ptr<Backend> MakeSdl(bool desktop, int scale, std::string* why) {
    // Without this SDL probes OpenGL with a hidden window: five times the
    // start-up time and a hundred megabytes more.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // A window manager's close names its window; the program decides when
    // to end.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // SIGTERM, SIGINT and SIGHUP end the program at once, whatever it is
    // doing (a modal loop would never read SDL's quit request); nothing is
    // lost, as settings and records are written whole as they change.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const char* display = std::getenv("DISPLAY");
    // On an X display, no other driver is worth trying (the others only add
    // their complaints to the message when the display cannot be reached).
    if (display && !std::getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
        std::strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0 ||
        std::strcmp(SDL_GetCurrentVideoDriver(), "dummy") == 0) {
        *why = display ? std::string("cannot open the display ") + display +
                             " (is the X server running, and may this user use it?)"
                       : std::string("cannot open the display: ") + SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    const bool x11 = std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0;
    if (x11)
        HandleDisplayTrouble();
    if (scale < 1)
        scale = x11 ? ScaleOfDisplay() : 1;
    return std::make_unique<SdlBackend>(desktop, scale);
}

} // namespace win16::backend
