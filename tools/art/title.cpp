#include "emblems.h"
#include "glyphs.h"
#include "lettering.h"
#include "pictures.h"

namespace art {

// The word Zodikon in gold serif letters between two stars. Its top rows stay clear:
// the About box draws the program's icon just above, and the title over it.
Canvas DrawTitle() {
    Canvas canvas(154, 32, Transparent);
    const Typeface serif("DejaVu Serif:bold", "DejaVu Serif", 25);
    const Mask word = serif.Render("Zodikon", 1);
    constexpr int inkTop = 4;
    const int x = (canvas.width() - word.width) / 2;
    const int y = inkTop - word.FirstInkRow();
    DrawLettering(canvas, word, x, y, {Yellow, White, Navy, Black});
    const int middle = y + (word.FirstInkRow() + word.LastInkRow()) / 2 + 2;
    DrawSparkle(canvas, x - 9, middle, 4, Navy, Yellow);
    DrawSparkle(canvas, x + word.width + 6, middle, 4, Navy, Yellow);
    return canvas;
}

} // namespace art
