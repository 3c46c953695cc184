#include "emblems.h"
#include "pictures.h"

namespace art {

Canvas DrawProgramIcon() {
    Canvas canvas(32, 32, Transparent);
    DrawZodiacWheel(canvas, 16, 16, 15.5);
    return canvas;
}

Canvas DrawDesktopIcon(int size) {
    Canvas canvas(size, size, Transparent);
    const double stroke = size >= 48 ? size / 32.0 : 1;
    DrawZodiacWheel(canvas, size / 2.0, size / 2.0, size / 2.0 - 0.5, stroke);
    return canvas;
}

// The wheel drawn Samples times larger in each direction, every Samples x
// Samples block of it one pixel: its share of wheel is the alpha, the mean
// colour of the wheel's samples the colour.
SmoothPicture DrawSmoothDesktopIcon(int size) {
    constexpr int Samples = 8;
    const Canvas large = DrawDesktopIcon(size * Samples);
    SmoothPicture picture{size, size,
                          std::vector<uint8_t>(static_cast<std::size_t>(size) * size * 4)};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int covered = 0, red = 0, green = 0, blue = 0;
            for (int sy = 0; sy < Samples; ++sy) {
                for (int sx = 0; sx < Samples; ++sx) {
                    const Colour colour = large.at(x * Samples + sx, y * Samples + sy);
                    if (colour == Transparent)
                        continue;
                    ++covered;
                    red += Palette[colour].red;
                    green += Palette[colour].green;
                    blue += Palette[colour].blue;
                }
            }
            uint8_t* pixel = &picture.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            if (covered == 0)
                continue;
            const auto mean = [covered](int sum) {
                return static_cast<uint8_t>((sum + covered / 2) / covered);
            };
            pixel[0] = mean(red);
            pixel[1] = mean(green);
            pixel[2] = mean(blue);
            pixel[3] =
                static_cast<uint8_t>((covered * 255 + Samples * Samples / 2) / (Samples * Samples));
        }
    }
    return picture;
}

// A page with a turned-down corner, the program's wheel at its head and lines of text.
Canvas DrawDocumentIcon() {
    Canvas canvas(32, 32, Transparent);
    constexpr int left = 5, top = 1, right = 27, bottom = 31, fold = 6;
    canvas.FillRect(left, top, right, bottom, White);
    canvas.FrameRect(left, top, right, bottom, Black);
    // Beyond the diagonal the corner is gone; below it lies the turned-down flap.
    for (int y = top; y <= top + fold; ++y) {
        for (int x = right - fold; x < right; ++x) {
            const int across = x - (right - fold);
            const int down = y - top;
            if (across > down)
                canvas.Set(x, y, Transparent);
            else if (across == down || across == 0 || down == fold)
                canvas.Set(x, y, Black);
            else
                canvas.Set(x, y, Silver);
        }
    }
    // The wheel in small: too little room for the houses, so a gold ring round the sun.
    constexpr double x = 13.5, y = 11;
    canvas.FillDisc(x, y, 7, Black);
    canvas.FillDisc(x, y, 6, Yellow);
    canvas.FillDisc(x, y, 4.3, Olive);
    canvas.FillDisc(x, y, 3.6, Navy);
    canvas.FillDisc(x, y, 1.8, Yellow);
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
