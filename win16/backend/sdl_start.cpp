// Starting SDL for the sdl backend: the hints that make it a quiet, light
// guest of the desktop, and the video driver of the display in use.
#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "backend/backend.h"
#include "backend/scale_choice.h"
#include "backend/sdl_backend.h"
#include "backend/sdl_display_loss.h"
#include "backend/sdl_x11.h"
#include "win16/environment.h"

namespace win16::backend {

std::unique_ptr<Backend> MakeSdl(bool desktop, int scale, std::string* why) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // A window manager's close names its window; the program decides when
    // to end.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // SIGTERM, SIGINT and SIGHUP end the program at once, whatever it is
    // doing (a modal loop would never read SDL's quit request); nothing is
    // lost, as settings and records are written whole as they change.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const std::string display = environment::Variable("DISPLAY");
    // On an X display, no other driver is worth trying (the others only add
    // their complaints to the message when the display cannot be reached).
    if (!display.empty() && environment::Variable("WAYLAND_DISPLAY").empty())
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
        std::strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0 ||
        std::strcmp(SDL_GetCurrentVideoDriver(), "dummy") == 0) {
        *why = !display.empty() ? "cannot open the display " + display +
                                      " (is the X server running, and may this user use it?)"
                                : std::string("cannot open the display: ") + SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    const bool x11 = std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0;
    // Without this the x11 driver probes OpenGL with a hidden window: five
    // times the start-up time and a hundred megabytes more. Only there: the
    // Wayland driver has no window surface but the framebuffer emulation
    // that this turns off, and nothing would be drawn.
    if (x11)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Only an X display lets a program put its windows at places of its
    // choosing (its popup menus under their titles, its boxes over their
    // owners); elsewhere (Wayland) the virtual screen is shown whole in one
    // window, which the compositor places and sizes.
    if (!x11)
        desktop = true;
    if (x11)
        HandleDisplayTrouble();
    const bool asked = scale >= 1;
    if (!asked)
        scale = x11 ? ScaleOfDisplay() : 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        const int fitting = LargestFittingScale(scale, usable.w, usable.h);
        if (fitting < scale && asked)
            std::fprintf(stderr,
                         "%s: at scale %d the program's windows do not fit the screen's %dx%d "
                         "work area; using scale %d\n",
                         program_invocation_short_name, scale, usable.w, usable.h, fitting);
        scale = fitting;
    }
    return NewSdlBackend(desktop, scale);
}

} // namespace win16::backend
