/*
 * Talks to the X server directly through the display and window behind an SDL window, setting
 * properties, reading back the window manager's state and sending it requests. Those functions
 * start by fetching the X11 handles and give up quietly when there are none, as under another
 * video driver. The scale query stands apart: it opens and closes a display connection of its own,
 * so it needs no SDL window.
 */
#include "backend/sdl_x11.h"

#include <SDL_syswm.h>
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <cstring>

#include "backend/scale_choice.h"

namespace win16::backend {

namespace {

// A null display means that there is no X11 window to work on; callers test that before anything
// else.
struct X11Window {
    Display* display = nullptr;
    Window window = 0;
};

X11Window X11Of(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL requires the version to be filled in before the call, to know which layout of the
    // structure the caller was built with.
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
    // An Atom is as wide as a long, which is what Xlib expects for each item of a format-32
    // property.
    XChangeProperty(x.display, x.window, type, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&dialog), 1);
    // Xlib buffers requests; without the flush this one could wait until something else is sent.
    XFlush(x.display);
}

// The property is one array holding, for each image, width, height and then its pixels. Images are
// square, so size is written twice: a 32 x 32 image takes 2 + 1024 = 1026 items. An empty list
// leaves the present icon as it is.
void SetIcons(SDL_Window* window, const std::vector<IconImage>& images) {
    X11Window x = X11Of(window);
    if (!x.display || images.empty())
        return;
    // Format-32 properties are handed to Xlib as longs, whatever their size.
    std::vector<long> data;
    for (const IconImage& image : images) {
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

// Asks the server afresh on each call. If the window cannot be read, the result keeps its defaults
// with known false, and the other fields then mean nothing.
DesktopView DesktopViewOf(SDL_Window* window) {
    DesktopView view;
    X11Window x = X11Of(window);
    if (!x.display)
        return view;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x.display, x.window, &attributes))
        return view;
    view.known = true;
    view.mapped = attributes.map_state == IsViewable;
    Window child;
    int rootX = 0, rootY = 0;
    // The attributes give a position relative to the parent, which may be the window manager's
    // frame, so the window's corner is translated to root coordinates instead.
    XTranslateCoordinates(x.display, x.window, attributes.root, 0, 0, &rootX, &rootY, &child);
    view.place = SDL_Rect{rootX, rootY, attributes.width, attributes.height};

    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    const Atom wmState = XInternAtom(x.display, "WM_STATE", False);
    // The first item of WM_STATE is the state itself. A missing property or one of another type
    // yields no items, and iconic stays false.
    if (XGetWindowProperty(x.display, x.window, wmState, 0, 2, False, wmState, &type, &format,
                           &count, &after, &data) == Success &&
        data && format == 32 && count >= 1)
        view.iconic = reinterpret_cast<long*>(data)[0] == IconicState;
    if (data)
        XFree(data);
    // Reset so that a failing second read does not leave the pointer just freed to be freed again.
    data = nullptr;
    const Atom netState = XInternAtom(x.display, "_NET_WM_STATE", False);
    const Atom hidden = XInternAtom(x.display, "_NET_WM_STATE_HIDDEN", False);
    const Atom tall = XInternAtom(x.display, "_NET_WM_STATE_MAXIMIZED_VERT", False);
    const Atom wide = XInternAtom(x.display, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
    bool isTall = false, isWide = false;
    if (XGetWindowProperty(x.display, x.window, netState, 0, 64, False, XA_ATOM, &type, &format,
                           &count, &after, &data) == Success &&
        data && format == 32)
        for (unsigned long i = 0; i < count; ++i) {
            const Atom state = static_cast<Atom>(reinterpret_cast<long*>(data)[i]);
            // Either sign is enough: this adds to what WM_STATE said and does not replace it.
            view.iconic = view.iconic || state == hidden;
            isTall = isTall || state == tall;
            isWide = isWide || state == wide;
        }
    // A window stretched along one axis alone does not count as maximized.
    view.maximized = isTall && isWide;
    if (data)
        XFree(data);
    return view;
}

// True means that the request was sent, not that it was followed; the outcome shows up later in
// DesktopViewOf().
bool AskUnmaximized(SDL_Window* window) {
    X11Window x = X11Of(window);
    if (!x.display)
        return false;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x.display, x.window, &attributes))
        return false;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = x.window;
    e.xclient.message_type = XInternAtom(x.display, "_NET_WM_STATE", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = 0; // remove
    // Both axes go in one message, so that the window manager can drop them in a single step.
    e.xclient.data.l[1] =
        static_cast<long>(XInternAtom(x.display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    e.xclient.data.l[2] =
        static_cast<long>(XInternAtom(x.display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    e.xclient.data.l[3] = 1; // from an ordinary program
    // State changes of a mapped window are requested through the root window; the two substructure
    // masks are what deliver the event to the window manager.
    XSendEvent(x.display, attributes.root, False, SubstructureRedirectMask | SubstructureNotifyMask,
               &e);
    XFlush(x.display);
    return true;
}

// Works through the window with the keyboard focus, so without one the answer is nullopt, as it
// also is when no key carries the name.
std::optional<bool> RightAltChoosesLevel3() {
    SDL_Window* any = SDL_GetKeyboardFocus();
    X11Window x = X11Of(any);
    if (!x.display)
        return std::nullopt;
    // The physical key is named RALT in the keyboard description, whatever
    // the layout puts on it.
    XkbDescPtr keyboard = XkbGetMap(x.display, 0, XkbUseCoreKbd);
    if (!keyboard)
        return std::nullopt;
    bool level3 = false;
    bool found = false;
    if (XkbGetNames(x.display, XkbKeyNamesMask, keyboard) == Success && keyboard->names &&
        keyboard->names->keys) {
        XkbStateRec state;
        // The group is the layout now in use, since one key can have different symbols in each;
        // the first is assumed if the state cannot be read.
        const int group =
            XkbGetState(x.display, XkbUseCoreKbd, &state) == Success ? state.group : 0;
        for (int code = keyboard->min_key_code; code <= keyboard->max_key_code; ++code) {
            // Key names fill a fixed field of four characters with no room for a terminator, so
            // the comparison has to be bounded.
            if (std::strncmp(keyboard->names->keys[code].name, "RALT", XkbKeyNameLength) != 0)
                continue;
            found = true;
            // Level 0 is the symbol the key gives with no modifier held.
            const KeySym sym = XkbKeycodeToKeysym(x.display, static_cast<KeyCode>(code), group, 0);
            level3 = sym == XK_ISO_Level3_Shift || sym == XK_Mode_switch;
            break;
        }
        XkbFreeNames(keyboard, XkbKeyNamesMask, True);
    }
    XkbFreeKeyboard(keyboard, 0, True);
    if (!found)
        return std::nullopt;
    return level3;
}

// Without a display the scale is 1. The resource string belongs to the connection, so the choice
// is made before closing it.
int ScaleOfDisplay() {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    const int screen = DefaultScreen(display);
    const int scale = ChooseScale(XftDpiOf(XResourceManagerString(display)),
                                  DisplayHeight(display, screen), DisplayHeightMM(display, screen));
    XCloseDisplay(display);
    return scale;
}

} // namespace win16::backend
