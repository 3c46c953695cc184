#include <string>

#include <win16/win16.h>

#include "temp_home.h"

namespace {

constexpr char Ini[] = "test.ini";

std::string Get(const char* section, const char* key, const char* def = "none") {
    char buffer[256];
    GetPrivateProfileString(section, key, def, buffer, sizeof buffer, Ini);
    return buffer;
}

std::string KeyList(const char* section, int size = 256) {
    char buffer[256] = {};
    int length = GetPrivateProfileString(section, nullptr, "", buffer, size, Ini);
    return std::string(buffer, static_cast<std::size_t>(length));
}

} // namespace

using ProfileTest = TempHomeTest;

TEST_F(ProfileTest, MissingFileOrKeyGivesTheDefault) {
    EXPECT_EQ(Get("Quelvar", "LastFile", "default.ntl"), "default.ntl");
    ASSERT_TRUE(WritePrivateProfileString("Quelvar", "Preference", "Silly", Ini));
    EXPECT_EQ(Get("Quelvar", "LastFile", "default.ntl"), "default.ntl");
    EXPECT_EQ(Get("quelvar", "PREFERENCE"), "Silly"); // names match without case
    EXPECT_EQ(read(path(Ini)), "[Quelvar]\nPreference=Silly\n");
}

TEST_F(ProfileTest, ReplacesAddsAndRemovesKeepingOtherLines) {
    write(
        path(Ini),
        "; kept\r\n[Files]\r\nAnn=/a.ntl\r\nBob = /b.ntl \r\n\r\n[Quelvar]\r\nLastFile=/b.ntl\r\n");
    EXPECT_EQ(Get("Files", "Bob"), "/b.ntl");
    ASSERT_TRUE(WritePrivateProfileString("Files", "ann", "/a2.ntl", Ini));
    ASSERT_TRUE(WritePrivateProfileString("Files", "Cy", "/c.ntl", Ini));
    ASSERT_TRUE(WritePrivateProfileString("Files", "Bob", nullptr, Ini));
    EXPECT_EQ(read(path(Ini)),
              "; kept\n[Files]\nann=/a2.ntl\nCy=/c.ntl\n\n[Quelvar]\nLastFile=/b.ntl\n");
    ASSERT_TRUE(WritePrivateProfileString("Files", nullptr, nullptr, Ini));
    EXPECT_EQ(read(path(Ini)), "; kept\n[Quelvar]\nLastFile=/b.ntl\n");
}

TEST_F(ProfileTest, ListsAllKeysOfASection) {
    for (const char* name : {"Ann", "Bob", "Cy"})
        WritePrivateProfileString("Files", name, "x", Ini);
    EXPECT_EQ(KeyList("Files"), std::string("Ann\0Bob\0Cy\0", 11));
    EXPECT_EQ(KeyList("Nothing"), "");
    // Cut short, the list is still doubly terminated and reported as size - 2.
    char small[7];
    EXPECT_EQ(GetPrivateProfileString("Files", nullptr, "", small, sizeof small, Ini), 5);
    EXPECT_EQ(std::string(small, 7), std::string("Ann\0B\0\0", 7));
}

TEST_F(ProfileTest, CopiesNoMoreThanTheBufferHolds) {
    WritePrivateProfileString("S", "k", "abcdefgh", Ini);
    char buffer[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(GetPrivateProfileString("S", "k", "", buffer, sizeof buffer, Ini), 3);
    EXPECT_STREQ(buffer, "abc");
}

TEST_F(ProfileTest, RefusesWhatTheFileCannotHold) {
    EXPECT_FALSE(WritePrivateProfileString("S", "a=b", "v", Ini));
    EXPECT_FALSE(WritePrivateProfileString("S", "[x", "v", Ini));
    EXPECT_FALSE(WritePrivateProfileString("S", "  ;x", "v", Ini));
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "line\n[Quelvar]", Ini));
    EXPECT_FALSE(WritePrivateProfileString("S]", "k", "v", Ini));
    EXPECT_FALSE(std::filesystem::exists(path(Ini)));
}

// Writing one key leaves every other value as it read before, and what is
// written reads back: a line ended by several carriage returns, and names
// given with blanks around them, as the file keeps them without.
TEST_F(ProfileTest, AWriteChangesNoOtherValueAndReadsBack) {
    write(path(Ini), "[Files]\r\nAnn=/a.ntl\r\r\nBob=/b.ntl\r\r\r\n");
    ASSERT_TRUE(WritePrivateProfileString("Files", "Cy", "/c.ntl", Ini));
    EXPECT_EQ(Get("Files", "Ann"), "/a.ntl");
    EXPECT_EQ(Get("Files", "Bob"), "/b.ntl");
    ASSERT_TRUE(WritePrivateProfileString("Notes ", " Key ", "v", Ini));
    EXPECT_EQ(Get("Notes ", " Key "), "v");
    EXPECT_EQ(Get("Notes", "Key"), "v");
}

TEST_F(ProfileTest, RewritesTheFileWhole) {
    // The rewrite goes through a file beside it that is renamed over the old
    // one: no half-written file, and nothing left behind.
    write(path(Ini), "[S]\nk=old\n");
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "new", Ini));
    EXPECT_EQ(files(), std::vector<std::string>{Ini});
    // A directory in the way of the rename: the write fails, the file stays.
    std::filesystem::create_directory(path("blocked.ini"));
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", "blocked.ini"));
    EXPECT_EQ(read(path(Ini)), "[S]\nk=new\n");
}

// What was read stays in memory only while the file is the one read: a file
// changed or replaced by another program, even to the same size, or removed,
// is read again.
TEST_F(ProfileTest, AFileChangedBehindTheReadersBackIsReadAgain) {
    write(path(Ini), "[Files]\nAnn=/a.ntl\n");
    EXPECT_EQ(Get("Files", "Ann"), "/a.ntl");
    write(path(Ini), "[Files]\nAnn=/b.ntl\n"); // the same size, rewritten in place
    EXPECT_EQ(Get("Files", "Ann"), "/b.ntl");
    write(path("other.ini"), "[Files]\nAnn=/c.ntl\n");
    std::filesystem::rename(path("other.ini"), path(Ini)); // replaced by another file
    EXPECT_EQ(Get("Files", "Ann"), "/c.ntl");
    EXPECT_EQ(KeyList("Files"), std::string("Ann\0", 4));
    std::filesystem::remove(path(Ini));
    EXPECT_EQ(Get("Files", "Ann"), "none");
    EXPECT_EQ(KeyList("Files"), "");
    ASSERT_TRUE(WritePrivateProfileString("Files", "Bob", "/d.ntl", Ini));
    EXPECT_EQ(Get("Files", "Bob"), "/d.ntl");
}
