// Pen drawing shared by lines and figures.
#pragma once

#include "gdi/paint.h"

namespace win16::gdi {

// One pen dot at a logical position.
void PlotPen(const DeviceContext& dc, const PaintArea& area, const Pen& pen, int x, int y);

// A line in logical coordinates with the current pen, its end pixel left out.
void DrawLine(const DeviceContext& dc, const PaintArea& area, int x0, int y0, int x1, int y1);

} // namespace win16::gdi
