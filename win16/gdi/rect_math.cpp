/*
 * Both functions build on the overlap of two rectangles: one reports it, the other appends what
 * surrounds it.
 */
#include "gdi/rect_math.h"

#include <algorithm>

namespace win16::gdi {

bool Intersect(const RECT& a, const RECT& b, RECT* out) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    if (r.left >= r.right || r.top >= r.bottom)
        return false;
    *out = r;
    return true;
}

void AppendDifference(const RECT& from, const RECT& cut, std::vector<RECT>& out) {
    RECT overlap;
    if (!Intersect(from, cut, &overlap)) {
        out.push_back(from);
        return;
    }
    // Top and bottom bands take the full width, side bands only the overlap's height, so corners
    // are not repeated. Cutting (2,3,5,6) from (0,0,10,10) leaves 30 + 40 + 6 + 15 = 91 pixels.
    if (from.top < overlap.top)
        out.push_back({from.left, from.top, from.right, overlap.top});
    if (overlap.bottom < from.bottom)
        out.push_back({from.left, overlap.bottom, from.right, from.bottom});
    if (from.left < overlap.left)
        out.push_back({from.left, overlap.top, overlap.left, overlap.bottom});
    if (overlap.right < from.right)
        out.push_back({overlap.right, overlap.top, from.right, overlap.bottom});
}

} // namespace win16::gdi
