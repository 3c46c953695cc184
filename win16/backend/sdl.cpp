// The sdl backend: each shown top-level window is a borderless SDL window at
// its place on the screen (the layer draws the frames), or, with the setting
// ZODIKON_DISPLAY=desktop, the whole virtual screen is one SDL window. Pixels
// are enlarged by a whole scale factor without smoothing.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "backend/backend.h"
#include "backend/sdl_beep.h"
#include "backend/sdl_display_loss.h"
#include "backend/sdl_keys.h"
#include "win16/kernel.h"

namespace win16::backend {

namespace {

struct Shown {
    SDL_Window* window = nullptr; // per-window mode only
    const Canvas* canvas = nullptr;
    RECT rect{0, 0, 0, 0};
    bool visible = false;
};

// Latin-1 is the program's character set; UTF-8 is SDL's.
std::string Utf8ToLatin1(const char* text) {
    std::string out;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        unsigned c = *p++;
        if (c >= 0x80) {
            int extra = (c >= 0xF0) ? 3 : (c >= 0xE0) ? 2 : (c >= 0xC0) ? 1 : 0;
            c &= (extra == 3) ? 0x07 : (extra == 2) ? 0x0F : 0x1F;
            for (int i = 0; i < extra && (*p & 0xC0) == 0x80; ++i)
                c = (c << 6) | (*p++ & 0x3F);
            if (extra == 0 || c > 0xFF)
                continue; // not in the character set
        }
        out.push_back(static_cast<char>(c));
    }
    return out;
}

std::string Latin1ToUtf8(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

class SdlBackend : public Backend {
  public:
    SdlBackend(bool desktop, int scale) : desktop_(desktop), scale_(scale) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0)
            screen_ = SIZE{mode.w / scale_, mode.h / scale_};
        wakeEvent_ = SDL_RegisterEvents(1);
        if (desktop_) {
            desktopWindow_ =
                SDL_CreateWindow("Zodikon", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 screen_.cx * scale_, screen_.cy * scale_, SDL_WINDOW_SHOWN);
        }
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
        SDL_Quit();
    }

    const char* name() const override { return desktop_ ? "desktop" : "sdl"; }
    SIZE screenSize() const override { return screen_; }

    void pollInput() override {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            translate(e);
    }

    void waitForInput() override { SDL_WaitEvent(nullptr); }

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
        if (std::find(zOrder_.begin(), zOrder_.end(), hwnd) == zOrder_.end())
            zOrder_.insert(zOrder_.begin(), hwnd);
        if (desktop_) {
            desktopDirty_ = true;
            return;
        }
        int w = std::max(1, rect.right - rect.left) * scale_;
        int h = std::max(1, rect.bottom - rect.top) * scale_;
        if (!s.window) {
            if (!visible)
                return; // made when first shown
            s.window =
                SDL_CreateWindow(title_[hwnd].c_str(), rect.left * scale_, rect.top * scale_, w, h,
                                 SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN | extraFlags(placement));
            if (!s.window)
                return;
            byWindowId_[SDL_GetWindowID(s.window)] = hwnd;
        } else {
            int cw, ch, cx, cy;
            SDL_GetWindowSize(s.window, &cw, &ch);
            if (cw != w || ch != h)
                SDL_SetWindowSize(s.window, w, h);
            SDL_GetWindowPosition(s.window, &cx, &cy);
            if (cx != rect.left * scale_ || cy != rect.top * scale_)
                SDL_SetWindowPosition(s.window, rect.left * scale_, rect.top * scale_);
        }
        bool shownNow = (SDL_GetWindowFlags(s.window) & SDL_WINDOW_SHOWN) != 0;
        if (visible && !shownNow) {
            SDL_ShowWindow(s.window);
        } else if (!visible && shownNow) {
            SDL_Window* leaving = s.window;
            SDL_HideWindow(leaving);
            focusNextAfter(leaving, hwnd);
        }
    }

    // A popup menu is left alone by the window manager: placed where the
    // layer puts it, never in a task bar.
    static Uint32 extraFlags(const Placement& placement) {
        return placement.popupMenu ? SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR : 0;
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
        else if (it != windows_.end() && it->second.window && it->second.visible)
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
        title_[hwnd] = Latin1ToUtf8(title);
        auto it = windows_.find(hwnd);
        if (it != windows_.end() && it->second.window)
            SDL_SetWindowTitle(it->second.window, title_[hwnd].c_str());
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

    std::string clipboardText() const override {
        char* text = SDL_GetClipboardText();
        std::string out = text ? Utf8ToLatin1(text) : std::string();
        SDL_free(text);
        return out;
    }

    void setClipboardText(const std::string& text) override {
        SDL_SetClipboardText(Latin1ToUtf8(text).c_str());
    }

  private:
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
                if (in.virtualKey)
                    QueueInput(in);
                break;
            case SDL_TEXTINPUT: {
                // Characters typed with Ctrl or Alt are the keys' business. The
                // modifiers are those of the key that typed it: by the time the
                // event is read, Alt may be let go already.
                if (keyMods_ & (KMOD_CTRL | KMOD_ALT))
                    break;
                for (char c : Utf8ToLatin1(e.text.text)) {
                    InputEvent ch = in;
                    ch.kind = InputEvent::Kind::Char;
                    ch.character = static_cast<BYTE>(c);
                    QueueInput(ch);
                }
                break;
            }
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                    justFocused_ = true;
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED)
                    expose(e.window.windowID);
                else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                    in.kind = InputEvent::Kind::Quit;
                    QueueInput(in);
                }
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
    Uint16 keyMods_ = 0;                        // modifiers of the last key event read
    bool justFocused_ = false;                  // the last event read gave a window the focus
    std::vector<SDL_Keycode> echoes_;           // modifiers pressed by a focus change
    std::map<SDL_Keycode, Uint32> lastRelease_; // when each modifier was let go
    SdlBeep beep_;
};

int ScaleFromDisplay() {
    float ddpi = 0, hdpi = 0, vdpi = 0;
    if (SDL_GetDisplayDPI(0, &ddpi, &hdpi, &vdpi) != 0 || vdpi <= 0)
        return 1;
    return std::clamp(static_cast<int>(std::lround(vdpi / 96.0f)), 1, 4);
}

} // namespace

std::unique_ptr<Backend> MakeSdl(bool desktop, int scale) {
    // Without this SDL probes OpenGL with a hidden window: five times the
    // start-up time and a hundred megabytes more.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return nullptr;
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0 ||
        std::strcmp(SDL_GetCurrentVideoDriver(), "dummy") == 0) {
        SDL_Quit();
        return nullptr;
    }
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0)
        HandleDisplayTrouble();
    if (scale < 1)
        scale = ScaleFromDisplay();
    return std::make_unique<SdlBackend>(desktop, scale);
}

} // namespace win16::backend
