/*
 * Talks to Xlib directly. The window functions borrow the display connection that SDL holds for
 * the window, so they must not close it, and they do nothing when SDL runs on another video
 * system. The scale query needs no window: it opens a connection of its own and closes it again.
 */
#include "backend/sdl_x11.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include "backend/scale_choice.h"

namespace win16::backend {

namespace {

struct X11Window {
    Display* display = nullptr;
    Window window = 0;
};

X11Window X11Of(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version from the structure to learn its layout, so it has to be filled in
    // before the query.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return X11Window{};
    return X11Window{info.info.x11.display, info.info.x11.window};
}

} // namespace

void MarkAsDialog(SDL_Window* window) {
    X11Window x = X11Of(window);
    if (!x.display)
        return;
    Atom type = XInternAtom(x.display, "_NET_WM_WINDOW_TYPE", False);
    Atom dialog = XInternAtom(x.display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    XChangeProperty(x.display, x.window, type, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&dialog), 1);
    // Xlib buffers requests; the flush sends the change now instead of with some later call.
    XFlush(x.display);
}

void SetIcons(SDL_Window* window, const std::vector<IconImage>& images) {
    X11Window x = X11Of(window);
    if (!x.display || images.empty())
        return;
    // Format-32 properties are handed to Xlib as longs, whatever their size.
    std::vector<long> data;
    for (const IconImage& image : images) {
        // Each image is its width, its height and then its pixels, back to back: a 16 by 16 icon
        // takes 258 entries.
        data.push_back(image.size);
        data.push_back(image.size);
        for (std::uint32_t pixel : image.pixels)
            data.push_back(static_cast<long>(pixel));
    }
    Atom icon = XInternAtom(x.display, "_NET_WM_ICON", False);
    XChangeProperty(x.display, x.window, icon, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(data.data()), static_cast<int>(data.size()));
    XFlush(x.display);
}

int ScaleOfDisplay() {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    const int screen = DefaultScreen(display);
    // The resource string belongs to the display, so it is used before the connection closes.
    const int scale = ChooseScale(XftDpiOf(XResourceManagerString(display)),
                                  DisplayHeight(display, screen), DisplayHeightMM(display, screen));
    XCloseDisplay(display);
    return scale;
}

} // namespace win16::backend
