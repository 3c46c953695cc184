/*
 * Paints the classic window parts almost entirely as solid rectangles: lines, triangles and ticks
 * are rows or columns of thin fills that end in FillWith, while one-pixel frames go to FrameRect.
 * Rectangles are half-open, so right and bottom lie one pixel past the painted area. Later fills
 * cover earlier ones, which makes the order of calls inside a routine part of the picture. No
 * state is kept between calls: the caller supplies the device context and the geometry, and system
 * colours are looked up for each fill.
 */
#include "user/wm/classic_painter.h"

#include <algorithm>

#include "win16/gdi.h"
#include "win16/window.h"

namespace win16::user::classic {

namespace {

// Empty and inverted rectangles are dropped here, so callers can shrink or offset a rectangle
// without checking first that anything is left of it.
void FillWith(HDC dc, int l, int t, int r, int b, HBRUSH brush) {
    if (r <= l || b <= t)
        return;
    RECT rect{l, t, r, b};
    FillRect(dc, &rect, brush);
}

// The line is a filled rectangle, so its thickness is part of the coordinates: a horizontal line
// at y needs t = y and b = y + 1. The brush belongs to the system and must not be deleted.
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

RECT Inset(const RECT& r, int by) {
    return RECT{r.left + by, r.top + by, r.right - by, r.bottom - by};
}

// The caption boxes' black triangle of four rows pointing up or down, its tip
// at (cx, tipY).
void Triangle(HDC dc, int cx, int tipY, bool up) {
    // Row i is 2i + 1 pixels wide, giving 1, 3, 5 and 7, and the rows move away from the tip: down
    // the screen when pointing up, up the screen when pointing down.
    for (int i = 0; i < 4; ++i) {
        const int y = up ? tipY + i : tipY - i;
        Line(dc, cx - i, y, cx + i + 1, y + 1, COLOR_BTNTEXT);
    }
}

} // namespace

void Fill(HDC dc, const RECT& r, int sysColour) {
    FillWith(dc, r.left, r.top, r.right, r.bottom, GetSysColorBrush(sysColour));
}

void Frame(HDC dc, const RECT& r, int sysColour) {
    FrameRect(dc, &r, GetSysColorBrush(sysColour));
}

RECT DrawPushButton(HDC dc, const RECT& r, bool pressed, bool isDefault) {
    // Too small for an outline and a bevel, so only the face is painted and the whole rectangle is
    // returned.
    if (r.right - r.left < 4 || r.bottom - r.top < 4) {
        Fill(dc, r, COLOR_BTNFACE);
        return r;
    }
    HBRUSH black = GetStockObject(BLACK_BRUSH);
    // The outline, its corners cut for the rounded look.
    FillWith(dc, r.left + 1, r.top, r.right - 1, r.top + 1, black);
    FillWith(dc, r.left + 1, r.bottom - 1, r.right - 1, r.bottom, black);
    // The sides start one pixel below the top and stop one above the bottom. The four corner
    // pixels are therefore never painted and keep whatever the caller had there.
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
        // Only the left and top move in, by 2, so text centred in the result sits one pixel
        // further right and down than on the raised button.
        return RECT{inner.left + 2, inner.top + 2, inner.right, inner.bottom};
    }
    // The height is measured inside the outline: a plain button gets the wide bevel from 16
    // pixels, a default button, which has lost another ring, from 18.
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
    // Both inner shadow lines start one pixel in, so they leave the light lines at the top and
    // left whole.
    Line(dc, r.right - 2, r.top + 1, r.right - 1, r.bottom - 1, COLOR_BTNSHADOW);
}

void DrawArrow(HDC dc, const RECT& r, Arrow way, int sysColour) {
    int w = r.right - r.left, h = r.bottom - r.top;
    bool vertical = way == Arrow::Up || way == Arrow::Down;
    // The triangle's height: a third of the box, at least 2 pixels.
    int depth = std::max(2, (std::min(w, h) + 1) / 3);
    // In a 16 by 16 box the depth is 17 / 3 = 5 and the centre is 8, so the slices lie at 6 to 10
    // and the widest is 9 pixels.
    int cx = r.left + w / 2, cy = r.top + h / 2;
    for (int i = 0; i < depth; ++i) {
        // Slices run from top to bottom or left to right. Up and Left meet the tip first and grow;
        // Down and Right start at the base and shrink.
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

void DrawWindowBorder(HDC dc, const RECT& all, int thickness, int bandColour, int notchAt) {
    const int f = thickness;
    if (f == 0)
        return;
    Frame(dc, all, COLOR_WINDOWFRAME);
    if (f == 1)
        return;
    // With a thickness of 4 the band fills rings 1 and 2, between black rings 0 and 3. With 2 the
    // loop does not run and the two black rings touch.
    for (int i = 1; i < f - 1; ++i)
        Frame(dc, Inset(all, i), bandColour);
    Frame(dc, Inset(all, f - 1), COLOR_WINDOWFRAME);
    if (notchAt == 0)
        return;
    const int l = all.left, t = all.top, r = all.right, b = all.bottom, n = notchAt;
    // Two notches per corner, each crossing the full thickness. The extra -1 on the far sides
    // keeps them symmetric: for a width of 100 and a notch at 20, the columns are 20 and 79.
    Line(dc, l + n, t, l + n + 1, t + f, COLOR_WINDOWFRAME);
    Line(dc, r - n - 1, t, r - n, t + f, COLOR_WINDOWFRAME);
    Line(dc, l + n, b - f, l + n + 1, b, COLOR_WINDOWFRAME);
    Line(dc, r - n - 1, b - f, r - n, b, COLOR_WINDOWFRAME);
    Line(dc, l, t + n, l + f, t + n + 1, COLOR_WINDOWFRAME);
    Line(dc, r - f, t + n, r, t + n + 1, COLOR_WINDOWFRAME);
    Line(dc, l, b - n - 1, l + f, b - n, COLOR_WINDOWFRAME);
    Line(dc, r - f, b - n - 1, r, b - n, COLOR_WINDOWFRAME);
}

void DrawSystemBox(HDC dc, const RECT& box, SystemBar length) {
    Fill(dc, box, COLOR_BTNFACE);
    Line(dc, box.right, box.top, box.right + 1, box.bottom, COLOR_WINDOWFRAME);
    // The bar: white with a black outline and a grey shadow.
    const int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    const int half = length == SystemBar::Long ? 6 : 4;
    const RECT bar{cx - half, cy - 2, cx + half, cy + 1};
    // The shadow is the bar's own shape moved by one pixel. It must be drawn first, so that the
    // bar covers all of it but the bottom row and right column.
    Line(dc, bar.left + 1, bar.top + 1, bar.right + 1, bar.bottom + 1, COLOR_BTNSHADOW);
    Fill(dc, bar, COLOR_WINDOWFRAME);
    Fill(dc, Inset(bar, 1), COLOR_BTNHIGHLIGHT);
}

void DrawCaptionBox(HDC dc, const RECT& box, CaptionGlyph glyph, bool pressed) {
    Line(dc, box.left - 1, box.top, box.left, box.bottom, COLOR_WINDOWFRAME);
    Fill(dc, box, COLOR_BTNFACE);
    const int light = pressed ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT;
    const int dark = pressed ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW;
    Line(dc, box.left, box.top, box.right - 1, box.top + 1, light);
    Line(dc, box.left, box.top, box.left + 1, box.bottom - 1, light);
    Line(dc, box.left + 1, box.bottom - 2, box.right, box.bottom, dark);
    Line(dc, box.right - 2, box.top + 1, box.right, box.bottom, dark);
    const int shift = pressed ? 1 : 0;
    // The -1 aims at the middle pixel of the half-open box: 0 to 18 gives 8, or 9 while pressed.
    const int cx = (box.left + box.right - 1) / 2 + shift;
    const int cy = (box.top + box.bottom - 1) / 2 + shift;
    switch (glyph) {
        case CaptionGlyph::Minimize:
            Triangle(dc, cx, cy + 2, false);
            break;
        case CaptionGlyph::Maximize:
            Triangle(dc, cx, cy - 2, true);
            break;
        case CaptionGlyph::Restore:
            // The two triangles point away from each other, with three free rows between their
            // bases, cy - 1 to cy + 1.
            Triangle(dc, cx, cy - 5, true);
            Triangle(dc, cx, cy + 5, false);
            break;
    }
}

void DrawCheckMark(HDC dc, int left, int centreY, int sysColour) {
    // Two pixels thick, rising to the right.
    static constexpr int kRise[7] = {2, 3, 4, 3, 2, 1, 0};
    for (int i = 0; i < 7; ++i) {
        // Larger table values lie lower on the screen. With centreY 10 the stroke starts on rows 9
        // and 10, dips to 11 and 12 in the third column and ends on 7 and 8.
        const int y = centreY - 2 + kRise[i];
        Line(dc, left + i, y - 1, left + i + 1, y + 1, sysColour);
    }
}

void DrawSubmenuArrow(HDC dc, int right, int centreY, int sysColour) {
    // The columns are 7, 5, 3 and 1 pixels high, so the arrow points right and is centred on
    // centreY.
    for (int i = 0; i < 4; ++i)
        Line(dc, right - 8 + i, centreY - 3 + i, right - 7 + i, centreY + 4 - i, sysColour);
}

} // namespace win16::user::classic
