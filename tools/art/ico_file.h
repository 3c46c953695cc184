#pragma once

#include "canvas.h"

#include <string>

namespace art {

// A .ico file with one 32 x 32 16-colour image: the canvas's magenta pixels become
// transparent (AND mask bit 1 over black colour bits), every other pixel opaque.
void WriteIcon(const std::string& path, const Canvas& canvas);

} // namespace art
