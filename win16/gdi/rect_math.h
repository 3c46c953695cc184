// Rectangle arithmetic shared by the GDI's clipping and the window manager's
// regions. Rectangles are (left, top, right, bottom), right and bottom outside.
#pragma once

#include <vector>

#include "win16/types.h"

namespace win16::gdi {

// The common part of two rectangles; false (and `out` untouched) when they
// share no pixel.
bool Intersect(const RECT& a, const RECT& b, RECT* out);

// Appends the parts of `from` that lie outside `cut`, as up to four disjoint
// bands.
void AppendDifference(const RECT& from, const RECT& cut, std::vector<RECT>& out);

} // namespace win16::gdi
