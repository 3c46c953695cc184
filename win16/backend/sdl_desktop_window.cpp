/*
 * Shows the whole virtual screen in one SDL window by painting the shown windows over one another
 * onto its surface. open has to run first: it creates the window and shrinks the caller's screen
 * size to whole virtual pixels. If creation fails, that size stays as it was, compose draws
 * nothing and origin gives 0,0.
 */
#include "backend/sdl_desktop_window.h"

#include <algorithm>

namespace win16::backend {

SdlDesktopWindow::~SdlDesktopWindow() {
    if (window_)
        SDL_DestroyWindow(window_);
}

void SdlDesktopWindow::open(SIZE& screen) {
    SDL_Rect usable{0, 0, screen.cx * scale_, screen.cy * scale_};
    SDL_GetDisplayUsableBounds(0, &usable);
    window_ = SDL_CreateWindow("Zodikon", usable.x, usable.y, usable.w, usable.h,
                               SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!window_)
        return;
    // The frame is known once the window manager has taken the window;
    // without a window manager there is none.
    const Uint32 until = SDL_GetTicks() + 500;
    int top = 0, left = 0, bottom = 0, right = 0;
    while (SDL_GetTicks() < until) {
        SDL_PumpEvents();
        if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 &&
            top + left + bottom + right > 0)
            break;
        // A failed reading must not count as a frame, so running out of time ends with all four at
        // zero.
        top = left = bottom = right = 0;
        SDL_Delay(10);
    }
    const int width = std::max(1, usable.w - left - right);
    const int height = std::max(1, usable.h - top - bottom);
    SDL_SetWindowSize(window_, width, height);
    // SDL places the inside of a window, so the frame's left and top are added to keep the frame
    // within the work area.
    SDL_SetWindowPosition(window_, usable.x + left, usable.y + top);
    // An inside of 1013 pixels at scale 2 gives 506 virtual ones.
    screen = SIZE{width / scale_, height / scale_};
}

POINT SdlDesktopWindow::origin() const {
    int x = 0, y = 0;
    if (window_)
        SDL_GetWindowPosition(window_, &x, &y);
    return POINT{x, y};
}

void SdlDesktopWindow::compose(const std::vector<const SdlShown*>& topmostFirst, COLORREF desktop) {
    if (!window_)
        return;
    // Fetched anew for each drawing, because resizing the window invalidates the earlier surface.
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target)
        return;
    SDL_FillRect(
        target, nullptr,
        SDL_MapRGB(target->format, GetRValue(desktop), GetGValue(desktop), GetBValue(desktop)));
    for (auto it = topmostFirst.rbegin(); it != topmostFirst.rend(); ++it) {
        const SdlShown& s = **it;
        BlitCanvas(window_, *s.canvas, s.rect.right - s.rect.left, s.rect.bottom - s.rect.top,
                   s.rect.left, s.rect.top, scale_, false);
    }
    SDL_UpdateWindowSurface(window_);
}

} // namespace win16::backend
