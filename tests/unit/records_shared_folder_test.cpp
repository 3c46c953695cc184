// Saving where other users may leave files: a record that the search for a
// bare name finds outside the program's folders is written into the data
// folder unless it is the user's own ordinary file; a relative home becomes
// absolute at the start, so that the paths stored in "Files" mean the same
// files from any folder; a link that another user left in a shared folder
// is not written through, and the message says so.
#include <cstring>
#include <string>
#include <unistd.h>

#include <win16/environment.h>

#include "child_process.h"
#include "records/birth_record.h"
#include "records/save_problem.h"
#include "temp_home.h"

namespace {

void Fill(const char* name) {
    ClearBirthRecord();
    std::strncpy(BirthRecord.name, name, sizeof BirthRecord.name - 1);
    std::strcpy(BirthRecord.birthDate, "01/20/90");
    std::strcpy(BirthRecord.birthTime, "12:30");
}

std::string RecordBytes() {
    return std::string(reinterpret_cast<const char*>(&BirthRecord), BirthRecordSize);
}

std::string FilesEntry(const char* key) {
    char value[256];
    GetPrivateProfileString(FilesSection, key, "", value, sizeof value, SettingsFile);
    return value;
}

// Runs in the folder, and returns to where it was.
class InFolder {
  public:
    explicit InFolder(const std::string& folder) {
        if (::getcwd(old_, sizeof old_) == nullptr)
            old_[0] = '\0';
        ok_ = ::chdir(folder.c_str()) == 0;
    }
    ~InFolder() {
        if (old_[0] != '\0' && ::chdir(old_) != 0)
            ADD_FAILURE() << "cannot go back to " << old_;
    }
    bool ok() const { return ok_; }

  private:
    char old_[4096];
    bool ok_ = false;
};

} // namespace

class SharedFolderTest : public TempHomeTest {
  protected:
    void SetUp() override {
        TempHomeTest::SetUp();
        ClearBirthRecord();
        CurrentRecordFile[0] = '\0';
        std::filesystem::create_directory(path("work"));
        std::filesystem::create_directory(path("data"));
    }
};

// The program started in a folder with a "default.ntl" in it: it is loaded as
// found, and saved back to it only when it is the user's own ordinary file.
TEST_F(SharedFolderTest, ARecordFoundOutsideTheProgramsFoldersIsSavedIntoTheDataFolder) {
    struct Case {
        const char* name;
        bool link;         // a link to the victim's file instead of a file
        bool othersFile;   // the file belongs to another user
        bool writtenThere; // the save goes to the file that was found
    } cases[] = {
        {"the user's own file", false, false, true},
        {"another user's file", false, true, false},
        {"a link to another file", true, false, false},
    };
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to give a file to another user";
    for (const Case& c : cases) {
        std::filesystem::remove(path("work/default.ntl"));
        std::filesystem::remove(path("data/default.ntl"));
        Fill("Found Person");
        const std::string found = RecordBytes();
        write(path("victim.txt"), "export PATH=/usr/bin\n");
        if (c.link) {
            ASSERT_EQ(::symlink(path("victim.txt").c_str(), path("work/default.ntl").c_str()), 0);
            write(path("victim.txt"), found);
        } else {
            write(path("work/default.ntl"), found);
        }
        if (c.othersFile) {
            ASSERT_EQ(
                ::chown(path("work/default.ntl").c_str(), child::NobodyUser, child::NobodyGroup),
                0);
        }
        ::setenv("ZODIKON_HOME", path("data").c_str(), 1);
        const InFolder inWork(path("work"));
        ASSERT_TRUE(inWork.ok());
        ClearBirthRecord();
        ASSERT_TRUE(LoadBirthFile("default.ntl")) << c.name;
        EXPECT_STREQ(BirthRecord.name, "Found Person") << c.name;
        std::strcpy(BirthRecord.birthTime, "23:59");
        const std::string edited = RecordBytes();
        EXPECT_TRUE(SaveBirthRecord()) << c.name;
        const std::string foundFile = read(path(c.link ? "victim.txt" : "work/default.ntl"));
        EXPECT_EQ(foundFile, c.writtenThere ? edited : found) << c.name;
        EXPECT_EQ(read(path("data/default.ntl")), c.writtenThere ? "" : edited) << c.name;
    }
}

// Started with ZODIKON_HOME=home from one folder and later from another
// folder with the same home: the person saved first is found, and deleted,
// from the second.
TEST_F(SharedFolderTest, ARelativeHomeStoresAbsolutePaths) {
    std::string stored;
    {
        const InFolder inWork(path("work"));
        ASSERT_TRUE(inWork.ok());
        ::setenv("ZODIKON_HOME", "home", 1);
        win16::environment::ExitOnUnusableSettings("test");
        EXPECT_EQ(std::string(std::getenv("ZODIKON_HOME")), path("work/home"));
        std::filesystem::create_directory(path("work/home"));
        Fill("Relative Home");
        ASSERT_TRUE(SaveBirthRecord());
        stored = FilesEntry("Relative Home");
    }
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.front(), '/') << stored;
    const InFolder inData(path("data"));
    ::setenv("ZODIKON_HOME", "../work/home", 1);
    win16::environment::ExitOnUnusableSettings("test");
    EXPECT_EQ(FilesEntry("Relative Home"), stored);
    OFSTRUCT info;
    EXPECT_NE(OpenFile(stored.c_str(), &info, OF_EXIST), HFILE_ERROR);
    for (const char* home : {"./home", "/absolute/home"}) {
        ::setenv("ZODIKON_HOME", home, 1);
        win16::environment::AnchorHome();
        EXPECT_EQ(std::getenv("ZODIKON_HOME"),
                  home[0] == '/' ? std::string(home) : path("data/home"));
    }
}

// The record's file is a link that another user left in a shared folder:
// the save is refused and the message says why.
TEST_F(SharedFolderTest, ARefusedLinkIsNamedInTheSaveMessage) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to make another user's link";
    const std::string shared = path("shared");
    std::filesystem::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    write(path("victim.txt"), "export PATH=/usr/bin\n");
    const std::string link = shared + "/mary.ntl";
    ASSERT_EQ(::symlink(path("victim.txt").c_str(), link.c_str()), 0);
    ASSERT_EQ(::lchown(link.c_str(), child::NobodyUser, child::NobodyGroup), 0);
    Fill("Mary Smith");
    std::strcpy(CurrentRecordFile, link.c_str());
    EXPECT_FALSE(SaveBirthRecord());
    EXPECT_EQ(read(path("victim.txt")), "export PATH=/usr/bin\n");
    char text[1024];
    DescribeSaveProblem(text, sizeof text);
    EXPECT_EQ(std::string(text), "Zodikon could not save Mary Smith: " + link +
                                     " is a link that another user made in a shared folder, and "
                                     "Zodikon does not write through it.");
}
