#include "backend/sdl_display_loss.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>

namespace win16::backend {

namespace {

// Xlib allows no return from here: every later call on the display would
// fail again or wait on it. Nothing is saved at exit (settings and records
// are written when they change), so ending without the teardown loses
// nothing.
int DisplayGone(Display*) {
    std::fflush(nullptr);
    _exit(0);
}

} // namespace

void EndQuietlyWhenDisplayGoes() {
    XSetIOErrorHandler(DisplayGone);
}

} // namespace win16::backend
