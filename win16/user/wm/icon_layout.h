// What icon_layout.cpp offers the window manager and MDI: where minimized
// windows sit and the font of their titles.
#pragma once

#include "win16/window.h"

namespace win16::user {

// The top-left corner of the n-th icon slot of an area: rows from the bottom
// up, each tall enough for the icon and a four-line title below it.
POINT IconSlotPosition(const RECT& area, int slot);
int IconRowHeight();
// The font of the titles under the icons.
HFONT IconTitleFont();

} // namespace win16::user
