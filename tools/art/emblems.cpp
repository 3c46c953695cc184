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

// The ring of houses: gold, with a spoke on each cusp and a dot for each sign.
static void DrawHouses(Canvas& canvas, double cx, double cy, double inner, double outer) {
    canvas.FillRing(cx, cy, inner, outer, Yellow);
    for (int house = 0; house < 12; ++house) {
        const double cusp = house * std::numbers::pi / 6;
        const double middle = cusp + std::numbers::pi / 12;
        const auto x = [&](double angle, double r) {
            return static_cast<int>(std::floor(cx + std::cos(angle) * r));
        };
        const auto y = [&](double angle, double r) {
            return static_cast<int>(std::floor(cy + std::sin(angle) * r));
        };
        canvas.Line(x(cusp, inner + 0.5), y(cusp, inner + 0.5), x(cusp, outer - 0.5),
                    y(cusp, outer - 0.5), Olive);
        const double mark = (inner + outer) / 2;
        canvas.Set(x(middle, mark), y(middle, mark), Maroon);
    }
}

void DrawZodiacWheel(Canvas& canvas, double cx, double cy, double radius) {
    const double houses = radius * 0.62;
    canvas.FillDisc(cx, cy, radius, Black);
    canvas.FillDisc(cx, cy, radius - 1, Olive);
    DrawHouses(canvas, cx, cy, houses, radius - 2);
    canvas.FillRing(cx, cy, houses - 1, houses, Olive);
    canvas.FillDisc(cx, cy, houses - 1, Navy);
    DrawSun(canvas, cx, cy, radius * 0.22, radius * 0.45, Yellow);
}

void DrawSun(Canvas& canvas, double cx, double cy, double radius, double rays, Colour diagonal) {
    for (int ray = 0; ray < 8; ++ray) {
        const double angle = ray * std::numbers::pi / 4;
        const int x0 = static_cast<int>(std::floor(cx + std::cos(angle) * (radius + 1)));
        const int y0 = static_cast<int>(std::floor(cy + std::sin(angle) * (radius + 1)));
        const int x1 = static_cast<int>(std::floor(cx + std::cos(angle) * rays));
        const int y1 = static_cast<int>(std::floor(cy + std::sin(angle) * rays));
        canvas.Line(x0, y0, x1, y1, ray % 2 == 0 ? Yellow : diagonal);
    }
    canvas.FillDisc(cx, cy, radius + 1, Maroon);
    canvas.FillDisc(cx, cy, radius, Yellow);
}

} // namespace art
