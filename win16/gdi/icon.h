// Icons as the GDI keeps them: a colour picture and a mask.
#pragma once

#include <cstddef>

#include "backend/backend.h"
#include "gdi/surface.h"
#include "win16/types.h"

namespace win16::gdi {

struct Icon {
    Canvas colour;
    Canvas mask; // 0xFFFFFF where the screen shows through
};

// Reads one image of an icon file (an ICON resource): a DIB header whose
// height counts the colour and the mask rows, the colour table, the colour
// rows, then the 1-bit mask rows. False for anything short or unknown.
bool DecodeIcon(const BYTE* bytes, std::size_t size, Icon* icon);

// The icon as a desktop shows it, size x size pixels with alpha: clear where
// the mask lets the screen through, each pixel taken from the nearest of the
// icon's own. Empty when there is no such icon.
backend::IconImage IconImageOf(HICON icon, int size);

} // namespace win16::gdi
