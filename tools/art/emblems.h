#pragma once

#include "canvas.h"

namespace art {

// The figures that the pictures share, so that the title, the logo and the icons
// read as one set.

// A four-pointed star: arms of the given length around a centre pixel, the centre
// and its four neighbours in core colour.
void DrawSparkle(Canvas& canvas, int x, int y, int arm, Colour colour, Colour core);

// The zodiac wheel: a navy disc with a ring of twelve gold houses around a sun.
// Its outlines and spokes are stroke pixels wide, to keep large wheels in
// proportion.
void DrawZodiacWheel(Canvas& canvas, double cx, double cy, double radius, double stroke = 1);

// A yellow sun with a dark rim and eight rays out to rays; the upright and level
// rays are yellow, the slanting ones in diagonal.
void DrawSun(Canvas& canvas, double cx, double cy, double radius, double rays, Colour diagonal,
             double stroke = 1);

} // namespace art
