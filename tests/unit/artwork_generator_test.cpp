// The committed pictures are the art tool's output: a change to the drawing code
// that was not followed by a run of the tool shows up here.

#include "all_pictures.h"
#include "glyphs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdlib.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Draws all pictures into a temporary directory and compares each file with the one at the same
// relative path in the source tree, read whole as bytes. A committed file that cannot be opened
// reads as empty, so it differs from any picture with content.
std::vector<char> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ArtworkGenerator, RedrawsTheCommittedPicturesByteForByte) {
    const char* root = std::getenv("ZODIKON_SOURCE_DIR");
    ASSERT_NE(root, nullptr);
    std::string pattern = (fs::temp_directory_path() / "zodikon-art-XXXXXX").string();
    // Replaces the X's in place, so pattern holds the real directory name from here on.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path drawn = pattern;
    fs::create_directories(drawn / "resources/bitmaps");
    fs::create_directories(drawn / "resources/icons");
    try {
        art::WriteAllPictures(drawn.string());
    } catch (const art::MissingFont& missing) {
        // Cleaned up first, because GTEST_SKIP returns from the test.
        fs::remove_all(drawn);
        GTEST_SKIP() << missing.what();
    }
    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(drawn)) {
        if (!entry.is_regular_file())
            continue;
        const fs::path relative = fs::relative(entry.path(), drawn);
        EXPECT_EQ(ReadBytes(entry.path()), ReadBytes(fs::path(root) / relative))
            << relative << " differs from what zodikon-art draws; run it (docs/artwork.md)";
        ++compared;
    }
    fs::remove_all(drawn);
    // Without this, a run that drew nothing would pass.
    EXPECT_GT(compared, 0);
}

} // namespace
