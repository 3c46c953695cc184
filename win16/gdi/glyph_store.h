// Rendered glyphs kept between runs: FreeType's hinting and rendering of the
// few hundred characters that a start draws cost 40% of the start. The
// glyphs go to $XDG_CACHE_HOME/zodikon/glyphs (or ~/.cache/zodikon) when the
// program ends, by face: the face's key names its file with the file's time,
// size and inode, the face index, the pixel size, the emboldening, FreeType's
// version and its properties variable, so that a glyph is only ever taken
// for the very rendering it came from.
#pragma once

#include <string>

#include "gdi/font.h"

namespace win16::gdi {

// The glyph kept for character c of the face, or null.
const Glyph* StoredGlyph(const std::string& faceKey, unsigned char c);
// Keeps a rendered glyph; the file is written when the process ends.
void StoreGlyph(const std::string& faceKey, unsigned char c, const Glyph& glyph);
// Writes the file now when glyphs were added since it was read.
void SaveStoredGlyphs();

// For tests: forget what was read and stored, so that the file is read again
// as by a new process; and how many glyphs the file gave so far.
void ReloadStoredGlyphs();
int GlyphsFromFile();

} // namespace win16::gdi
