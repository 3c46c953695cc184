// How much to enlarge the program's pixels on a display, when the user has
// not said: from the resolution that the desktop's own toolkits follow.
#pragma once

#include <optional>

namespace win16::backend {

// The dots per inch of the X resource Xft.dpi in the resource text of a
// display (as `xrdb -query` prints it), if it sets one.
std::optional<double> XftDpiOf(const char* resources);

// The whole factor for a display: from Xft.dpi when it is set, else from the
// screen's height in pixels and millimetres; 1 when neither says. The
// smallest factor at which the program's 10-point text (13 pixels a factor)
// is at least three quarters of the desktop's own 10-point text (10 / 72 of
// its dots per inch): 1x up to 124 dpi, 2x up to 249, 3x up to 374, ...
int ChooseScale(std::optional<double> xftDpi, int heightPixels, int heightMillimetres);

// The smallest virtual screen that the program's windows are placed on: the
// first window a program opens (Zodikon's frame is 386 x 276) must fit.
constexpr int kSmallestScreenWidth = 400;
constexpr int kSmallestScreenHeight = 300;

// The largest factor up to `wanted` at which a work area of width x height
// display pixels still holds the smallest virtual screen; never below 1, and
// `wanted` when the work area is unknown (0).
int LargestFittingScale(int wanted, int width, int height);

} // namespace win16::backend
