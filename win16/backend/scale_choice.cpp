#include "backend/scale_choice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace win16::backend {

namespace {

constexpr int kMaxScale = 8;

int ScaleForDpi(double dpi) {
    // Halfway between two factors would be 144 dpi; a little more than a
    // quarter past one already reads better enlarged, as the desktops do it.
    const double factor = std::floor((dpi + 24.0) / 96.0);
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

} // namespace win16::backend
