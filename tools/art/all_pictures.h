#pragma once

#include <string>

namespace art {

// Draws every picture and writes it under repository: resources/bitmaps/<NAME>.bmp
// and resources/icons/<name>.ico. Throws MissingFont when a font is not installed
// and std::runtime_error when a file cannot be written.
void WriteAllPictures(const std::string& repository);

} // namespace art
