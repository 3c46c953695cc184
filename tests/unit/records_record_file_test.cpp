#include <cstring>
#include <string>

#include "records/birth_record.h"
#include "temp_home.h"

namespace {

std::string FilesEntry(const char* key) {
    char value[144];
    GetPrivateProfileString(FilesSection, key, "", value, sizeof value, SettingsFile);
    return value;
}

std::string RecordBytes() {
    return std::string(reinterpret_cast<const char*>(&BirthRecord), BirthRecordSize);
}

} // namespace

class RecordFileTest : public TempHomeTest {
  protected:
    void SetUp() override {
        TempHomeTest::SetUp();
        ClearBirthRecord();
        CurrentRecordFile[0] = '\0';
    }
    void fill(const char* name) {
        std::strcpy(BirthRecord.name, name);
        std::strcpy(BirthRecord.birthDate, "01/20/90");
        std::strcpy(BirthRecord.birthTime, "12:30");
        BirthRecord.mapX = 120;
        BirthRecord.mapY = -3;
        BirthRecord.mapFractionX = 0.25f;
        BirthRecord.mapFractionY = 0.75f;
    }
};

TEST_F(RecordFileTest, SavesANewRecordUnderItsNameAndLoadsItBack) {
    fill("Mary Smith");
    std::string saved = RecordBytes();
    SaveBirthRecord();
    std::string file = FilesEntry("Mary Smith");
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.rfind(home_ + "/ntl", 0), 0u) << file;
    EXPECT_EQ(file.substr(file.size() - 4), ".ntl");
    EXPECT_EQ(read(file), saved);
    EXPECT_EQ(CurrentRecordFile[0], '\0');

    static int markerX, markerY;
    MoveMarkerHook = [](int x, int y) {
        markerX = x;
        markerY = y;
    };
    ClearBirthRecord();
    EXPECT_TRUE(LoadBirthFile(file.c_str()));
    MoveMarkerHook = nullptr;
    EXPECT_EQ(RecordBytes(), saved);
    EXPECT_EQ(std::string(CurrentRecordFile), file);
    EXPECT_EQ(markerX, 120);
    EXPECT_EQ(markerY, -3);
}

TEST_F(RecordFileTest, SavingANewRecordTwiceMakesTwoFilesAndListsTheSecond) {
    fill("Ann");
    SaveBirthRecord();
    std::string first = FilesEntry("Ann");
    SaveBirthRecord();
    std::string second = FilesEntry("Ann");
    EXPECT_NE(first, second);
    EXPECT_TRUE(std::filesystem::exists(first));
    EXPECT_TRUE(std::filesystem::exists(second));
}

TEST_F(RecordFileTest, SavingALoadedRecordRewritesItsFileOnly) {
    fill("Old Name");
    SaveBirthRecord();
    std::string file = FilesEntry("Old Name");
    ASSERT_TRUE(LoadBirthFile(file.c_str()));
    std::strcpy(BirthRecord.name, "New Name");
    SaveBirthRecord();
    EXPECT_EQ(read(file), RecordBytes());
    EXPECT_EQ(FilesEntry("Old Name"), file);
    EXPECT_EQ(FilesEntry("New Name"), "");
}

TEST_F(RecordFileTest, AShortFileLeavesTheRestOfTheRecord) {
    fill("Somebody");
    std::string before = RecordBytes();
    write(path("short.ntl"), std::string(20, 'A'));
    EXPECT_TRUE(LoadBirthFile("short.ntl"));
    std::string after = RecordBytes();
    EXPECT_EQ(after.substr(0, 20), std::string(20, 'A'));
    EXPECT_EQ(after.substr(20), before.substr(20));
}

TEST_F(RecordFileTest, AMissingFileChangesNothing) {
    fill("Keep");
    std::string before = RecordBytes();
    std::strcpy(CurrentRecordFile, "/kept/path.ntl");
    EXPECT_FALSE(LoadBirthFile("default.ntl"));
    EXPECT_EQ(RecordBytes(), before);
    EXPECT_STREQ(CurrentRecordFile, "/kept/path.ntl");
}

TEST_F(RecordFileTest, TextsThatFillTheirFieldsEndInsideThem) {
    // 58 bytes without a single NUL: every text field runs to its end.
    write(path("full.ntl"), std::string(BirthRecordSize, 'Z'));
    ASSERT_TRUE(LoadBirthFile("full.ntl"));
    EXPECT_EQ(std::strlen(BirthRecord.name), sizeof BirthRecord.name - 1);
    EXPECT_EQ(std::strlen(BirthRecord.birthDate), sizeof BirthRecord.birthDate - 1);
    EXPECT_EQ(std::strlen(BirthRecord.birthTime), sizeof BirthRecord.birthTime - 1);
}

TEST_F(RecordFileTest, AnUncreatableFileWritesNothing) {
    fill("Nobody");
    write(path("plain"), "a file, not a directory");
    std::strcpy(CurrentRecordFile, path("plain/x.ntl").c_str());
    SaveBirthRecord();
    EXPECT_EQ(files(), std::vector<std::string>{"plain"});
    // A new record whose data directory cannot be made: no file, no entry.
    CurrentRecordFile[0] = '\0';
    ::setenv("ZODIKON_HOME", path("plain/home").c_str(), 1);
    SaveBirthRecord();
    ::setenv("ZODIKON_HOME", home_.c_str(), 1);
    EXPECT_EQ(files(), std::vector<std::string>{"plain"});
}

TEST_F(RecordFileTest, AnyNameComesBackFromTheFilesSection) {
    const char* names[] = {
        "Mary Smith",    "50% Joe",    "a=b",  "[Bracket]", ";Semi",
        " Leading",      "Trailing  ", "A%41", "x\ty",      "Line\nBreak",
        "Inner [x] ; y", "%",          "  ",   "=",         "%3D",
    };
    for (const char* name : names) {
        ClearBirthRecord();
        CurrentRecordFile[0] = '\0';
        fill(name);
        SaveBirthRecord();
        char list[1024];
        int length =
            GetPrivateProfileString(FilesSection, nullptr, "", list, sizeof list, SettingsFile);
        bool found = false;
        for (const char* key = list; key < list + length; key += std::strlen(key) + 1) {
            char decoded[64];
            DecodeFilesKey(key, decoded, sizeof decoded);
            if (std::strcmp(decoded, name) == 0) {
                found = true;
                EXPECT_NE(FilesEntry(key), "") << name;
            }
        }
        EXPECT_TRUE(found) << "\"" << name << "\"";
    }
}

TEST(FilesKey, OrdinaryNamesStayAsTheyAre) {
    struct Case {
        const char* name;
        const char* key;
    } cases[] = {
        {"Mary Smith", "Mary Smith"},
        {"50% Joe", "50% Joe"},
        {"O'Neil [Jr]", "O'Neil [Jr]"},
        {"a=b", "a%3Db"},
        {"[x", "%5Bx"},
        {";x", "%3Bx"},
        {" x ", "%20x%20"},
        {"A%41", "A%2541"},
        {"a\nb", "a%0Ab"},
    };
    for (const Case& c : cases) {
        char key[FilesKeySize];
        EncodeFilesKey(c.name, key);
        EXPECT_STREQ(key, c.key) << c.name;
        char name[64];
        DecodeFilesKey(key, name, sizeof name);
        EXPECT_STREQ(name, c.name);
    }
}

TEST(FilesKey, DecodingStaysInItsBuffer) {
    char name[4];
    DecodeFilesKey("abcdef%41", name, sizeof name);
    EXPECT_STREQ(name, "abc");
}
