#pragma once

#include "canvas.h"

#include <string>

namespace art {

// A PNG file in the program's 16 colours (4 bits per pixel, palette), magenta
// fully transparent; no time or text chunks, so the same canvas gives the same bytes.
void WritePng(const std::string& path, const Canvas& canvas);
// A PNG file of 8-bit red, green, blue and alpha, the same bytes for the same picture.
void WritePng(const std::string& path, const SmoothPicture& picture);

} // namespace art
