// The display behind the window manager. The layer above it is the same for
// every backend: it keeps a backing store (a canvas) per top-level window and
// tells the backend which windows show where; the backend puts those pixels
// on a display (or nowhere) and delivers the user's input in screen
// coordinates of the virtual screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/canvas.h"
#include "backend/input_queue.h"
#include "win16/types.h"

namespace win16::backend {

enum class Cursor {
    Arrow,
    IBeam,
    Wait,
    Cross,
    UpArrow,
    SizeAll,
    SizeNWSE,
    SizeNESW,
    SizeWE,
    SizeNS
};

// How the layer wants a top-level window shown.
struct Placement {
    RECT rect{0, 0, 0, 0}; // on the virtual screen
    bool visible = false;
    bool minimized = false; // iconified by the window manager, where there is one
    bool maximized = false; // maximized, by the layer itself or by the window manager
    bool resizable = false; // has a sizing border
    // A popup menu: placed where the layer puts it, never in a task bar.
    bool popupMenu = false;
    // The window it belongs to (a message box's owner): kept above it, as a
    // dialog of it, and out of the task bar.
    HWND owner = 0;
};

// One size of a window's icon: size x size pixels 0xAARRGGBB, top row first.
struct IconImage {
    int size = 0;
    std::vector<std::uint32_t> pixels;
};

class Backend {
  public:
    virtual ~Backend() = default;

    virtual const char* name() const = 0;
    virtual SIZE screenSize() const = 0;
    // The part of the screen that maximized windows fill (without panels).
    virtual RECT workArea() const {
        SIZE s = screenSize();
        return RECT{0, 0, s.cx, s.cy};
    }
    // Whether minimized top-level windows are iconified by a window manager
    // (rather than shown as icons on the screen by the layer).
    virtual bool iconifiesWindows() const { return false; }

    // Moves every input event that has arrived into the input queue
    // (QueueInput); never waits.
    virtual void pollInput() = 0;
    // Blocks until input may have arrived. The idle program sleeps here.
    virtual void waitForInput() = 0;
    // Wakes waitForInput from another thread.
    virtual void wake() = 0;

    // A top-level window's place on the screen and whether it shows. The
    // canvas stays the layer's; the backend reads it in present().
    virtual void placeWindow(HWND window, const Placement& placement) = 0;
    virtual void raiseWindow(HWND window) = 0;
    virtual void forgetWindow(HWND window) = 0;
    virtual void titleWindow(HWND, const std::string&) {}
    // The pictures that the window manager shows for the window.
    virtual void iconWindow(HWND, const std::vector<IconImage>&) {}
    // Shows the window's canvas (its top-left part of the window's size);
    // where no window covers the screen, it shows the desktop colour.
    virtual void present(HWND window, const Canvas& canvas, const RECT& screenRect,
                         COLORREF desktop) = 0;

    virtual void setCursor(Cursor cursor) = 0;
    virtual void beep(bool simple) = 0;
    // The mouse buttons held now (bit 1 << button), and where the mouse is.
    virtual unsigned mouseButtons() const = 0;
    virtual POINT mousePosition() const = 0;

    virtual std::string clipboardText() const = 0;
    virtual void setClipboardText(const std::string& text) = 0;
    // The selection that a middle click pastes (PRIMARY on X11).
    virtual std::string selectionText() const { return std::string(); }
    virtual void setSelectionText(const std::string&) {}
};

// The backend in use; created on first use from the setting ZODIKON_DISPLAY
// ("sdl" by default, "desktop" or "headless"). Without a display to show
// windows on, the program says so and ends.
Backend& Current();
void Install(std::unique_ptr<Backend> backend);
bool IsInstalled();
// The installed backend's screen; 640 x 480 before there is one.
SIZE ScreenSize();

std::unique_ptr<Backend> MakeHeadless(SIZE screen);
// Null when SDL cannot start (no display), with the reason in `why`.
std::unique_ptr<Backend> MakeSdl(bool desktop, int scale, std::string* why);

} // namespace win16::backend
