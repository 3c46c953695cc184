// The chiselled frames: white highlight and dark grey shadow lines, drawn with
// the program's two shared pens. A line covers its start pixel, not its end.
#include "graphics/frames.h"

#include <initializer_list>

#include "program/program.h"

namespace {

struct Point {
    int x, y;
};

// A line through the points, with the pen.
void Stroke(HDC surface, HPEN pen, std::initializer_list<Point> points) {
    HGDIOBJ old = SelectObject(surface, pen);
    const Point* p = points.begin();
    MoveTo(surface, p->x, p->y);
    for (++p; p != points.end(); ++p)
        LineTo(surface, p->x, p->y);
    SelectObject(surface, old);
}

RECT ClientRectOf(HWND window) {
    RECT r;
    GetClientRect(window, &r);
    return r;
}

} // namespace

void DrawBevel(HDC surface, HWND window, const RECT* rectangle) {
    RECT r = rectangle ? *rectangle : ClientRectOf(window);
    int L = r.left, T = r.top, R = r.right, B = r.bottom;
    // Raised outer edge around a sunken well.
    Stroke(surface, HighlightPen, {{L + 4, B - 4}, {R - 4, B - 4}, {R - 4, T + 3}});
    Stroke(surface, HighlightPen, {{R - 1, T}, {L, T}, {L, B}});
    Stroke(surface, ShadowPen, {{R - 4, T + 2}, {L + 2, T + 2}, {L + 2, B - 3}});
    Stroke(surface, ShadowPen, {{R - 4, T + 3}, {L + 3, T + 3}, {L + 3, B - 3}});
    // Drawn last so that the shadow wins the top right corner, which the outer highlight has also
    // covered. For {0, 0, 100, 20} that pixel is (99, 0), while (0, 19) stays highlighted.
    Stroke(surface, ShadowPen, {{R - 1, T}, {R - 1, B - 1}, {L, B - 1}});
}

void FrameControl(HDC surface, HWND dialog, WORD id) {
    HWND control = GetDlgItem(dialog, id);
    if (!control)
        return;
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(0, dialog, reinterpret_cast<POINT*>(&r), 2);
    // The bevel's lines take up the outer 4 pixels on each side, so with this growth its innermost
    // lines touch the control without covering it.
    RECT around{r.left - 4, r.top - 4, r.right + 4, r.bottom + 4};
    DrawBevel(surface, dialog, &around);
}

void DrawDateFieldFrame(HDC surface, HWND window) {
    RECT r = ClientRectOf(window);
    int L = r.left, T = r.top, R = r.right, B = r.bottom;
    // The right edge goes first, so that the highlights crossing it in rows T and B - 4 lie on
    // top.
    Stroke(surface, ShadowPen, {{R - 1, T}, {R - 1, B}});
    // The top and inner bottom lines reach on towards the arrow buttons.
    Stroke(surface, HighlightPen, {{L, T}, {R + 6, T}});
    Stroke(surface, HighlightPen, {{L, T}, {L, B}});
    Stroke(surface, HighlightPen, {{L + 4, B - 4}, {R + 6, B - 4}});
    Stroke(surface, ShadowPen, {{L, B - 1}, {R, B - 1}});
}

// The item's rectangle is in the surface's coordinates. For {100, 10, 116, 20} the top line covers
// x 115 to 100, and the upright at x 113 runs from y 13 to 20, one row below the item.
void DrawUpArrowFrame(HDC surface, const RECT* item) {
    int L = item->left, T = item->top, R = item->right, B = item->bottom;
    Stroke(surface, HighlightPen, {{R - 1, T}, {L - 1, T}});
    Stroke(surface, HighlightPen, {{R - 3, T + 3}, {R - 3, B + 1}});
}

void DrawDownArrowFrame(HDC surface, const RECT* item) {
    int L = item->left, T = item->top, R = item->right, B = item->bottom;
    // The bottom highlight runs on under the date field.
    Stroke(surface, HighlightPen, {{L - 8, B - 2}, {R - 2, B - 2}});
    Stroke(surface, HighlightPen, {{R - 3, B - 3}, {R - 3, T + 1}});
    // Rows B and B + 1 lie just below the item, so the surface must reach beyond its rectangle.
    Stroke(surface, ShadowPen, {{R, B}, {L, B}});
    Stroke(surface, ShadowPen, {{R, B + 1}, {L, B + 1}});
}

void DrawRaisedButtonFrame(HDC surface, HWND window) {
    RECT r = ClientRectOf(window);
    int R = r.right, B = r.bottom;
    // Three nested corners make a shadow 3 pixels thick on the right and bottom.
    for (int k = 3; k >= 1; --k)
        Stroke(surface, ShadowPen, {{R - k, 0}, {R - k, B - k}, {0, B - k}});
    // The last highlight covers this line except for its two end pixels, (R - 1, 0) and (0, B -
    // 1), which stay in shadow.
    Stroke(surface, ShadowPen, {{R - 1, 0}, {0, 0}, {0, B}});
    Stroke(surface, HighlightPen, {{R - 3, 1}, {1, 1}, {1, B - 2}});
    Stroke(surface, HighlightPen, {{R - 2, 0}, {0, 0}, {0, B - 1}});
}

// The raised frame with its light reversed: shadow at the top and left, highlight at the right and
// bottom. The shadows come last because they must cover the highlight laid along the top and left
// edges.
void DrawPressedButtonFrame(HDC surface, HWND window) {
    RECT r = ClientRectOf(window);
    int R = r.right, B = r.bottom;
    Stroke(surface, HighlightPen, {{4, B - 4}, {R - 4, B - 4}, {R - 4, 3}});
    for (int k = 3; k >= 1; --k)
        Stroke(surface, HighlightPen, {{R - k, 0}, {R - k, B - k}, {0, B - k}});
    Stroke(surface, HighlightPen, {{R - 1, 0}, {0, 0}, {0, B}});
    Stroke(surface, ShadowPen, {{R - 4, 2}, {2, 2}, {2, B - 3}});
    Stroke(surface, ShadowPen, {{R - 3, 1}, {1, 1}, {1, B - 2}});
    Stroke(surface, ShadowPen, {{R - 2, 0}, {0, 0}, {0, B - 1}});
}
