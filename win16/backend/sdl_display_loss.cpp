#include "backend/sdl_display_loss.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>

namespace win16::backend {

namespace {

XErrorHandler previousErrorHandler = nullptr;

// Xlib allows no return from here: every later call on the display would
// fail again or wait on it. Nothing is saved at exit (settings and records
// are written when they change), so ending without the teardown loses
// nothing.
int DisplayGone(Display*) {
    std::fflush(nullptr);
    _exit(0);
}

// SDL can still send to one of its windows after destroying it (its wake-up
// message goes to a window it keeps aside). The server's BadWindow answer is
// harmless, but Xlib's default handler would end the program on it.
int PassOverVanishedWindows(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow)
        return 0;
    return previousErrorHandler ? previousErrorHandler(display, error) : 0;
}

} // namespace

void HandleDisplayTrouble() {
    XSetIOErrorHandler(DisplayGone);
    previousErrorHandler = XSetErrorHandler(PassOverVanishedWindows);
}

} // namespace win16::backend
