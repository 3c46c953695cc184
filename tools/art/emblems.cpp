/*
 * Draws a sparkle, a zodiac wheel and a sun by painting plain shapes over one another, so the
 * order of the calls makes the picture: a smaller disc covers the middle of a larger one and
 * leaves a ring of it. The wheel builds on the ring of houses and, when large enough, on the sun,
 * and both draw their spokes or rays with one shared thick-line helper. No state is kept between
 * calls except the canvas itself.
 */
#include "emblems.h"

#include <cmath>
#include <numbers>

namespace art {

void DrawSparkle(Canvas& canvas, int x, int y, int arm, Colour colour, Colour core) {
    canvas.Line(x - arm, y, x + arm, y, colour);
    canvas.Line(x, y - arm, x, y + arm, colour);
    canvas.Set(x, y, core);
    canvas.Set(x - 1, y, core);
    canvas.Set(x + 1, y, core);
    canvas.Set(x, y - 1, core);
    canvas.Set(x, y + 1, core);
}

// A line of the given width, round at its ends; at width 1 the plain line.
static void StrokeLine(Canvas& canvas, double x0, double y0, double x1, double y1, double width,
                       Colour colour) {
    if (width <= 1) {
        canvas.Line(static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                    static_cast<int>(std::floor(x1)), static_cast<int>(std::floor(y1)), colour);
        return;
    }
    const double length = std::hypot(x1 - x0, y1 - y0);
    // Two discs to a pixel of length merge into an unbroken band. A length of 3.2 gives 7 + 1 = 8
    // steps, 0.4 pixels apart. The added one keeps the divisor below above zero when both end
    // points coincide.
    const int steps = static_cast<int>(std::ceil(length * 2)) + 1;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        canvas.FillDisc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, colour);
    }
}

// The ring of houses: gold, with a spoke on each cusp and a dot for each sign
// (too small to tell apart on the smallest wheels, which leave them out).
static void DrawHouses(Canvas& canvas, double cx, double cy, double inner, double outer,
                       double stroke, bool detailed) {
    canvas.FillRing(cx, cy, inner, outer, Yellow);
    if (!detailed)
        return;
    for (int house = 0; house < 12; ++house) {
        const double cusp = house * std::numbers::pi / 6;
        // Houses are 30 degrees wide, so the mark sits 15 degrees past the cusp: house 1 has its
        // spoke at 30 and its mark at 45.
        const double middle = cusp + std::numbers::pi / 12;
        // A thick spoke's round ends reach half a stroke beyond its end points, so it is shortened
        // by that much to stay inside the ring.
        const double from = inner + 0.5 * stroke, to = outer - 0.5 * stroke;
        StrokeLine(canvas, cx + std::cos(cusp) * from, cy + std::sin(cusp) * from,
                   cx + std::cos(cusp) * to, cy + std::sin(cusp) * to, stroke, Olive);
        const double mark = (inner + outer) / 2;
        const double x = cx + std::cos(middle) * mark, y = cy + std::sin(middle) * mark;
        if (stroke <= 1)
            canvas.Set(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), Maroon);
        else
            canvas.FillDisc(x, y, stroke * 0.7, Maroon);
    }
}

void DrawZodiacWheel(Canvas& canvas, double cx, double cy, double radius, double stroke) {
    const double houses = radius * 0.62;
    canvas.FillDisc(cx, cy, radius, Black);
    // Each ring is what the next disc leaves uncovered. For radius 15.5 and stroke 1, black shows
    // from 14.5 to 15.5, olive from 13.5 to 14.5, and the houses fill 9.61 to 13.5.
    canvas.FillDisc(cx, cy, radius - stroke, Olive);
    DrawHouses(canvas, cx, cy, houses, radius - 2 * stroke, stroke, radius >= 10);
    canvas.FillRing(cx, cy, houses - stroke, houses, Olive);
    canvas.FillDisc(cx, cy, houses - stroke, Navy);
    if (radius >= 10)
        DrawSun(canvas, cx, cy, radius * 0.22, radius * 0.45, Yellow, stroke);
    else
        canvas.FillDisc(cx, cy, radius * 0.25, Yellow);
}

void DrawSun(Canvas& canvas, double cx, double cy, double radius, double rays, Colour diagonal,
             double stroke) {
    for (int ray = 0; ray < 8; ++ray) {
        const double angle = ray * std::numbers::pi / 4;
        StrokeLine(canvas, cx + std::cos(angle) * (radius + stroke),
                   cy + std::sin(angle) * (radius + stroke), cx + std::cos(angle) * rays,
                   cy + std::sin(angle) * rays, stroke, ray % 2 == 0 ? Yellow : diagonal);
    }
    // The larger disc must come first: the yellow one then leaves a rim one stroke wide.
    canvas.FillDisc(cx, cy, radius + stroke, Maroon);
    canvas.FillDisc(cx, cy, radius, Yellow);
}

} // namespace art
