// Writing a canvas as a PNG file, for screenshots and the pictures of failing
// pixel tests.
#pragma once

#include "gdi/surface.h"

namespace win16::gdi {

// Each pixel becomes scale x scale pixels (nearest neighbour, scale >= 1).
bool WritePng(const Canvas& canvas, const char* path, int scale);

} // namespace win16::gdi
