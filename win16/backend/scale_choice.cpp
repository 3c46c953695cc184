/*
 * Turns a display's resolution into a whole enlargement factor: a dpi found in the X resource text
 * wins over one computed from the screen's size, and a separate step lowers a factor until the
 * work area holds the smallest virtual screen.
 */
#include "backend/scale_choice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace win16::backend {

namespace {

constexpr int kMaxScale = 8;

int ScaleForDpi(double dpi) {
    // The program's 10-point text is 13 pixels at 1x; the desktop's is
    // 10 / 72 inch. The factor is the smallest that makes 13 x factor at
    // least three quarters of 10 x dpi / 72.
    constexpr double kTextPixels = 13.0;
    const double desktopText = 10.0 * dpi / 72.0;
    // At 192 dpi this is ceil(0.75 * 26.67 / 13) = ceil(1.54) = 2; the 1e-9 keeps rounding error
    // from lifting an exact whole factor to the next.
    const double factor = std::ceil(0.75 * desktopText / kTextPixels - 1e-9);
    return std::clamp(static_cast<int>(factor), 1, kMaxScale);
}

} // namespace

std::optional<double> XftDpiOf(const char* resources) {
    if (!resources)
        return std::nullopt;
    constexpr char kName[] = "Xft.dpi:";
    for (const char* line = resources; *line;) {
        const char* end = std::strchr(line, '\n');
        if (!end)
            end = line + std::strlen(line);
        if (std::strncmp(line, kName, sizeof kName - 1) == 0) {
            char* parsed = nullptr;
            double dpi = std::strtod(line + sizeof kName - 1, &parsed);
            // An unmoved end pointer means no number was read; a rejected value lets the search go
            // on to later lines.
            if (parsed != line + sizeof kName - 1 && dpi > 0 && dpi < 10000)
                return dpi;
        }
        line = *end ? end + 1 : end;
    }
    return std::nullopt;
}

int ChooseScale(std::optional<double> xftDpi, int heightPixels, int heightMillimetres) {
    if (xftDpi)
        return ScaleForDpi(*xftDpi);
    if (heightPixels > 0 && heightMillimetres > 0)
        return ScaleForDpi(heightPixels * 25.4 / heightMillimetres);
    return 1;
}

int LargestFittingScale(int wanted, int width, int height) {
    if (width <= 0 || height <= 0)
        return std::max(1, wanted);
    int scale = std::max(1, wanted);
    // Wanted 3 on 1000 x 800 gives 333 x 266, too small, so 2 (500 x 400) is returned.
    while (scale > 1 &&
           (width / scale < kSmallestScreenWidth || height / scale < kSmallestScreenHeight))
        --scale;
    return scale;
}

} // namespace win16::backend
