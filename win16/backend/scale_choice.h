// How much to enlarge the program's pixels on a display, when the user has
// not said: from the resolution that the desktop's own toolkits follow.
#pragma once

#include <optional>

namespace win16::backend {

// The dots per inch of the X resource Xft.dpi in the resource text of a
// display (as `xrdb -query` prints it), if it sets one.
std::optional<double> XftDpiOf(const char* resources);

// The whole factor for a display: from Xft.dpi when it is set, else from the
// screen's height in pixels and millimetres; 1 when neither says. 96 dpi is
// 1x; 2x from about 168 dpi, 3x from about 264, and so on.
int ChooseScale(std::optional<double> xftDpi, int heightPixels, int heightMillimetres);

} // namespace win16::backend
