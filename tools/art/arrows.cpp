#include "pictures.h"

namespace art {

// A solid triangle nine pixels wide and five high. The buttons show the picture
// from (3, 2) and (3, 0) on a face 21 pixels wide, so it sits right of the middle
// of the picture and clear of its lowest rows, which the button cuts off.
Canvas DrawArrow(bool up, Colour colour) {
    Canvas canvas(12, 10, Transparent);
    constexpr int centre = 7;
    constexpr int top = 2;
    constexpr int rows = 5;
    for (int row = 0; row < rows; ++row) {
        const int half = up ? row : rows - 1 - row;
        canvas.Line(centre - half, top + row, centre + half, top + row, colour);
    }
    return canvas;
}

} // namespace art
