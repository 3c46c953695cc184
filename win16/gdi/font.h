// Fonts: logical fonts realised as FreeType faces found through fontconfig,
// rendered monochrome and hinted, with a cache of rendered glyphs.
#pragma once

#include <cstdint>
#include <vector>

#include "gdi/objects.h"

namespace win16::gdi {

// The logical font of a stock font (SYSTEM_FONT and the others).
LOGFONT StockFontLogical(int which);

// One rendered character: its advance and its pixels, 1 where ink is, in a
// box placed relative to the pen position on the baseline.
struct Glyph {
    int advance = 0;
    int left = 0; // box's left edge from the pen position
    int top = 0;  // box's top edge above the baseline
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> ink; // width * height
};

// A realised font: one face at one pixel size, with the API's metrics.
struct FontFace {
    TEXTMETRIC metrics{};
    char faceName[LF_FACESIZE] = {};
    int fontVersion = 0;       // fontconfig's number of the face's release (Liberation 1.07: 70123)
    int underlinePosition = 1; // pixels below the baseline
    int underlineThickness = 1;
    const Glyph& glyph(unsigned char c);

    struct Impl;
    std::shared_ptr<Impl> impl;
};

// The realised face of a font object (realised on first use, never null:
// a font that cannot be found falls back to the system font's face).
FontFace& RealiseFont(HFONT font);

// How many realised faces are held: those of the font objects, and of a
// bounded number of recent requests.
std::size_t RealisedFaceCount();

} // namespace win16::gdi
