// fontconfig's answers kept between runs: read back as a new process reads
// them, and given up when anything that could change them has changed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "gdi/font_matches.h"
#include "gdi/glyph_store.h"

namespace {

namespace fs = std::filesystem;
using win16::gdi::FaceMatch;
using win16::gdi::KnownMatch;
using win16::gdi::MatchesFromFile;
using win16::gdi::ReloadKnownMatches;
using win16::gdi::RememberMatch;

// A home and a cache folder of the test's own, and a face file in it.
class FontMatchesTest : public ::testing::Test {
  public:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("zodikon-font-matches-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "home");
        Keep("HOME", (root_ / "home").string());
        Keep("XDG_CACHE_HOME", (root_ / "cache").string());
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "FONTCONFIG_FILE"})
            Keep(name, "");
        face_ = (root_ / "Face.ttf").string();
        std::ofstream(face_) << "a face";
        ReloadKnownMatches();
    }
    void TearDown() override {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            const auto& [name, value] = *it;
            value.empty() ? ::unsetenv(name.c_str()) : ::setenv(name.c_str(), value.c_str(), 1);
        }
        ReloadKnownMatches();
        fs::remove_all(root_);
    }
    void Keep(const char* name, const std::string& value) {
        const char* old = std::getenv(name);
        saved_.emplace_back(name, old ? old : "");
        value.empty() ? ::unsetenv(name) : ::setenv(name, value.c_str(), 1);
    }
    FaceMatch Match() const { return {face_, 1, "Some Sans", 200, 70123}; }
    std::string CacheFile() const { return (root_ / "cache/zodikon/font-matches").string(); }

    fs::path root_;
    std::string face_;
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(FontMatchesTest, AnAnswerComesBackInTheNextRun) {
    EXPECT_FALSE(KnownMatch("Arial/bold/roman/older"));
    RememberMatch("Arial/bold/roman/older", Match());
    ASSERT_TRUE(fs::exists(CacheFile()));

    ReloadKnownMatches(); // as a new process
    std::optional<FaceMatch> known = KnownMatch("Arial/bold/roman/older");
    ASSERT_TRUE(known);
    EXPECT_EQ(known->file, face_);
    EXPECT_EQ(known->index, 1);
    EXPECT_EQ(known->family, "Some Sans");
    EXPECT_EQ(known->weight, 200);
    EXPECT_EQ(known->version, 70123);
    EXPECT_EQ(MatchesFromFile(), 1);
    EXPECT_FALSE(KnownMatch("Arial/regular/roman/any")) << "only what was asked";
}

// Each change that could make fontconfig answer otherwise: a font folder of
// the user's appears, the configuration is another, the face's file changes.
TEST_F(FontMatchesTest, AnyChangeBeneathTheAnswersSendsBackToFontconfig) {
    struct Case {
        const char* what;
        void (*change)(FontMatchesTest&);
    } cases[] = {
        {"a font folder made",
         [](FontMatchesTest& t) { fs::create_directories(t.root_ / "home/.fonts"); }},
        {"a font added to it",
         [](FontMatchesTest& t) { std::ofstream(t.root_ / "home/.fonts/New.ttf") << "new"; }},
        {"another configuration",
         [](FontMatchesTest& t) { t.Keep("FONTCONFIG_FILE", (t.root_ / "fonts.conf").string()); }},
        {"the face rewritten", [](FontMatchesTest& t) { std::ofstream(t.face_) << "longer face"; }},
        {"the face removed", [](FontMatchesTest& t) { fs::remove(t.face_); }},
    };
    for (const Case& c : cases) {
        if (!fs::exists(face_))
            std::ofstream(face_) << "a face";
        RememberMatch("Arial/regular/roman/any", Match());
        ReloadKnownMatches();
        ASSERT_TRUE(KnownMatch("Arial/regular/roman/any")) << "before " << c.what;
        c.change(*this);
        ReloadKnownMatches();
        EXPECT_FALSE(KnownMatch("Arial/regular/roman/any")) << c.what;
    }
}

TEST_F(FontMatchesTest, AFileThatIsNotOursIsReadAsNoAnswers) {
    fs::create_directories(fs::path(CacheFile()).parent_path());
    for (const char* text : {"", "zodikon font matches 1\n", "garbage\n--\nArial\tx\n",
                             "zodikon font matches 1\n--\nArial/bold\t/x\tnot a number\n"}) {
        std::ofstream(CacheFile(), std::ios::trunc) << text;
        ReloadKnownMatches();
        EXPECT_FALSE(KnownMatch("Arial/bold")) << text;
    }
    RememberMatch("Arial/bold", Match());
    ReloadKnownMatches();
    EXPECT_TRUE(KnownMatch("Arial/bold")) << "written anew";
}

// A cache file that is a device, a folder or far too large is read as none:
// a link to /dev/zero must neither hang the start nor fill the memory.
TEST_F(FontMatchesTest, CacheFilesThatAreNoOrdinaryFileOrTooLargeAreNotRead) {
    const fs::path folder = fs::path(CacheFile()).parent_path();
    const std::string glyphs = (folder / "glyphs").string();
    struct Case {
        const char* what;
        void (*make)(const std::string& file);
    };
    const Case cases[] = {
        {"a link to /dev/zero", [](const std::string& f) { fs::create_symlink("/dev/zero", f); }},
        {"a folder", [](const std::string& f) { fs::create_directory(f); }},
        {"32 MB of one line", [](const std::string& f) {
             std::ofstream(f) << "zodikon font matches 1\n" << std::string(32u << 20, 'x');
         }}};
    for (const Case& c : cases) {
        for (const std::string& file : {CacheFile(), glyphs}) {
            fs::remove_all(folder);
            fs::create_directories(folder);
            c.make(file);
        }
        ReloadKnownMatches();
        EXPECT_FALSE(KnownMatch("Arial/bold")) << c.what;
        win16::gdi::ReloadStoredGlyphs();
        EXPECT_EQ(win16::gdi::StoredGlyph("face", 'a'), nullptr) << c.what;
    }
}

} // namespace

namespace {

using win16::gdi::Glyph;
using win16::gdi::GlyphsFromFile;
using win16::gdi::ReloadStoredGlyphs;
using win16::gdi::SaveStoredGlyphs;
using win16::gdi::StoredGlyph;
using win16::gdi::StoreGlyph;

using GlyphStoreTest = FontMatchesTest;

Glyph MakeGlyph(int width, int height, int seed) {
    Glyph glyph;
    glyph.advance = width + 1;
    glyph.left = -1;
    glyph.top = height - 2;
    glyph.width = width;
    glyph.height = height;
    for (int i = 0; i < width * height; ++i)
        glyph.ink.push_back(static_cast<std::uint8_t>((i * 7 + seed) % 3 == 0));
    return glyph;
}

bool Same(const Glyph& a, const Glyph& b) {
    return a.advance == b.advance && a.left == b.left && a.top == b.top && a.width == b.width &&
           a.height == b.height && a.ink == b.ink;
}

TEST_F(GlyphStoreTest, GlyphsComeBackPixelForPixelInTheNextRun) {
    const Glyph glyphs[] = {MakeGlyph(0, 0, 0), MakeGlyph(1, 1, 0), MakeGlyph(5, 3, 1),
                            MakeGlyph(9, 13, 2)};
    for (int i = 0; i < 4; ++i)
        StoreGlyph("face A 13", static_cast<unsigned char>('a' + i), glyphs[i]);
    StoreGlyph("face B 16", 'a', glyphs[3]);
    SaveStoredGlyphs();

    ReloadStoredGlyphs(); // as a new process
    for (int i = 0; i < 4; ++i) {
        const Glyph* stored = StoredGlyph("face A 13", static_cast<unsigned char>('a' + i));
        ASSERT_NE(stored, nullptr) << i;
        EXPECT_TRUE(Same(*stored, glyphs[i])) << i;
    }
    EXPECT_EQ(StoredGlyph("face A 14", 'a'), nullptr) << "another size is another face";
    EXPECT_EQ(StoredGlyph("face A 13", 'z'), nullptr);
    EXPECT_EQ(GlyphsFromFile(), 4);
}

TEST_F(GlyphStoreTest, AFileThatIsNotOursGivesNoGlyphs) {
    StoreGlyph("face", 'a', MakeGlyph(3, 3, 0));
    SaveStoredGlyphs();
    const std::string file = (root_ / "cache/zodikon/glyphs").string();
    std::string good;
    {
        std::ifstream in(file);
        good.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    for (const std::string& text :
         {std::string(), good.substr(0, good.size() - 1), good.substr(0, good.size() - 3) + "\n",
          std::string("zodikon glyphs 1\nG 97 4 -1 1 3 3 fff\n"), good + "G 98 1 1 1 2000 2000 0\n",
          good + "G 98 1 1 1 2 2 x\n"}) {
        std::ofstream(file, std::ios::trunc) << text;
        ReloadStoredGlyphs();
        EXPECT_EQ(StoredGlyph("face", 'a'), nullptr) << text;
    }
}

} // namespace
