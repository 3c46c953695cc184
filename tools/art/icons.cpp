#include "emblems.h"
#include "pictures.h"

namespace art {

Canvas DrawProgramIcon() {
    Canvas canvas(32, 32, Transparent);
    DrawZodiacWheel(canvas, 16, 16, 15.5);
    return canvas;
}

// A page with a turned-down corner, the program's wheel at its head and lines of text.
Canvas DrawDocumentIcon() {
    Canvas canvas(32, 32, Transparent);
    constexpr int left = 5, top = 1, right = 27, bottom = 31, fold = 7;
    canvas.FillRect(left, top, right, bottom, White);
    canvas.FrameRect(left, top, right, bottom, Black);
    for (int i = 0; i < fold; ++i) {
        canvas.Line(right - fold + i, top, right - 1, top, Transparent);
        canvas.Line(right - fold + i + 1, top + i, right - 1, top + i, Transparent);
    }
    canvas.FillRect(right - fold, top, right - fold + 1, top + fold, Black);
    for (int i = 0; i < fold; ++i)
        canvas.Line(right - fold + 1, top + i + 1, right - fold + i, top + i + 1, Silver);
    canvas.Line(right - fold, top, right - 1, top + fold - 1, Black);
    canvas.Line(right - fold, top + fold, right - 1, top + fold, Black);
    // The wheel in small: too little room for the houses, so a gold ring round the sun.
    canvas.FillDisc(14, 11, 7.5, Black);
    canvas.FillDisc(14, 11, 6.5, Yellow);
    canvas.FillDisc(14, 11, 4.6, Olive);
    canvas.FillDisc(14, 11, 3.9, Navy);
    canvas.FillDisc(14, 11, 2, Yellow);
    for (int y = 22; y <= 28; y += 3)
        canvas.Line(left + 3, y, right - 4, y, Grey);
    return canvas;
}

// A small sun in the upper left corner: the file lists draw the icon at each item's
// top-left corner on 21-pixel rows, so the figure keeps within 19 x 19 pixels.
Canvas DrawListIcon() {
    Canvas canvas(32, 32, Transparent);
    DrawSun(canvas, 9.5, 9.5, 4.5, 9, Red);
    return canvas;
}

} // namespace art
