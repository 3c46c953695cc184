/*
 * Rectangle helpers and a region kept as a plain list of rectangles. Right and bottom edges are
 * exclusive, and a rectangle without width or height counts as empty. Adding cuts away what is
 * already covered, so the list stays free of overlaps; subtracting and intersecting build a new
 * list and swap it in. An empty list is the empty region.
 */
#include "user/wm/region.h"

#include <algorithm>

#include "gdi/rect_math.h"

namespace win16::user {

bool IsEmptyRect(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

bool IntersectRects(const RECT& a, const RECT& b, RECT* out) {
    return gdi::Intersect(a, b, out);
}

bool RectContains(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

RECT OffsetRectBy(RECT r, int dx, int dy) {
    return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void Region::add(const RECT& r) {
    if (IsEmptyRect(r))
        return;
    // Keep the list disjoint: add only the pieces of r that nothing covers yet.
    std::vector<RECT> pieces{r};
    // Each stored rectangle trims the pieces left by the one before. Adding {5, 0, 15, 10} to {0,
    // 0, 10, 10} stores only {10, 0, 15, 10}.
    for (const RECT& have : rects_) {
        std::vector<RECT> rest;
        for (const RECT& piece : pieces)
            gdi::AppendDifference(piece, have, rest);
        pieces.swap(rest);
        if (pieces.empty())
            return;
    }
    rects_.insert(rects_.end(), pieces.begin(), pieces.end());
}

void Region::subtract(const RECT& r) {
    if (IsEmptyRect(r))
        return;
    std::vector<RECT> rest;
    for (const RECT& have : rects_)
        gdi::AppendDifference(have, r, rest);
    rects_.swap(rest);
}

void Region::intersect(const RECT& r) {
    std::vector<RECT> kept;
    for (const RECT& have : rects_) {
        RECT part;
        if (IntersectRects(have, r, &part))
            kept.push_back(part);
    }
    rects_.swap(kept);
}

// Every pair is tried; if neither list overlaps itself, neither does the result.
void Region::intersect(const Region& other) {
    std::vector<RECT> kept;
    for (const RECT& a : rects_)
        for (const RECT& b : other.rects_) {
            RECT part;
            if (IntersectRects(a, b, &part))
                kept.push_back(part);
        }
    rects_.swap(kept);
}

void Region::offset(int dx, int dy) {
    for (RECT& r : rects_)
        r = OffsetRectBy(r, dx, dy);
}

bool Region::intersects(const RECT& r) const {
    RECT part;
    return std::any_of(rects_.begin(), rects_.end(),
                       [&](const RECT& have) { return IntersectRects(have, r, &part); });
}

// The smallest rectangle around the region, which may also cover points outside it.
RECT Region::bounds() const {
    if (rects_.empty())
        return RECT{0, 0, 0, 0};
    // Starting from a real member keeps the origin from being drawn into the bounds.
    RECT b = rects_.front();
    for (const RECT& r : rects_) {
        b.left = std::min(b.left, r.left);
        b.top = std::min(b.top, r.top);
        b.right = std::max(b.right, r.right);
        b.bottom = std::max(b.bottom, r.bottom);
    }
    return b;
}

} // namespace win16::user
