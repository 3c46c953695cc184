/*
 * Saves and loads the global BirthRecord through real files and compares it byte for byte with
 * what is on disk and with the entry listed for it in SettingsFile. CurrentRecordFile steers every
 * save here: empty, the save makes a new file and a new entry; set by an earlier save or load, it
 * makes the next save rewrite that file. FullBirthYear travels beside the record and reaches the
 * file as four extra bytes. These globals outlive a test, so a test that wants a new person must
 * empty CurrentRecordFile first. The FilesKey tests at the end need none of this state and check
 * the key encoding alone.
 */
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "records/birth_record.h"
#include "temp_home.h"

namespace {

// The default is "", so an empty result stands for a key that is not listed. The key must be in
// its encoded form; ordinary names such as "Mary Smith" can be passed directly because they encode
// to themselves.
std::string FilesEntry(const char* key) {
    char value[144];
    GetPrivateProfileString(FilesSection, key, "", value, sizeof value, SettingsFile);
    return value;
}

// Takes the raw bytes, NULs included, so a comparison also covers what lies behind the end of each
// text.
std::string RecordBytes() {
    return std::string(reinterpret_cast<const char*>(&BirthRecord), BirthRecordSize);
}

} // namespace

class RecordFileTest : public TempHomeTest {
  protected:
    void SetUp() override {
        TempHomeTest::SetUp();
        ClearBirthRecord();
        // Without this, the first save of a test could rewrite the file of the test before it
        // instead of making a new one.
        CurrentRecordFile[0] = '\0';
    }
    // Leaves CurrentRecordFile and FullBirthYear alone. strcpy stops at the NUL, so older bytes
    // behind a shorter text stay in the record; the name must fit its field.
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
    // Must stop the test on an empty path: size() - 4 would wrap around below and substr would
    // throw.
    ASSERT_FALSE(file.empty());
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(file.rfind(home_ + "/ntl", 0), 0u) << file;
    EXPECT_EQ(file.substr(file.size() - 4), ".ntl");
    EXPECT_EQ(read(file), saved);
    EXPECT_EQ(std::string(CurrentRecordFile), file) << "the record is now that file's";

    // Static because the lambda captures nothing and could not reach ordinary locals.
    static int markerX, markerY;
    MoveMarkerHook = [](int x, int y) {
        markerX = x;
        markerY = y;
    };
    // Blanks the record so that the bytes compared below can only have come from the file.
    ClearBirthRecord();
    EXPECT_TRUE(LoadBirthFile(file.c_str()));
    // The hook is global; left set, it would still be called by loads in later tests.
    MoveMarkerHook = nullptr;
    EXPECT_EQ(RecordBytes(), saved);
    EXPECT_EQ(std::string(CurrentRecordFile), file);
    EXPECT_EQ(markerX, 120);
    EXPECT_EQ(markerY, -3);
}

// A person saved again (a second "Display your horoscope" from the same
// window) is still one person: one file, one entry.
TEST_F(RecordFileTest, SavingANewRecordTwiceKeepsOneFileAndOneEntry) {
    fill("Ann");
    SaveBirthRecord();
    const std::string first = FilesEntry("Ann");
    // A changed time makes the two saves differ, so the comparison with the file fails if the
    // second save wrote nothing.
    std::strcpy(BirthRecord.birthTime, "23:45");
    SaveBirthRecord();
    EXPECT_EQ(FilesEntry("Ann"), first);
    EXPECT_EQ(read(first), RecordBytes());
    EXPECT_EQ(FilesEntry("Ann (2)"), "");
    // Compares the whole folder, so a leftover temporary file fails here too. The substr cuts the
    // home path and its slash.
    EXPECT_EQ(files(), (std::vector<std::string>{first.substr(home_.size() + 1), "qv.ini"}));
}

// A new person named like a saved one (without regard to case) is listed with
// the first free number after the name; everybody saved stays listed and
// leads to their own file.
TEST_F(RecordFileTest, ANewPersonOfASavedNameIsListedWithANumber) {
    struct Save {
        const char* name;
        const char* key;
    };
    std::vector<std::string> paths;
    // The third name differs from the first only in case: it keeps its own spelling but gets
    // number 3. "Mary" is merely the beginning of a listed name and needs no number. The last name
    // equals a key already given to somebody else, so the number is added after the whole of it.
    for (Save save : {Save{"Mary Smith", "Mary Smith"}, Save{"Mary Smith", "Mary Smith (2)"},
                      Save{"mary smith", "mary smith (3)"}, Save{"Mary", "Mary"},
                      Save{"Mary Smith (2)", "Mary Smith (2) (2)"}}) {
        ClearBirthRecord();
        CurrentRecordFile[0] = '\0'; // as File New leaves it
        fill(save.name);
        // Marks each record with its index, "00:00" to "04:00", so that the loop below can tell
        // whose file it has loaded. One digit is enough for up to ten cases.
        const char time[] = {'0', static_cast<char>('0' + paths.size()), ':', '0', '0', '\0'};
        std::memcpy(BirthRecord.birthTime, time, sizeof time);
        ASSERT_TRUE(SaveBirthRecord()) << save.key;
        paths.push_back(FilesEntry(save.key));
        EXPECT_EQ(std::string(CurrentRecordFile), paths.back()) << save.key;
    }
    for (std::size_t i = 0; i < paths.size(); ++i) {
        ASSERT_TRUE(LoadBirthFile(paths[i].c_str())) << i;
        const char time[] = {'0', static_cast<char>('0' + i), ':', '0', '0', '\0'};
        EXPECT_STREQ(BirthRecord.birthTime, time) << paths[i];
    }
    EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), paths.size());
}

// The load sets CurrentRecordFile, and the save follows that path, not the name. The entry
// therefore keeps the key "Old Name" although the record now says "New Name".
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
    // Twenty bytes cover only the beginning of the 58: the load still succeeds, and the other 38
    // bytes keep what fill put there.
    write(path("short.ntl"), std::string(20, 'A'));
    EXPECT_TRUE(LoadBirthFile("short.ntl"));
    std::string after = RecordBytes();
    EXPECT_EQ(after.substr(0, 20), std::string(20, 'A'));
    EXPECT_EQ(after.substr(20), before.substr(20));
}

TEST_F(RecordFileTest, AMissingFileChangesNothing) {
    fill("Keep");
    std::string before = RecordBytes();
    // A failed load must keep this path as well as the record, or the next save would go to
    // another file.
    std::strcpy(CurrentRecordFile, "/kept/path.ntl");
    EXPECT_FALSE(LoadBirthFile("default.ntl"));
    EXPECT_EQ(RecordBytes(), before);
    EXPECT_STREQ(CurrentRecordFile, "/kept/path.ntl");
}

TEST_F(RecordFileTest, TextsThatFillTheirFieldsEndInsideThem) {
    // 58 bytes without a single NUL: every text field runs to its end.
    write(path("full.ntl"), std::string(BirthRecordSize, 'Z'));
    // The load has to put a NUL in the last byte of each text field, which is why each length
    // below is one less than the field's size.
    ASSERT_TRUE(LoadBirthFile("full.ntl"));
    EXPECT_EQ(std::strlen(BirthRecord.name), sizeof BirthRecord.name - 1);
    EXPECT_EQ(std::strlen(BirthRecord.birthDate), sizeof BirthRecord.birthDate - 1);
    EXPECT_EQ(std::strlen(BirthRecord.birthTime), sizeof BirthRecord.birthTime - 1);
}

TEST_F(RecordFileTest, AnUncreatableFileWritesNothing) {
    fill("Nobody");
    write(path("plain"), "a file, not a directory");
    // Using a file as a folder fails for every user, root included, which a permission bit would
    // not ensure.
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

// A typed birth date goes into the 58-byte record as MM/DD/YY; a four-digit
// year 2000-2099 is kept beside it (1900-1999 is 1900 + YY), and any other
// text is marked unfit rather than cut into a date that would pass. A date
// MM/DD/YY is shown with its century.
TEST_F(RecordFileTest, TypedBirthDatesTakeTheirForm) {
    // Example: "07/04/2005" is stored as "07/04/05" with 2005 beside it. "07/04/2150" is cut to
    // "07/04/21", but UnfitBirthDate marks it and it is shown without a century. One-digit parts
    // and letters are kept as typed, also without a century.
    struct Case {
        const char* typed;
        const char* birthDate;
        int fullYear;
        const char* shown;
    } cases[] = {
        {"12/25/60", "12/25/60", NoFullBirthYear, "12/25/1960"},
        {"07/04/05", "07/04/05", NoFullBirthYear, "07/04/1905"},
        {"07/04/2005", "07/04/05", 2005, "07/04/2005"},
        {"07/04/1905", "07/04/05", NoFullBirthYear, "07/04/1905"},
        {"07/04/1999", "07/04/99", NoFullBirthYear, "07/04/1999"},
        {"07/04/2000", "07/04/00", 2000, "07/04/2000"},
        {"07-04-2005", "07/04/05", 2005, "07/04/2005"},
        {"07/04/2150", "07/04/21", UnfitBirthDate, "07/04/21"},
        {"07/04/200", "07/04/20", UnfitBirthDate, "07/04/20"},
        {"07/04/20051", "07/04/20", UnfitBirthDate, "07/04/20"},
        {"1/2/3", "1/2/3", NoFullBirthYear, "1/2/3"},
        {"7/4/05", "7/4/05", NoFullBirthYear, "7/4/05"},
        {"ab/cd/05", "ab/cd/05", NoFullBirthYear, "ab/cd/05"},
        {"", "", NoFullBirthYear, ""},
    };
    for (const Case& c : cases) {
        // Nothing is reset between cases, so each call must also replace the year left by the one
        // before: "07/04/1905" follows a 2005.
        TakeBirthDate(c.typed);
        EXPECT_STREQ(BirthRecord.birthDate, c.birthDate) << c.typed;
        EXPECT_EQ(FullBirthYear, c.fullYear) << c.typed;
        char shown[BirthDateTextSize];
        FormatBirthDate(shown);
        EXPECT_STREQ(shown, c.shown) << c.typed;
    }
}

TEST_F(RecordFileTest, AFourDigitYearIsSavedAfterTheRecordAndLoadedBack) {
    fill("Kid");
    TakeBirthDate("07/04/2005");
    const std::string record = RecordBytes();
    SaveBirthRecord();
    const std::string file = FilesEntry("Kid");
    const std::string saved = read(file);
    // 58 bytes of record, two of magic and a 16-bit year: 0x07D5 is 2005.
    ASSERT_EQ(saved.size(), 62u);
    EXPECT_EQ(saved.substr(0, 58), record);
    EXPECT_EQ(saved.substr(58), std::string("ZY\xD5\x07", 4)); // 2005, little-endian

    ClearBirthRecord();
    ASSERT_TRUE(LoadBirthFile(file.c_str()));
    EXPECT_EQ(RecordBytes(), record);
    // The record alone says "05", which would be read as 1905; only the extension brings back
    // 2005.
    EXPECT_EQ(FullBirthYear, 2005);

    // Typed again with two digits, the file is the old 58 bytes once more.
    TakeBirthDate("07/04/05");
    // The rewrite has to shorten the file from 62 bytes to 58. An old extension left behind would
    // still agree with "05" and turn 1905 into 2005 on the next load.
    SaveBirthRecord();
    EXPECT_EQ(read(file), RecordBytes());
}

TEST_F(RecordFileTest, ATwoDigitYearKeepsTheFileAsItWas) {
    fill("Mary Smith");
    // Leaves no NUL in the field, so the check below shows that TakeBirthDate writes its own
    // terminator.
    std::memset(BirthRecord.birthDate, 'x', sizeof BirthRecord.birthDate);
    TakeBirthDate("01/20/90");
    const std::string record = RecordBytes();
    // birthDate starts at offset 31. The explicit length 9 keeps the NUL in the comparison.
    EXPECT_EQ(record.substr(31, 9), std::string("01/20/90\0", 9));
    SaveBirthRecord();
    EXPECT_EQ(read(FilesEntry("Mary Smith")), record);
}

// The full year comes from the file only when the extension is complete, its
// magic and range right, and its last two digits those of birthDate; the 58
// bytes load the same either way.
TEST_F(RecordFileTest, OnlyAnExtensionThatFitsGivesTheFullYear) {
    fill("Kid");
    std::strcpy(BirthRecord.birthDate, "07/04/05");
    const std::string record = RecordBytes();
    // 2105 and 1805 also end in 05, so only the range check can refuse them. 1905 is accepted when
    // read, and bytes after the fourth are ignored.
    struct Case {
        std::string extension;
        int fullYear;
    } cases[] = {
        {std::string("ZY\xD5\x07", 4), 2005},
        {std::string("ZY\x71\x07", 4), 1905},
        {std::string("ZY\xD5\x07", 4) + "more", 2005},
        {"", NoFullBirthYear},                           // a file from before
        {std::string("ZY\xD5", 3), NoFullBirthYear},     // cut short
        {std::string("ZY\xD6\x07", 4), NoFullBirthYear}, // 2006 disagrees with 05
        {std::string("ZX\xD5\x07", 4), NoFullBirthYear}, // another magic
        {std::string("ZY\x39\x08", 4), NoFullBirthYear}, // 2105
        {std::string("ZY\x0D\x07", 4), NoFullBirthYear}, // 1805
        {std::string("ZY\xD5\x87", 4), NoFullBirthYear}, // negative
    };
    for (const Case& c : cases) {
        write(path("kid.ntl"), record + c.extension);
        ClearBirthRecord();
        // Set after the clear, so that only the load can replace it, even when the file has no
        // extension.
        FullBirthYear = 1999; // what an earlier record left
        ASSERT_TRUE(LoadBirthFile("kid.ntl"));
        EXPECT_EQ(RecordBytes(), record) << c.extension.size();
        EXPECT_EQ(FullBirthYear, c.fullYear) << c.extension.size() << " " << c.fullYear;
    }
    // An extension counts only beside a birthDate of the form MM/DD/YY.
    for (const char* date : {"07/04/", "7/4/05", "ab/cd/05", "07/4/05", "07/04/5"}) {
        fill("Kid");
        std::strcpy(BirthRecord.birthDate, date);
        // The extension is a valid one for 2005 each time, so the form of the date alone decides.
        write(path("kid.ntl"), RecordBytes() + std::string("ZY\xD5\x07", 4));
        ClearBirthRecord();
        ASSERT_TRUE(LoadBirthFile("kid.ntl"));
        EXPECT_EQ(FullBirthYear, NoFullBirthYear) << date;
    }
}

TEST_F(RecordFileTest, AnyNameComesBackFromTheFilesSection) {
    const char* names[] = {
        "Mary Smith",    "50% Joe",    "a=b",  "[Bracket]", ";Semi",
        " Leading",      "Trailing  ", "A%41", "x\ty",      "Line\nBreak",
        "Inner [x] ; y", "%",          "  ",   "=",         "%3D",
    };
    for (const char* name : names) {
        ClearBirthRecord();
        // With a path still set, the save would rewrite the previous person's file and list no new
        // name.
        CurrentRecordFile[0] = '\0';
        fill(name);
        SaveBirthRecord();
        char list[1024];
        // A null key asks for all keys, one after another, each ended by a NUL. Entries pile up
        // over the loop, so the list must have room for every name.
        int length =
            GetPrivateProfileString(FilesSection, nullptr, "", list, sizeof list, SettingsFile);
        bool found = false;
        for (const char* key = list; key < list + length; key += std::strlen(key) + 1) {
            char decoded[64];
            DecodeFilesKey(key, decoded, sizeof decoded);
            // Compares exactly, so lost outer spaces or control characters fail. "=" and "%3D"
            // show why a percent sign before two hex digits is itself encoded: otherwise both
            // would get the key "%3D".
            if (std::strcmp(decoded, name) == 0) {
                found = true;
                EXPECT_NE(FilesEntry(key), "") << name;
            }
        }
        EXPECT_TRUE(found) << "\"" << name << "\"";
    }
}

TEST(FilesKey, OrdinaryNamesStayAsTheyAre) {
    // Characters are encoded only where they would be misread: "[" and ";" at the start, spaces at
    // either end, "%" before two hex digits. Hence "50% Joe" stays, while "A%41" becomes "A%2541".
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
    // Room for three characters and the NUL; the rest of the key, its escape included, is dropped.
    char name[4];
    DecodeFilesKey("abcdef%41", name, sizeof name);
    EXPECT_STREQ(name, "abc");
}
