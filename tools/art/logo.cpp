#include "glyphs.h"
#include "lettering.h"
#include "pictures.h"

namespace art {

// The maker's seal: a night-blue disc in a gold ring with the monogram M.
static void DrawSeal(Canvas& canvas, double cx, double cy, double radius) {
    canvas.FillDisc(cx, cy, radius + 1, Black);
    canvas.FillDisc(cx, cy, radius, Yellow);
    canvas.FillDisc(cx, cy, radius - 2, Olive);
    canvas.FillDisc(cx, cy, radius - 3, Navy);
    const Typeface serif("Liberation Serif:bold", "Liberation Serif", 24);
    const Mask monogram = serif.Render("M");
    const int top = monogram.FirstInkRow();
    const int height = monogram.LastInkRow() - top + 1;
    const int x = static_cast<int>(cx) - monogram.width / 2;
    const int y = static_cast<int>(cy) - height / 2 - top + 1;
    DrawLettering(canvas, monogram, x, y, {Yellow, White, Navy, Navy});
}

Canvas DrawLogo() {
    Canvas canvas(154, 52, Transparent);
    // The About box shows the top 42 rows of the picture, so the seal keeps
    // within them.
    constexpr int sealCentre = 21;
    DrawSeal(canvas, 22, sealCentre, 18);
    const Typeface serif("Liberation Serif:bold", "Liberation Serif", 22);
    const Mask name = serif.Render("Marlowick");
    const int x = 44 + (canvas.width() - 44 - name.width) / 2;
    const int capsMiddle = (name.FirstInkRow() + serif.ascent()) / 2;
    DrawLettering(canvas, name, x, sealCentre - capsMiddle, {Navy, Blue, White, Grey});
    return canvas;
}

} // namespace art
