// fontconfig's answers kept between runs: read back as a new process reads
// them, and given up when anything that could change them has changed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "gdi/cache_sum.h"
#include "gdi/font.h"
#include "gdi/font_matches.h"
#include "gdi/glyph_store.h"

namespace {

namespace fs = std::filesystem;
using win16::gdi::FaceMatch;
using win16::gdi::KnownMatch;
using win16::gdi::MatchesFromFile;
using win16::gdi::ReloadKnownMatches;
using win16::gdi::RememberMatch;

std::string ReadText(const std::string& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A file's lines before its sum line.
std::string Body(const std::string& text) {
    const std::size_t last = text.rfind("\nsum ");
    return last == std::string::npos ? text : text.substr(0, last + 1);
}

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
    for (const char* text : {"", "zodikon font matches 2\n", "garbage\n--\nArial\tx\n",
                             "zodikon font matches 2\n--\nArial/bold\t/x\tnot a number\n"}) {
        std::ofstream(CacheFile(), std::ios::trunc) << text;
        ReloadKnownMatches();
        EXPECT_FALSE(KnownMatch("Arial/bold")) << text;
    }
    RememberMatch("Arial/bold", Match());
    ReloadKnownMatches();
    EXPECT_TRUE(KnownMatch("Arial/bold")) << "written anew";
}

// Answers that are not as the program keeps them: one naming a file that
// was not there, given the right sum; one whose bytes changed on the disk.
TEST_F(FontMatchesTest, AnswersThatAreNotAsKeptAreNotGiven) {
    RememberMatch("Arial/bold", Match());
    const std::string good = ReadText(CacheFile());
    const std::string body = Body(good);
    const std::string stamp = win16::gdi::FileStamp(face_);
    ASSERT_NE(body.find(face_ + "\t"), std::string::npos);
    ASSERT_NE(body.find(stamp), std::string::npos);
    std::string missing = body;
    missing.replace(missing.find(stamp), stamp.size(), "-");
    missing.replace(missing.find(face_ + "\t"), face_.size(), (root_ / "Gone.ttf").string());
    std::string changed = good;
    changed.replace(changed.find("\t200\t"), 5, "\t100\t");
    struct Case {
        const char* what;
        std::string text;
        bool given;
    } cases[] = {
        {"as written", good, true},
        {"a missing file, summed", missing + win16::gdi::SumLine(missing), false},
        {"a weight changed on the disk", changed, false},
    };
    for (const Case& c : cases) {
        std::ofstream(CacheFile(), std::ios::trunc) << c.text;
        ReloadKnownMatches();
        EXPECT_EQ(KnownMatch("Arial/bold").has_value(), c.given) << c.what;
    }
}

// A kept answer whose file is no face (replaced in place with its time and
// size, or a cache file made to say so): the font is fontconfig's again, and
// the answer is not kept for the next run.
TEST_F(FontMatchesTest, AKeptAnswerThatIsNoFaceFallsBackToFontconfig) {
    RememberMatch("Liberation Sans/regular/roman/any", {face_, 0, "Liberation Sans", 80, 1});
    ReloadKnownMatches(); // as a new process
    LOGFONT logical{};
    logical.lfHeight = -23; // a size no other test realises
    logical.lfWeight = FW_NORMAL;
    logical.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    std::strcpy(logical.lfFaceName, "Liberation Sans");
    const HFONT font = CreateFontIndirect(&logical);
    win16::gdi::FontFace& face = win16::gdi::RealiseFont(font);
    EXPECT_STREQ(face.faceName, "Liberation Sans");
    EXPECT_FALSE(face.glyph('H').ink.empty()) << "rendered from a real face";
    EXPECT_EQ(ReadText(CacheFile()).find(face_), std::string::npos);
    DeleteObject(font);
    win16::gdi::ReloadStoredGlyphs(); // its glyphs are not for the folder of the next test
}

// A cache folder that is another user's, a link of another's, or one that
// everyone may write: nothing is read from it and nothing written to it.
// One's own link is followed.
TEST_F(FontMatchesTest, ACacheFolderOfAnotherUserIsNotUsed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "making files of another user takes root";
    const uid_t other = 65534;
    const fs::path cache = root_ / "cache/zodikon";
    const fs::path elsewhere = root_ / "elsewhere";
    struct Case {
        const char* what;
        bool folderOthers, linkOthers, everyoneWrites, used;
    } cases[] = {
        {"one's own link to one's own folder", false, false, false, true},
        {"a link of another's", false, true, false, false},
        {"a folder of another's", true, false, false, false},
        {"one's own folder that everyone may write", false, false, true, false},
    };
    for (const Case& c : cases) {
        fs::remove_all(root_ / "cache");
        fs::remove_all(elsewhere);
        fs::create_directories(elsewhere);
        fs::create_directories(cache.parent_path());
        fs::create_symlink(elsewhere, cache);
        win16::gdi::ReloadStoredGlyphs();
        win16::gdi::StoreGlyph("face", 'a', win16::gdi::Glyph{5, 0, 1, 1, 1, {1}});
        win16::gdi::SaveStoredGlyphs();
        ASSERT_TRUE(fs::exists(elsewhere / "glyphs")) << c.what;
        const int owned = c.folderOthers ? ::chown(elsewhere.c_str(), other, other)
                          : c.linkOthers ? ::lchown(cache.c_str(), other, other)
                                         : 0;
        ASSERT_EQ(owned, 0) << c.what;
        if (c.everyoneWrites)
            fs::permissions(elsewhere, fs::perms::others_write, fs::perm_options::add);
        win16::gdi::ReloadStoredGlyphs(); // as a new process
        EXPECT_EQ(win16::gdi::StoredGlyph("face", 'a') != nullptr, c.used) << c.what;
        fs::remove(elsewhere / "glyphs");
        win16::gdi::StoreGlyph("face", 'b', win16::gdi::Glyph{5, 0, 1, 1, 1, {1}});
        win16::gdi::SaveStoredGlyphs();
        EXPECT_EQ(fs::exists(elsewhere / "glyphs"), c.used) << c.what;
    }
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

// Two programs ending at once write the file together: each writes a whole
// file beside it and renames it over the old, so that a start meanwhile
// reads one of them whole, never a mixture or a part.
TEST_F(GlyphStoreTest, WritersAtOnceLeaveAWholeFileForEachReader) {
    const std::string file = (root_ / "cache/zodikon/glyphs").string();
    std::vector<pid_t> writers;
    for (int w = 0; w < 2; ++w) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int round = 0; round < 200; ++round) {
                ReloadStoredGlyphs();
                StoreGlyph("face " + std::to_string(w), static_cast<unsigned char>(round),
                           MakeGlyph(9, 13, round));
                SaveStoredGlyphs();
            }
            ::_exit(0);
        }
        writers.push_back(pid);
    }
    int reads = 0, whole = 0;
    for (bool running = true; running;) {
        running = false;
        for (const pid_t pid : writers)
            running |= ::waitpid(pid, nullptr, WNOHANG) == 0;
        const std::string text = ReadText(file);
        if (text.empty())
            continue; // none written yet
        ++reads;
        whole += win16::gdi::CheckedBody(text).has_value();
    }
    EXPECT_GT(reads, 0);
    EXPECT_EQ(whole, reads);
    // The last to rename wins: what the other added after the last's read is
    // rendered again in the next run.
    ReloadStoredGlyphs();
    EXPECT_TRUE(StoredGlyph("face 0", 199) || StoredGlyph("face 1", 199));
}

// Files that are not as the program writes them, with a right sum (a
// faulty writer's, or a made one) and without (bytes changed on the disk).
TEST_F(GlyphStoreTest, AFileThatIsNotOursGivesNoGlyphs) {
    StoreGlyph("face", 'a', MakeGlyph(3, 3, 0));
    SaveStoredGlyphs();
    const std::string file = (root_ / "cache/zodikon/glyphs").string();
    const std::string good = ReadText(file);
    const std::string body = Body(good);
    ASSERT_NE(body, good);
    auto summed = [](const std::string& text) { return text + win16::gdi::SumLine(text); };
    std::string flipped = good;
    flipped[body.size() - 2] ^= 1; // one bit of the ink
    const std::string hundred = "G 98 1 1 1 100 100 " + std::string(2500, 'f') + "\n";
    for (const std::string& text :
         {std::string(), good.substr(0, good.size() - 1), good.substr(0, good.size() - 3) + "\n",
          body, flipped, summed("zodikon glyphs 1\n" + body.substr(body.find('\n') + 1)),
          summed(body.substr(0, body.size() - 1)), summed(body.substr(0, body.size() - 3) + "\n"),
          summed("zodikon glyphs 2\nG 97 4 -1 1 3 3 fff\n"),
          summed(body + "G 98 1 1 1 2000 2000 0\n"), summed(body + "G 98 1 1 1 2 2 x\n"),
          summed(body + "G 98 -3 1 1 1 1 8\n"), summed(body + hundred)}) {
        std::ofstream(file, std::ios::trunc) << text;
        ReloadStoredGlyphs();
        EXPECT_EQ(StoredGlyph("face", 'a'), nullptr) << text;
    }
    std::ofstream(file, std::ios::trunc) << summed(body + "F face\nG 98 1 1 1 1 1 8\n");
    ReloadStoredGlyphs();
    EXPECT_NE(StoredGlyph("face", 'b'), nullptr) << "a glyph added with its sum is read";
}

} // namespace
