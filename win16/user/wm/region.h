// A region as a list of disjoint rectangles: update regions and the visible
// parts of windows. Windows overlap in few places, so the lists stay short.
#pragma once

#include <vector>

#include "win16/types.h"

namespace win16::user {

bool IsEmptyRect(const RECT& r);
bool IntersectRects(const RECT& a, const RECT& b, RECT* out);
bool RectContains(const RECT& r, POINT p);
RECT OffsetRectBy(RECT r, int dx, int dy);
bool SameRect(const RECT& a, const RECT& b);

class Region {
  public:
    Region() = default;
    explicit Region(const RECT& r) { add(r); }

    bool empty() const { return rects_.empty(); }
    const std::vector<RECT>& rects() const { return rects_; }
    void clear() { rects_.clear(); }

    void add(const RECT& r);
    void subtract(const RECT& r);
    void intersect(const RECT& r);
    void intersect(const Region& other);
    void offset(int dx, int dy);
    bool intersects(const RECT& r) const;
    RECT bounds() const;

  private:
    std::vector<RECT> rects_;
};

} // namespace win16::user
