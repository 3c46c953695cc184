#include "emblems.h"
#include "glyphs.h"
#include "lettering.h"
#include "pictures.h"

namespace art {
namespace {

// The pictures are 300 pixels wide, but their buttons are 123 dialog units, 246
// pixels, wide and 23 high, and the button frame covers the outer two to four
// pixels: the words are centred on the part that shows.
constexpr int ShownWidth = 246;
constexpr int TextTop = 3;

} // namespace

Canvas DrawButtonPicture(std::string_view words, bool lit) {
    Canvas canvas(300, 22, Transparent);
    const Typeface sans("Liberation Sans:bold:fontversion=70123", "Liberation Sans", 13);
    const Mask text = sans.Render(words);
    const int x = (ShownWidth - text.width) / 2;
    if (!lit) {
        DrawEngraved(canvas, text, x, TextTop, Black, White);
        return canvas;
    }
    DrawEngraved(canvas, text, x, TextTop, Navy, White);
    const int middle = TextTop + sans.ascent() - 4;
    DrawSparkle(canvas, x - 11, middle, 4, Blue, Yellow);
    DrawSparkle(canvas, x + text.width + 9, middle, 4, Blue, Yellow);
    return canvas;
}

} // namespace art
