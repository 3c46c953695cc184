// Fonts: CreateFont and the stock fonts, and realising a logical font: the
// face comes from fontconfig, the pixel size from the height's sign
// convention (negative: the character height, positive: the cell height),
// the metrics from the face's OS/2 table as the API defines them, and the
// glyphs from FreeType, monochrome and hinted, rendered once and kept.
#include "gdi/font.h"

#include "gdi/font_matches.h"
#include "gdi/glyph_store.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

#include "win16/environment.h"

namespace win16::gdi {

struct FontFace::Impl {
    FT_Face face = nullptr;
    bool emboldened = false; // a bold request met by a regular face
    std::string storeKey;    // the face's rendering among the glyphs kept between runs
    std::optional<Glyph> glyphs[256];

    ~Impl() {
        if (face)
            FT_Done_Face(face);
    }
};

namespace {

constexpr int kMaxPixelSize = 400;

FT_Library Library() {
    static FT_Library library = [] {
        FT_Library l = nullptr;
        return FT_Init_FreeType(&l) == 0 ? l : nullptr;
    }();
    return library;
}

// The characters 0x80-0x9F of the ANSI code page; the rest of the code page
// is Latin-1.
constexpr std::uint16_t kAnsiHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

FT_ULong Unicode(unsigned char c) {
    return c >= 0x80 && c < 0xA0 ? kAnsiHighControls[c - 0x80] : c;
}

bool SameName(const char* a, const char* b) {
    return strcasecmp(a, b) == 0;
}

// Faces installed under another name: the metric-compatible twins that the
// install step provides, and the face of the system font.
const char* MetricCompatible(const char* face) {
    static const char* const kAliases[][2] = {{"Arial", "Liberation Sans"},
                                              {"Helvetica", "Liberation Sans"},
                                              {"Helv", "Liberation Sans"},
                                              {"MS Sans Serif", "Liberation Sans"},
                                              {"Times New Roman", "Liberation Serif"},
                                              {"Times", "Liberation Serif"},
                                              {"Tms Rmn", "Liberation Serif"},
                                              {"Courier New", "Liberation Mono"},
                                              {"Courier", "Liberation Mono"},
                                              {"System", "Liberation Sans"}};
    for (const auto& alias : kAliases)
        if (SameName(face, alias[0]))
            return alias[1];
    return nullptr;
}

// The face that the API's font mapper falls back to for a pitch and family.
const char* FallbackFace(BYTE pitchAndFamily) {
    if ((pitchAndFamily & 0x03) == FIXED_PITCH || (pitchAndFamily & 0xF0) == FF_MODERN)
        return "Liberation Mono";
    if ((pitchAndFamily & 0xF0) == FF_ROMAN)
        return "Liberation Serif";
    return "Liberation Sans";
}

// Bold text up to this pixel size uses the older Liberation release.
constexpr int kOlderReleaseUpTo = 13;

using Match = FaceMatch;

// fontconfig, initialised once and finalised at exit (which frees what its
// initialisation keeps).
bool FontconfigReady() {
    static const bool ready = [] {
        if (!FcInit())
            return false;
        std::atexit(FcFini);
        return true;
    }();
    return ready;
}

std::optional<Match> AskFontconfig(const char* family, bool bold, bool italic,
                                   bool preferOldVersion) {
    if (!FontconfigReady())
        return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    if (preferOldVersion)
        FcPatternAddInteger(pattern, FC_FONTVERSION, 70123);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* found = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!found)
        return std::nullopt;
    Match match;
    match.weight = FC_WEIGHT_REGULAR; // when the face does not say
    FcChar8* text = nullptr;
    if (FcPatternGetString(found, FC_FILE, 0, &text) == FcResultMatch)
        match.file = reinterpret_cast<const char*>(text);
    if (FcPatternGetString(found, FC_FAMILY, 0, &text) == FcResultMatch)
        match.family = reinterpret_cast<const char*>(text);
    FcPatternGetInteger(found, FC_INDEX, 0, &match.index);
    FcPatternGetInteger(found, FC_WEIGHT, 0, &match.weight);
    FcPatternGetInteger(found, FC_FONTVERSION, 0, &match.version);
    FcPatternDestroy(found);
    if (match.file.empty())
        return std::nullopt;
    return match;
}

// fontconfig's answer, from the answers kept between runs when they still hold.
std::optional<Match> FindFace(const char* family, bool bold, bool italic, bool preferOldVersion) {
    std::string request = family;
    request += bold ? "/bold" : "/regular";
    request += italic ? "/italic" : "/roman";
    request += preferOldVersion ? "/older" : "/any";
    if (std::optional<Match> known = KnownMatch(request))
        return known;
    std::optional<Match> match = AskFontconfig(family, bold, italic, preferOldVersion);
    if (match)
        RememberMatch(request, *match);
    return match;
}

// fontconfig always answers with some face; one of another family than the
// requested (or its metric-compatible twin) means that the face is not
// installed, and the mapper's fallback for the pitch and family is used.
std::optional<Match> ResolveFace(const LOGFONT& logical, int pixelSize) {
    const bool bold = logical.lfWeight >= FW_SEMIBOLD;
    const bool italic = logical.lfItalic != 0;
    const char* requested = logical.lfFaceName[0] ? logical.lfFaceName : nullptr;
    const char* wanted = requested ? requested : FallbackFace(logical.lfPitchAndFamily);
    const char* twin = MetricCompatible(wanted);
    auto accepts = [&](const Match& m) {
        return SameName(m.family.c_str(), wanted) || (twin && SameName(m.family.c_str(), twin));
    };
    // The older Liberation release renders small bold text evenly, up to the
    // dialog font's 13 pixels, where the newer one mixes 1- and 2-pixel strokes.
    // The artwork's lettering is drawn with the same face.
    const bool preferOld = bold && pixelSize <= kOlderReleaseUpTo;
    std::optional<Match> match;
    if (preferOld)
        match = FindFace(wanted, bold, italic, true);
    if (!match || !accepts(*match))
        match = FindFace(wanted, bold, italic, false);
    if (match && accepts(*match))
        return match;
    return FindFace(FallbackFace(logical.lfPitchAndFamily), bold, italic, false);
}

int Scale(int units, int pixelSize, int unitsPerEm) {
    return static_cast<int>(std::lround(static_cast<double>(units) * pixelSize / unitsPerEm));
}

// The pixel size (em height) for the height of a logical font.
int PixelSize(const LOGFONT& logical, const TT_OS2* os2, int unitsPerEm) {
    if (logical.lfHeight < 0)
        return logical.lfHeight < -kMaxPixelSize ? kMaxPixelSize : -logical.lfHeight;
    const int cell = logical.lfHeight == 0 ? 16 : std::min(logical.lfHeight, kMaxPixelSize);
    if (!os2 || os2->usWinAscent + os2->usWinDescent == 0)
        return cell;
    const int cellUnits = os2->usWinAscent + os2->usWinDescent;
    int size = std::max(1, Scale(cell, unitsPerEm, cellUnits));
    while (size > 1 &&
           Scale(os2->usWinAscent, size, unitsPerEm) + Scale(os2->usWinDescent, size, unitsPerEm) >
               cell)
        --size;
    return size;
}

void FillMetrics(FontFace& font, const LOGFONT& logical, int pixelSize, FT_Face face) {
    TEXTMETRIC& tm = font.metrics;
    const int upem = face->units_per_EM ? face->units_per_EM : 2048;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->usWinAscent + os2->usWinDescent > 0) {
        tm.tmAscent = Scale(os2->usWinAscent, pixelSize, upem);
        tm.tmDescent = Scale(os2->usWinDescent, pixelSize, upem);
        tm.tmAveCharWidth = Scale(os2->xAvgCharWidth, pixelSize, upem);
        tm.tmWeight = os2->usWeightClass;
    } else {
        tm.tmAscent = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
        tm.tmDescent = static_cast<int>((-face->size->metrics.descender + 63) >> 6);
        tm.tmWeight = (face->style_flags & FT_STYLE_FLAG_BOLD) ? FW_BOLD : FW_NORMAL;
    }
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    tm.tmInternalLeading = std::max(0, tm.tmHeight - pixelSize);
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    if (hhea && os2) {
        const int gap = hhea->Line_Gap - ((os2->usWinAscent + os2->usWinDescent) -
                                          (hhea->Ascender - hhea->Descender));
        tm.tmExternalLeading = std::max(0, Scale(gap, pixelSize, upem));
    }
    tm.tmMaxCharWidth = static_cast<int>((face->size->metrics.max_advance + 32) >> 6);
    if (font.impl->emboldened) {
        tm.tmWeight = FW_BOLD;
        tm.tmOverhang = 1;
    }
    if (tm.tmAveCharWidth == 0)
        tm.tmAveCharWidth = font.glyph('x').advance;
    tm.tmItalic = logical.lfItalic ? 1 : 0;
    tm.tmUnderlined = logical.lfUnderline ? 1 : 0;
    tm.tmStruckOut = logical.lfStrikeOut ? 1 : 0;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = 0x1F;
    tm.tmBreakChar = 0x20;
    // TMPF_FIXED_PITCH set means a proportional font; vector and TrueType.
    const BYTE family = logical.lfPitchAndFamily & 0xF0;
    tm.tmPitchAndFamily = static_cast<BYTE>((FT_IS_FIXED_WIDTH(face) ? 0 : 1) | 0x02 | 0x04 |
                                            (family ? family : FF_SWISS));
    tm.tmCharSet = ANSI_CHARSET;
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
    font.underlinePosition = std::max(1, Scale(-face->underline_position, pixelSize, upem));
    font.underlineThickness = std::max(1, Scale(face->underline_thickness, pixelSize, upem));
}

// Without any face to draw with, every window would be blank: the program
// says what is missing and ends.
[[noreturn]] void NoUsableFont(const char* face) {
    std::fprintf(stderr,
                 "%s: no usable font for \"%s\": install the fonts (on Debian: apt-get install "
                 "fonts-liberation fonts-dejavu-core)\n",
                 program_invocation_short_name, face);
    std::exit(1);
}

// What a font is when its face cannot be rendered at its size: a 16-pixel
// cell and blank characters, so that text still measures.
std::shared_ptr<FontFace> BlankFace() {
    auto font = std::make_shared<FontFace>();
    font->impl = std::make_shared<FontFace::Impl>();
    font->metrics.tmHeight = 16;
    font->metrics.tmAscent = 13;
    font->metrics.tmDescent = 3;
    font->metrics.tmInternalLeading = 3;
    font->metrics.tmAveCharWidth = 7;
    font->metrics.tmMaxCharWidth = 14;
    font->metrics.tmWeight = FW_NORMAL;
    font->metrics.tmDigitizedAspectX = 96;
    font->metrics.tmDigitizedAspectY = 96;
    return font;
}

using FaceKey = std::tuple<std::string, int, int, bool, bool, bool>;

// Every face that is alive, by file, index, pixel size and style, so that two
// requests that come to the same face share it. The entries do not keep a
// face: the font objects and the recent requests do.
std::map<FaceKey, std::weak_ptr<FontFace>>& RealisedFaces() {
    static std::map<FaceKey, std::weak_ptr<FontFace>> faces;
    return faces;
}

void ForgetFacesGone() {
    std::erase_if(RealisedFaces(), [](const auto& entry) { return entry.second.expired(); });
}

// The faces of the latest requests, the least recently used going first once
// there are too many, or too many large ones: each face keeps up to 256
// glyphs of about its pixel size squared.
class RecentFaces {
  public:
    static constexpr std::size_t MostFaces = 32;
    static constexpr long MostPixels = 160000; // the squared pixel sizes of all

    std::shared_ptr<FontFace> find(const std::string& request) {
        const auto it = index_.find(request);
        if (it == index_.end())
            return nullptr;
        entries_.splice(entries_.begin(), entries_, it->second);
        return it->second->face;
    }

    void add(const std::string& request, std::shared_ptr<FontFace> face) {
        const long height = face->metrics.tmHeight;
        entries_.push_front({request, std::move(face), height * height});
        index_[request] = entries_.begin();
        pixels_ += entries_.front().pixels;
        while (entries_.size() > 1 && (entries_.size() > MostFaces || pixels_ > MostPixels)) {
            pixels_ -= entries_.back().pixels;
            index_.erase(entries_.back().request);
            entries_.pop_back();
        }
    }

  private:
    struct Entry {
        std::string request;
        std::shared_ptr<FontFace> face;
        long pixels;
    };
    std::list<Entry> entries_; // the most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    long pixels_ = 0;
};

RecentFaces& Recent() {
    static RecentFaces recent;
    return recent;
}

// Everything that decides a glyph's pixels: the face (its file as it is now),
// the size, the emboldening, and FreeType with its properties.
std::string StoreKey(FT_Library library, const Match& match, int pixelSize, bool emboldened) {
    FT_Int major = 0, minor = 0, patch = 0;
    FT_Library_Version(library, &major, &minor, &patch);
    return match.file + " " + FileStamp(match.file) + " " + std::to_string(match.index) + " " +
           std::to_string(pixelSize) + (emboldened ? " bold" : " as is") + " freetype " +
           std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch) + " " +
           environment::Variable("FREETYPE_PROPERTIES");
}

std::shared_ptr<FontFace> Realise(const LOGFONT& logical) {
    FT_Library library = Library();
    // The size decides the face only through the older-release choice, so
    // the face is found for the character height the request implies.
    const int height = std::clamp(logical.lfHeight, -kMaxPixelSize, kMaxPixelSize);
    // A cell height holds the em and the leading: 2048 of 2288 units in the
    // Liberation faces (the system font's 16-pixel cell has a 14-pixel em).
    const int guessedSize = height < 0 ? -height : height * 2048 / 2288;
    std::optional<Match> match = library ? ResolveFace(logical, guessedSize) : std::nullopt;
    const char* asked = logical.lfFaceName[0] ? logical.lfFaceName : "the system font";
    FT_Face face = nullptr;
    if (match && FT_New_Face(library, match->file.c_str(), match->index, &face) != 0) {
        // The answer may be a kept one whose file is no face now (replaced
        // in place, or a cache file that is not as the program wrote it).
        ForgetKnownMatches();
        match = ResolveFace(logical, guessedSize);
        if (match && FT_New_Face(library, match->file.c_str(), match->index, &face) != 0)
            match.reset();
    }
    if (!match)
        NoUsableFont(asked);
    const int upem = face->units_per_EM ? face->units_per_EM : 2048;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const int pixelSize = PixelSize(logical, os2, upem);
    const bool emboldened = logical.lfWeight >= FW_SEMIBOLD && match->weight < FC_WEIGHT_DEMIBOLD;
    const FaceKey key{match->file, match->index,          pixelSize,
                      emboldened,  logical.lfItalic != 0, logical.lfUnderline != 0};
    auto& cache = RealisedFaces();
    if (auto it = cache.find(key); it != cache.end()) {
        if (std::shared_ptr<FontFace> shared = it->second.lock()) {
            FT_Done_Face(face);
            return shared;
        }
    }
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        FT_Done_Face(face);
        return BlankFace();
    }
    auto font = std::make_shared<FontFace>();
    font->impl = std::make_shared<FontFace::Impl>();
    font->impl->face = face;
    font->impl->emboldened = emboldened;
    font->impl->storeKey = StoreKey(library, *match, pixelSize, emboldened);
    std::strncpy(font->faceName, match->family.c_str(), LF_FACESIZE - 1);
    font->fontVersion = match->version;
    FillMetrics(*font, logical, pixelSize, face);
    ForgetFacesGone();
    cache[key] = font;
    return font;
}

Glyph Render(FT_Face face, unsigned char c, bool embolden) {
    Glyph glyph;
    // Control characters take no room and leave no ink.
    if (c < 0x20 || !face)
        return glyph;
    if (FT_Load_Char(face, Unicode(c), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
        return glyph;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width) + (embolden ? 1 : 0);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.ink.assign(static_cast<std::size_t>(glyph.width) * glyph.height, 0);
    for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
            const bool on = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                                ? (row[x >> 3] >> (7 - (x & 7))) & 1
                                : row[x] >= 128;
            if (!on)
                continue;
            glyph.ink[static_cast<std::size_t>(y) * glyph.width + x] = 1;
            if (embolden)
                glyph.ink[static_cast<std::size_t>(y) * glyph.width + x + 1] = 1;
        }
    }
    if (embolden)
        glyph.advance += 1;
    return glyph;
}

} // namespace

const Glyph& FontFace::glyph(unsigned char c) {
    std::optional<Glyph>& slot = impl->glyphs[c];
    if (slot)
        return *slot;
    if (const Glyph* stored = StoredGlyph(impl->storeKey, c)) {
        slot = *stored;
        return *slot;
    }
    slot = Render(impl->face, c, impl->emboldened);
    if (impl->face)
        StoreGlyph(impl->storeKey, c, *slot);
    return *slot;
}

// The parts of a logical font that choose its face, as a key: programs make
// the same font again and again, and finding a face costs a fontconfig
// match and opening the font file.
std::string RequestKey(const LOGFONT& logical) {
    std::string key = std::to_string(logical.lfHeight) + "/" +
                      std::to_string(logical.lfWeight >= FW_SEMIBOLD) + "/" +
                      std::to_string(logical.lfItalic != 0) + "/" +
                      std::to_string(logical.lfUnderline != 0) + "/" +
                      std::to_string(logical.lfPitchAndFamily) + "/";
    for (const char* p = logical.lfFaceName; *p && p < logical.lfFaceName + LF_FACESIZE; ++p)
        key += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    return key;
}

FontFace& RealiseFont(HFONT handle) {
    Font* font = FindFont(handle);
    if (!font)
        font = FindFont(GetStockObject(SYSTEM_FONT));
    if (!font->face) {
        const std::string request = RequestKey(font->logical);
        font->face = Recent().find(request);
        if (!font->face) {
            font->face = Realise(font->logical);
            Recent().add(request, font->face);
        }
    }
    return *font->face;
}

std::size_t RealisedFaceCount() {
    ForgetFacesGone();
    return RealisedFaces().size();
}

LOGFONT StockFontLogical(int which) {
    LOGFONT font{};
    font.lfCharSet = ANSI_CHARSET;
    switch (which) {
        case OEM_FIXED_FONT:
        case ANSI_FIXED_FONT:
        case SYSTEM_FIXED_FONT:
            font.lfHeight = 16;
            font.lfWeight = which == SYSTEM_FIXED_FONT ? FW_BOLD : FW_NORMAL;
            font.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
            std::strcpy(font.lfFaceName, "Liberation Mono");
            break;
        case ANSI_VAR_FONT:
            font.lfHeight = -13;
            font.lfWeight = FW_NORMAL;
            font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
            std::strcpy(font.lfFaceName, "Liberation Sans");
            break;
        default:
            // The system font: bold and proportional in a 16-pixel cell.
            font.lfHeight = 16;
            font.lfWeight = FW_BOLD;
            font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
            std::strcpy(font.lfFaceName, "Liberation Sans");
            break;
    }
    return font;
}

} // namespace win16::gdi

using namespace win16::gdi;

HFONT CreateFontIndirect(const LOGFONT* logical) {
    if (!logical)
        return 0;
    auto object = std::make_unique<GdiObject>();
    object->kind = ObjectKind::Font;
    object->font.logical = *logical;
    object->font.logical.lfFaceName[LF_FACESIZE - 1] = '\0';
    return AddObject(std::move(object));
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                 BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCSTR face) {
    LOGFONT logical{height,        width,     escapement,     orientation, weight,
                    italic,        underline, strikeOut,      charSet,     outPrecision,
                    clipPrecision, quality,   pitchAndFamily, {}};
    if (face)
        std::strncpy(logical.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirect(&logical);
}
