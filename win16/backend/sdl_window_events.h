// What the window manager did to the program's windows, as the layer's
// events: moves and sizes that are not the answers to the program's own
// requests, closes, iconifying and restoring, and the keyboard focus coming
// to the program and leaving it.
#pragma once

#include <SDL.h>

#include "backend/sdl_keyboard.h"
#include "backend/sdl_windows.h"
#include "backend/sdl_x11.h"

namespace win16::backend {

class SdlWindowEvents {
  public:
    SdlWindowEvents(SdlWindows& windows, SdlKeyboard& keyboard, int scale)
        : windows_(windows), keyboard_(keyboard), scale_(scale) {}

    void handle(const SDL_WindowEvent& e, DWORD time);
    // Once the keyboard focus has been away from every window of the
    // program for a moment, the user has gone to another program.
    void noticeFocusLeaving(DWORD time);
    // How long the idle program may sleep before the focus's leaving is due
    // to be noticed; -1 when nothing is due.
    int msUntilFocusCounts() const;
    // A window manager that has not carried out an iconify, restore or
    // unmaximize of the layer's in a moment has refused it: the layer follows what it did.
    void noticeRefusedStates(DWORD time);
    // How long until a request's moment is over; -1 when none is asked.
    int msUntilStateCounts();

  private:
    void followState(SdlShown& s, DWORD time);
    void followPlace(SdlShown& s, DWORD time, bool sized);
    bool followMaximized(SdlShown& s, DWORD time);
    // Whether the window manager has the window maximized, and where it is.
    bool maximizedNow(SdlShown& s, const DesktopView& view, SDL_Rect& place) const;
    RECT rectOf(const SDL_Rect& place) const; // display pixels to the virtual screen's

    SdlWindows& windows_;
    SdlKeyboard& keyboard_;
    int scale_;
    Uint32 focusLostAt_ = 0;  // when the focus left a window, until it is found again
    bool programLeft_ = true; // the focus is with another program
    HWND focused_ = 0;        // the window that has the focus, as last told
};

} // namespace win16::backend
