// What SDL leaves out of talking to an X11 window manager: a window's type
// and its icon in several sizes, and the resolution the desktop asks for.
#pragma once

#include <SDL.h>

#include <vector>

#include "backend/backend.h"

namespace win16::backend {

// Marks a window that belongs to another as a dialog (_NET_WM_WINDOW_TYPE),
// before it is first shown.
void MarkAsDialog(SDL_Window* window);
// Sets _NET_WM_ICON from every image given.
void SetIcons(SDL_Window* window, const std::vector<IconImage>& images);
// The enlargement that the X display asks for: Xft.dpi, else the screen's
// physical size.
int ScaleOfDisplay();

} // namespace win16::backend
