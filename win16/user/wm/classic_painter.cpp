#include "user/wm/classic_painter.h"

#include <algorithm>

#include "win16/gdi.h"
#include "win16/window.h"

namespace win16::user::classic {

namespace {

void FillWith(HDC dc, int l, int t, int r, int b, HBRUSH brush) {
    if (r <= l || b <= t)
        return;
    RECT rect{l, t, r, b};
    FillRect(dc, &rect, brush);
}

void Line(HDC dc, int l, int t, int r, int b, int sysColour) {
    FillWith(dc, l, t, r, b, GetSysColorBrush(sysColour));
}

// Light lines at the top and left, shadow at the bottom and right, `width`
// pixels each, inside r.
void Bevel(HDC dc, const RECT& r, int width) {
    for (int i = 0; i < width; ++i) {
        Line(dc, r.left + i, r.top + i, r.right - 1 - i, r.top + i + 1, COLOR_BTNHIGHLIGHT);
        Line(dc, r.left + i, r.top + i, r.left + i + 1, r.bottom - 1 - i, COLOR_BTNHIGHLIGHT);
        Line(dc, r.left + i, r.bottom - 1 - i, r.right - i, r.bottom - i, COLOR_BTNSHADOW);
        Line(dc, r.right - 1 - i, r.top + i, r.right - i, r.bottom - i, COLOR_BTNSHADOW);
    }
}

} // namespace

void Fill(HDC dc, const RECT& r, int sysColour) {
    FillWith(dc, r.left, r.top, r.right, r.bottom, GetSysColorBrush(sysColour));
}

void FillBlack(HDC dc, const RECT& r) {
    FillWith(dc, r.left, r.top, r.right, r.bottom, GetStockObject(BLACK_BRUSH));
}

void Frame(HDC dc, const RECT& r, int sysColour) {
    Line(dc, r.left, r.top, r.right, r.top + 1, sysColour);
    Line(dc, r.left, r.bottom - 1, r.right, r.bottom, sysColour);
    Line(dc, r.left, r.top, r.left + 1, r.bottom, sysColour);
    Line(dc, r.right - 1, r.top, r.right, r.bottom, sysColour);
}

RECT DrawPushButton(HDC dc, const RECT& r, bool pressed, bool isDefault) {
    if (r.right - r.left < 4 || r.bottom - r.top < 4) {
        Fill(dc, r, COLOR_BTNFACE);
        return r;
    }
    HBRUSH black = GetStockObject(BLACK_BRUSH);
    // The outline, its corners cut for the rounded look.
    FillWith(dc, r.left + 1, r.top, r.right - 1, r.top + 1, black);
    FillWith(dc, r.left + 1, r.bottom - 1, r.right - 1, r.bottom, black);
    FillWith(dc, r.left, r.top + 1, r.left + 1, r.bottom - 1, black);
    FillWith(dc, r.right - 1, r.top + 1, r.right, r.bottom - 1, black);
    RECT inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    if (isDefault) {
        Frame(dc, inner, COLOR_WINDOWFRAME);
        inner = RECT{inner.left + 1, inner.top + 1, inner.right - 1, inner.bottom - 1};
    }
    Fill(dc, inner, COLOR_BTNFACE);
    if (pressed) {
        Line(dc, inner.left, inner.top, inner.right, inner.top + 1, COLOR_BTNSHADOW);
        Line(dc, inner.left, inner.top, inner.left + 1, inner.bottom, COLOR_BTNSHADOW);
        return RECT{inner.left + 2, inner.top + 2, inner.right, inner.bottom};
    }
    int width = (inner.bottom - inner.top >= 14) ? 2 : 1;
    Bevel(dc, inner, width);
    return RECT{inner.left + width, inner.top + width, inner.right - width, inner.bottom - width};
}

void DrawRaisedBox(HDC dc, const RECT& r, bool pressed) {
    Fill(dc, r, COLOR_BTNFACE);
    if (pressed) {
        Line(dc, r.left, r.top, r.right, r.top + 1, COLOR_BTNSHADOW);
        Line(dc, r.left, r.top, r.left + 1, r.bottom, COLOR_BTNSHADOW);
        return;
    }
    Bevel(dc, r, 1);
    // A second shadow line gives the box its depth.
    Line(dc, r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 1, COLOR_BTNSHADOW);
    Line(dc, r.right - 2, r.top + 1, r.right - 1, r.bottom - 1, COLOR_BTNSHADOW);
}

void DrawArrow(HDC dc, const RECT& r, Arrow way, int sysColour) {
    int w = r.right - r.left, h = r.bottom - r.top;
    bool vertical = way == Arrow::Up || way == Arrow::Down;
    // The triangle's height: a third of the box, at least 2 pixels.
    int depth = std::max(2, (std::min(w, h) + 1) / 3);
    int cx = r.left + w / 2, cy = r.top + h / 2;
    for (int i = 0; i < depth; ++i) {
        int half = (way == Arrow::Up || way == Arrow::Left) ? i : depth - 1 - i;
        if (vertical) {
            int y = cy - depth / 2 + i;
            Line(dc, cx - half, y, cx + half + 1, y + 1, sysColour);
        } else {
            int x = cx - depth / 2 + i;
            Line(dc, x, cy - half, x + 1, cy + half + 1, sysColour);
        }
    }
}

void DrawFocusFrame(HDC dc, const RECT& r) {
    if (r.right > r.left && r.bottom > r.top)
        DrawFocusRect(dc, &r);
}

} // namespace win16::user::classic
