// Desktop mode (ZODIKON_DISPLAY=desktop): the whole virtual screen in one
// resizable SDL window that fits the work area with the window manager's
// frame around it, for window managers that ignore where windows are put.
#pragma once

#include <SDL.h>

#include <vector>

#include "backend/sdl_windows.h"

namespace win16::backend {

class SdlDesktopWindow {
  public:
    explicit SdlDesktopWindow(int scale) : scale_(scale) {}
    SdlDesktopWindow(const SdlDesktopWindow&) = delete;
    SdlDesktopWindow& operator=(const SdlDesktopWindow&) = delete;
    ~SdlDesktopWindow();

    // Opens the window; the virtual screen becomes what fits inside it.
    void open(SIZE& screen);
    // Where the window's inside is on the display.
    POINT origin() const;
    // The desktop colour, then the windows from the bottom up.
    void compose(const std::vector<const SdlShown*>& topmostFirst, COLORREF desktop);

  private:
    int scale_;
    SDL_Window* window_ = nullptr;
};

} // namespace win16::backend
