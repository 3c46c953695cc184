#include "pictures.h"

namespace art {

// A solid triangle nine pixels wide and five high. The buttons show the picture
// from (3, 2) and (3, 0) on a face 21 pixels wide, so its point, at column 6, lands
// near the middle of the face; it keeps clear of the lowest rows, which the arrow
// buttons cut off.
Canvas DrawArrow(bool up, Colour colour) {
    Canvas canvas(12, 10, Transparent);
    constexpr int centre = 6;
    constexpr int top = 2;
    constexpr int rows = 5;
    for (int row = 0; row < rows; ++row) {
        const int half = up ? row : rows - 1 - row;
        canvas.Line(centre - half, top + row, centre + half, top + row, colour);
    }
    return canvas;
}

} // namespace art
