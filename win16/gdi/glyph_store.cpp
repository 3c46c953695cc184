#include "gdi/glyph_store.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "gdi/cache_file.h"
#include "kernel/paths.h"

namespace win16::gdi {
namespace {

constexpr const char* kFirstLine = "zodikon glyphs 2";
// No glyph of a face up to the largest pixel size is wider or taller.
constexpr int kMostSide = 1024;
// What the file keeps: the glyphs of text sizes, of a bounded number of faces
// (the faces used by the process that writes it first).
constexpr int kMostKeptPixels = 64 * 64;
constexpr std::size_t kMostFaces = 48;

// The file is read only up to this size: a larger one is not the program's.
constexpr std::size_t kMostFileBytes = 16u << 20;

std::string StoreFile() {
    const std::string folder = paths::CacheDirectory();
    return folder.empty() ? "" : folder + "/glyphs";
}

using FaceGlyphs = std::map<unsigned char, Glyph>;

struct Store {
    bool loaded = false;
    bool changed = false;
    bool savedAtExit = false;
    std::map<std::string, FaceGlyphs> faces;
    std::set<std::string> used; // the faces of this process
    int fromFile = 0;
};

Store& TheStore() {
    static Store store;
    return store;
}

const char kHex[] = "0123456789abcdef";

// The ink, a bit a pixel from the top row down, as hexadecimal digits of four pixels.
std::string InkText(const Glyph& glyph) {
    std::string text;
    const std::size_t pixels = glyph.ink.size();
    for (std::size_t i = 0; i < pixels; i += 4) {
        int digit = 0;
        for (std::size_t k = 0; k < 4; ++k)
            digit = digit << 1 | (i + k < pixels && glyph.ink[i + k] ? 1 : 0);
        text += kHex[digit];
    }
    return text.empty() ? "-" : text;
}

// Six numbers, then the ink: "G char advance left top width height ink"
// under its face's "F key" line; a line a glyph.
bool ReadNumber(const char*& p, const char* end, int& value) {
    while (p < end && *p == ' ')
        ++p;
    char* after = nullptr;
    const long number = std::strtol(p, &after, 10);
    if (after == p || after > end || number < -kMostSide || number > kMostSide)
        return false;
    value = static_cast<int>(number);
    p = after;
    return true;
}

int HexDigit(char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

bool ReadGlyph(const char* p, const char* end, unsigned char& c, Glyph& glyph) {
    int code;
    if (!ReadNumber(p, end, code) || !ReadNumber(p, end, glyph.advance) ||
        !ReadNumber(p, end, glyph.left) || !ReadNumber(p, end, glyph.top) ||
        !ReadNumber(p, end, glyph.width) || !ReadNumber(p, end, glyph.height))
        return false;
    // Only what the writer keeps: no advance backwards, no larger glyph.
    if (code < 0 || code > 255 || glyph.advance < 0 || glyph.width < 0 || glyph.height < 0 ||
        glyph.width * glyph.height > kMostKeptPixels || p == end || *p != ' ')
        return false;
    ++p;
    c = static_cast<unsigned char>(code);
    const std::size_t pixels = static_cast<std::size_t>(glyph.width) * glyph.height;
    if (pixels == 0)
        return end - p == 1 && *p == '-';
    if (static_cast<std::size_t>(end - p) != (pixels + 3) / 4)
        return false;
    glyph.ink.assign(pixels, 0);
    for (std::size_t d = 0; p + d < end; ++d) {
        const int digit = HexDigit(p[d]);
        if (digit < 0)
            return false;
        for (std::size_t k = 0; k < 4 && d * 4 + k < pixels; ++k)
            glyph.ink[d * 4 + k] = static_cast<std::uint8_t>(digit >> (3 - k) & 1);
    }
    return true;
}

void Load() {
    Store& store = TheStore();
    store = {};
    store.loaded = true;
    const std::optional<std::string> checked = ReadCacheFile(StoreFile(), kMostFileBytes);
    if (!checked)
        return;
    const std::string_view text = *checked;
    const std::string first = std::string(kFirstLine) + "\n";
    if (!text.starts_with(first))
        return;
    FaceGlyphs* face = nullptr;
    std::map<std::string, FaceGlyphs> faces;
    for (std::size_t at = first.size(); at < text.size();) {
        std::size_t newline = text.find('\n', at);
        if (newline == std::string::npos)
            return; // not a file of ours: none of it counts
        const char* line = text.data() + at;
        const char* end = text.data() + newline;
        at = newline + 1;
        if (end - line >= 2 && line[0] == 'F' && line[1] == ' ') {
            face = &faces[std::string(line + 2, end)];
            continue;
        }
        unsigned char c;
        Glyph glyph;
        if (!face || end - line < 2 || line[0] != 'G' || line[1] != ' ' ||
            !ReadGlyph(line + 2, end, c, glyph))
            return; // not a file of ours: none of it counts
        (*face)[c] = std::move(glyph);
    }
    store.faces = std::move(faces);
}

void SaveAtExit() {
    SaveStoredGlyphs();
}

} // namespace

const Glyph* StoredGlyph(const std::string& faceKey, unsigned char c) {
    Store& store = TheStore();
    if (!store.loaded)
        Load();
    const auto face = store.faces.find(faceKey);
    if (face == store.faces.end())
        return nullptr;
    store.used.insert(faceKey);
    const auto glyph = face->second.find(c);
    if (glyph == face->second.end())
        return nullptr;
    ++store.fromFile;
    return &glyph->second;
}

void StoreGlyph(const std::string& faceKey, unsigned char c, const Glyph& glyph) {
    Store& store = TheStore();
    if (!store.loaded)
        Load();
    if (faceKey.find('\n') != std::string::npos || glyph.width * glyph.height > kMostKeptPixels)
        return;
    store.faces[faceKey][c] = glyph;
    store.used.insert(faceKey);
    store.changed = true;
    if (!store.savedAtExit) {
        store.savedAtExit = true;
        std::atexit(SaveAtExit);
    }
}

// The whole file again.
void SaveStoredGlyphs() {
    Store& store = TheStore();
    if (!store.changed)
        return;
    store.changed = false;
    std::string text = std::string(kFirstLine) + "\n";
    std::size_t faces = 0;
    for (const bool used : {true, false}) {
        for (const auto& [key, glyphs] : store.faces) {
            if (store.used.contains(key) != used || faces == kMostFaces)
                continue;
            ++faces;
            text += "F " + key + "\n";
            for (const auto& [c, glyph] : glyphs)
                text += "G " + std::to_string(c) + " " + std::to_string(glyph.advance) + " " +
                        std::to_string(glyph.left) + " " + std::to_string(glyph.top) + " " +
                        std::to_string(glyph.width) + " " + std::to_string(glyph.height) + " " +
                        InkText(glyph) + "\n";
        }
    }
    WriteCacheFile(StoreFile(), text);
}

void ReloadStoredGlyphs() {
    Store& store = TheStore();
    const bool savedAtExit = store.savedAtExit;
    store = {};
    store.savedAtExit = savedAtExit;
}

int GlyphsFromFile() {
    return TheStore().fromFile;
}

} // namespace win16::gdi
