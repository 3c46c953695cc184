// The program's top-level windows as borderless SDL windows: each one shown
// where the layer places it, its canvas copied in, enlarged by the scale.
// In desktop mode no SDL window is made per window; the places are kept for
// the one desktop window that shows them all.
#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "backend/backend.h"
#include "backend/echo_filter.h"

namespace win16::backend {

// Whole display pixels to the virtual screen's, rounding down also for
// windows partly off the top or left.
int Unscaled(int value, int scale);

struct SdlShown {
    HWND hwnd = 0;
    SDL_Window* window = nullptr; // per-window mode only
    const Canvas* canvas = nullptr;
    RECT rect{0, 0, 0, 0};
    bool visible = false;
    bool minimized = false; // iconified, by the layer's wish or the window manager's
    // The desktop took the window out of view (iconified it, or left it on
    // another workspace): it is not shown again until the desktop does.
    bool hiddenByDesktop = false;
    // When the layer last asked the window manager to iconify or restore
    // the window (0: nothing asked), until the desktop is seen to agree.
    Uint32 stateAskedAt = 0;
    // Maximized by the window manager, as the desktop last reported it (a
    // window the layer maximizes itself is only sized, and is not).
    bool desktopMaximized = false;
    // When the layer last asked the window manager to take back its
    // maximizing (0: nothing asked), until the desktop is seen to agree.
    Uint32 unmaximizeAskedAt = 0;
    bool layerMaximized = false; // as the layer last placed it
    // The maximized states told to the layer (1 or 0), until it follows.
    EchoFilter maximizedTold;
    // When the layer last asked for a place or size (0: nothing asked): a
    // window manager that refuses one (a tiling one) may say nothing, so
    // the window's real place is read once the answer is due.
    Uint32 placeAskedAt = 0;
    bool popupMenu = false;
    EchoFilter moves;             // positions asked for, in display pixels
    EchoFilter sizes;             // sizes asked for, in display pixels
    std::vector<IconImage> icons; // set again whenever the window is made
};

class SdlWindows {
  public:
    SdlWindows(bool desktop, int scale) : desktop_(desktop), scale_(scale) {}
    SdlWindows(const SdlWindows&) = delete;
    SdlWindows& operator=(const SdlWindows&) = delete;
    ~SdlWindows();

    void place(HWND hwnd, const Placement& placement);
    void raise(HWND hwnd);
    void forget(HWND hwnd);
    void title(HWND hwnd, const std::string& utf8);
    void icon(HWND hwnd, const std::vector<IconImage>& icons);
    // Notes the canvas and place of a window, and shows it (per-window mode).
    void present(HWND hwnd, const Canvas& canvas, const RECT& rect);
    // Shows again what the window system lost of the SDL window `id`.
    void expose(Uint32 id);

    // The shown window of an SDL window id, or null.
    HWND windowOf(Uint32 id) const;
    SdlShown* find(HWND hwnd);
    // Screen position of an event at (x, y) in the SDL window `id`.
    POINT screenPoint(Uint32 id, int x, int y) const;
    // Every window the layer has placed.
    std::vector<SdlShown*> all();
    // The windows shown, topmost first, for the desktop window to compose.
    std::vector<const SdlShown*> shownTopmostFirst() const;

  private:
    void make(HWND hwnd, SdlShown& s, const Placement& placement);
    void move(SdlShown& s, const RECT& rect);
    // Asks the window manager to take back its maximizing of the window.
    void unmaximize(SdlShown& s);
    void focusNextAfter(SDL_Window* leaving, HWND hwnd);

    bool desktop_;
    int scale_;
    std::map<HWND, SdlShown> windows_;
    std::map<HWND, std::string> titles_;
    std::map<Uint32, HWND> byWindowId_;
    std::vector<HWND> zOrder_; // topmost first
};

// Copies the top-left width x height of the canvas into the window at
// (x, y) of the virtual screen, enlarged by the scale.
void BlitCanvas(SDL_Window* window, const Canvas& canvas, int width, int height, int x, int y,
                int scale, bool update);

} // namespace win16::backend
