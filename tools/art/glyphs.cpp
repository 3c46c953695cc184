/*
 * Finds the file of an installed font, opens it at one pixel height and turns lines of text into
 * one-bit masks. The constructor does the search and takes the line measures that Render later
 * uses to size the mask and place the baseline. Loading a glyph overwrites the face's single glyph
 * slot, so each letter is copied into the mask before the next is loaded.
 */
#include "glyphs.h"

#include <fontconfig/fontconfig.h>

#include <stdexcept>

namespace art {
namespace {

std::string FindFontFile(const std::string& pattern, const std::string& family) {
    // A configuration of our own rather than the library's global one, so that
    // nothing of fontconfig outlives the search.
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (config == nullptr || wanted == nullptr) {
        if (config != nullptr)
            FcConfigDestroy(config);
        throw std::runtime_error("cannot look for font " + pattern);
    }
    // The match needs both substitutions first: they apply the configuration's rules and fill in
    // the properties that the pattern leaves open.
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(config, wanted, &result);
    FcPatternDestroy(wanted);
    std::string file;
    FcChar8* foundFamily = nullptr;
    FcChar8* foundFile = nullptr;
    // The strings belong to the found pattern, so the file name is copied before the pattern is
    // destroyed.
    if (found != nullptr &&
        FcPatternGetString(found, FC_FAMILY, 0, &foundFamily) == FcResultMatch &&
        family == reinterpret_cast<const char*>(foundFamily) &&
        FcPatternGetString(found, FC_FILE, 0, &foundFile) == FcResultMatch)
        file = reinterpret_cast<const char*>(foundFile);
    if (found != nullptr)
        FcPatternDestroy(found);
    FcConfigDestroy(config);
    if (file.empty())
        throw MissingFont("font " + pattern + " is not installed");
    return file;
}

} // namespace

Typeface::Typeface(const std::string& pattern, const std::string& family, int pixelHeight) {
    const std::string file = FindFontFile(pattern, family);
    if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, file.c_str(), 0, &face_) != 0 ||
        FT_Set_Pixel_Sizes(face_, 0, pixelHeight) != 0) {
        // No destructor runs after a throwing constructor, so the library is released here, and a
        // face already opened goes with it.
        if (library_ != nullptr)
            FT_Done_FreeType(library_);
        throw std::runtime_error("FreeType cannot open " + file);
    }
    // FreeType measures in 64ths of a pixel, upwards from the baseline: an ascender of 1472 gives
    // 23, a descender of -320 gives 5.
    ascent_ = static_cast<int>(face_->size->metrics.ascender >> 6);
    descent_ = static_cast<int>(-face_->size->metrics.descender >> 6);
}

Typeface::~Typeface() {
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

Mask Typeface::Render(std::string_view text, int letterSpacing) const {
    // Measure first, then draw: hinted advances are whole pixels.
    int width = 0;
    for (char c : text) {
        if (FT_Load_Char(face_, static_cast<unsigned char>(c), FT_LOAD_DEFAULT) != 0)
            throw std::runtime_error("no glyph for a letter");
        width += static_cast<int>(face_->glyph->advance.x >> 6) + letterSpacing;
    }
    // The spacing after the last letter is taken off again, and two spare columns are added; set()
    // drops what still falls outside.
    Mask mask(width - letterSpacing + 2, ascent_ + descent_);
    int penX = 0;
    for (char c : text) {
        FT_Load_Char(face_, static_cast<unsigned char>(c), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO);
        const FT_GlyphSlot glyph = face_->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            const unsigned char* bits = bitmap.buffer + row * bitmap.pitch;
            for (unsigned column = 0; column < bitmap.width; ++column) {
                // Eight pixels share a byte, the leftmost in the highest bit: column 10 is bit
                // 0x20 of byte 1. bitmap_top counts up from the baseline, so with an ascent of 23
                // and a top of 17 the glyph starts in row 6.
                if (bits[column / 8] & (0x80 >> (column % 8)))
                    mask.set(penX + glyph->bitmap_left + static_cast<int>(column),
                             ascent_ - glyph->bitmap_top + static_cast<int>(row));
            }
        }
        penX += static_cast<int>(glyph->advance.x >> 6) + letterSpacing;
    }
    return mask;
}

} // namespace art
