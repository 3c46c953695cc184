/*
 * Paints lettering by stamping masks from back to front, so that each stamp leaves only the edges
 * of the one before it in sight.
 */
#include "lettering.h"

namespace art {

void DrawLettering(Canvas& canvas, const Mask& letters, int x, int y, const LetteringStyle& style) {
    const Mask outline = Dilate(letters);
    // The grown mask belongs one pixel up and left; stamped at (x, y) itself, it becomes the
    // shadow.
    canvas.Stamp(outline, x, y, style.shadow);
    canvas.Stamp(outline, x - 1, y - 1, style.outline);
    canvas.Stamp(letters, x, y, style.fill);
    for (int my = 0; my < letters.height; ++my) {
        for (int mx = 0; mx < letters.width; ++mx) {
            // at() is false above the mask, so ink in row 0 also gets the light edge.
            if (letters.at(mx, my) && !letters.at(mx, my - 1))
                canvas.Set(x + mx, y + my, style.light);
        }
    }
}

void DrawEngraved(Canvas& canvas, const Mask& letters, int x, int y, Colour ink, Colour shadow) {
    canvas.Stamp(letters, x + 1, y + 1, shadow);
    canvas.Stamp(letters, x, y, ink);
}

} // namespace art
