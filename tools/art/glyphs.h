#pragma once

#include "canvas.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace art {

// Thrown when fontconfig has no file of the wanted family: the pictures are only
// ever drawn with their own fonts, never with a substitute.
struct MissingFont : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One face of an installed font at one pixel height, found through fontconfig and
// rendered by FreeType in one bit per pixel, hinted, as the program draws its text.
class Typeface {
  public:
    // pattern: a fontconfig pattern such as "Liberation Sans:bold"; family must be
    // what fontconfig answers, since it always answers with some font.
    Typeface(const std::string& pattern, const std::string& family, int pixelHeight);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    int ascent() const { return ascent_; }
    int descent() const { return descent_; }
    // The text in one line, extra pixels between letters; the mask is ascent + descent
    // high with the baseline at row ascent().
    Mask Render(std::string_view text, int letterSpacing = 0) const;

  private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    int ascent_ = 0;
    int descent_ = 0;
};

} // namespace art
