// The kept glyphs from outside bytes: the file in a private cache folder,
// read as a new process reads it, and every glyph it gives drawn at the
// edges of a small bitmap, so that a glyph whose numbers are in range but
// make no sense still draws nothing outside it. The input is given its sum
// line, so that what follows the sum is read at all; an input that starts
// with '!' is the whole file instead.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <win16/win16.h>

#include "gdi/cache_sum.h"
#include "gdi/font.h"
#include "gdi/glyph_store.h"
#include "gdi/paint.h"

namespace {

const std::string& CacheFolder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/zodikon-fuzz-cache-XXXXXX";
        static const std::string dir = ::mkdtemp(pattern) ? pattern : "/tmp";
        ::setenv("XDG_CACHE_HOME", dir.c_str(), 1);
        std::filesystem::create_directories(dir + "/zodikon");
        std::atexit([] { std::filesystem::remove_all(dir); });
        return dir;
    }();
    return folder;
}

// A memory device context with a 23 x 17 bitmap of its own.
HDC SmallBitmap() {
    static const HDC dc = [] {
        const HDC memory = CreateCompatibleDC(0);
        SelectObject(memory, CreateBitmap(23, 17, 1, 32, nullptr));
        return memory;
    }();
    return dc;
}

void DrawEverywhere(const win16::gdi::Glyph& glyph) {
    const win16::gdi::DeviceContext* dc = win16::gdi::FindDC(SmallBitmap());
    if (!dc)
        std::abort();
    const win16::gdi::PaintArea area(*dc);
    for (const int x : {-2048, -1024, -30, -1, 0, 11, 22, 23, 1024, 2048})
        for (const int baseline : {-2048, -1024, -30, -1, 0, 8, 16, 17, 1024, 2048})
            win16::gdi::DrawGlyph(area, glyph, x - glyph.left, baseline + glyph.top, 0xffffff);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = CacheFolder() + "/zodikon/glyphs";
    const std::string input(reinterpret_cast<const char*>(data), size);
    const bool whole = input.starts_with('!');
    const std::string text = whole ? input.substr(1) : input + win16::gdi::SumLine(input);
    if (std::FILE* out = std::fopen(file.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    }
    win16::gdi::ReloadStoredGlyphs();
    // Each face the file names, by its "F key" lines.
    for (std::size_t at = 0; at < text.size();) {
        std::size_t newline = text.find('\n', at);
        if (newline == std::string::npos)
            newline = text.size();
        if (text.compare(at, 2, "F ") == 0) {
            const std::string key = text.substr(at + 2, newline - at - 2);
            for (int c = 0; c < 256; ++c) {
                const win16::gdi::Glyph* glyph =
                    win16::gdi::StoredGlyph(key, static_cast<unsigned char>(c));
                if (!glyph)
                    continue;
                // What the drawing and measuring code relies on.
                if (glyph->width < 0 || glyph->height < 0 ||
                    glyph->ink.size() != static_cast<std::size_t>(glyph->width) * glyph->height)
                    std::abort();
                DrawEverywhere(*glyph);
                // Drawn where its own numbers put it, too.
                const win16::gdi::PaintArea area(*win16::gdi::FindDC(SmallBitmap()));
                win16::gdi::DrawGlyph(area, *glyph, 0, 12, 0);
            }
        }
        at = newline + 1;
    }
    return 0;
}
