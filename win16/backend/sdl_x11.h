// What SDL leaves out of talking to an X11 window manager: a window's type
// and its icon in several sizes, and the resolution the desktop asks for.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "backend/backend.h"

namespace win16::backend {

// Marks a window that belongs to another as a dialog (_NET_WM_WINDOW_TYPE),
// before it is first shown.
void MarkAsDialog(SDL_Window* window);
// Sets _NET_WM_ICON from every image given.
void SetIcons(SDL_Window* window, const std::vector<IconImage>& images);
// How the window manager has a window, as far as the X display says.
struct DesktopView {
    bool known = false;         // an X11 window, whose properties were read
    bool iconic = false;        // WM_STATE IconicState, or _NET_WM_STATE_HIDDEN
    bool mapped = false;        // viewable: on the current workspace and not iconic
    bool maximized = false;     // _NET_WM_STATE_MAXIMIZED_VERT and _HORZ both
    SDL_Rect place{0, 0, 0, 0}; // the window's area, in root coordinates
};
DesktopView DesktopViewOf(SDL_Window* window);
// Asks the window manager to take back its maximizing of the window
// (_NET_WM_STATE), whether or not SDL has seen it yet; false where there is
// no X display to ask.
bool AskUnmaximized(SDL_Window* window);
// Whether the key that SDL calls Right Alt is a third-level chooser
// (ISO_Level3_Shift or Mode_switch: AltGr) on the X display's current
// keyboard layout; nullopt where there is no X display to ask.
std::optional<bool> RightAltChoosesLevel3();

// The enlargement that the X display asks for: Xft.dpi, else the screen's
// physical size.
int ScaleOfDisplay();

} // namespace win16::backend
