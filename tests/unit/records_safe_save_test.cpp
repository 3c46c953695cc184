// Saving never loses a person: a new record takes a name that no file has,
// a failed save leaves every file as it was and says why in plain words, two
// copies of the program keep each other's entries, and a save killed at any
// moment leaves the old or the new record and a settings file that lists
// everyone saved.
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <set>
#include <string>
#include <sys/mount.h>

#include "child_process.h"
#include "records/birth_record.h"
#include "records/save_problem.h"
#include "temp_home.h"

namespace {

// The key is looked up as it stands, without encoding, so a caller may pass a name only if it is
// its own key, such as "Mary Smith".
std::string FilesEntry(const std::string& key) {
    char value[256];
    GetPrivateProfileString(FilesSection, key.c_str(), "", value, sizeof value, SettingsFile);
    return value;
}

// Returns the keys in their encoded form. The buffer is a megabyte because the kill test can list
// a great many people, and a cut list would look like lost entries.
std::vector<std::string> FilesKeys() {
    std::vector<char> list(1 << 20);
    const int length = GetPrivateProfileString(FilesSection, nullptr, "", list.data(),
                                               static_cast<int>(list.size()), SettingsFile);
    std::vector<std::string> keys;
    // The keys lie one after another, so the step is the key's length plus one for its NUL.
    for (int at = 0; at < length; at += static_cast<int>(std::strlen(list.data() + at)) + 1)
        keys.emplace_back(list.data() + at);
    return keys;
}

// Clears first so that bytes untouched by these copies do not carry over from the previous person;
// the tests compare whole records. A name that fills the field gets no terminator from strncpy and
// depends on the clearing for its last byte.
void Fill(const char* name, const char* date = "01/20/90") {
    ClearBirthRecord();
    std::strncpy(BirthRecord.name, name, sizeof BirthRecord.name - 1);
    std::strcpy(BirthRecord.birthDate, date);
    std::strcpy(BirthRecord.birthTime, "12:30");
    BirthRecord.mapX = 120;
    BirthRecord.mapY = 40;
}

std::string RecordBytes() {
    return std::string(reinterpret_cast<const char*>(&BirthRecord), BirthRecordSize);
}

std::string Problem() {
    char text[1024];
    DescribeSaveProblem(text, sizeof text);
    return text;
}

// The form must hold exactly one unsigned conversion: "ntl%04x.ntl" with 10 gives ntl000a.ntl. The
// finished name has to fit 32 bytes with its NUL.
std::string NameOfNumber(const std::string& folder, const char* form, unsigned number) {
    char name[32];
    std::snprintf(name, sizeof name, form, number);
    return folder + "/" + name;
}

} // namespace

class SafeSaveTest : public TempHomeTest {
  protected:
    void SetUp() override {
        TempHomeTest::SetUp();
        ClearBirthRecord();
        CurrentRecordFile[0] = '\0';
    }
    // The files in the folder whose names a save may leave behind.
    std::vector<std::string> Leftovers(const std::string& folder) const {
        std::vector<std::string> names;
        // Two kinds count: placeholders, which begin with ~ as in ~ntl0001.tmp, and staged files,
        // which carry .saving- in their names.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name[0] == '~' || name.find(".saving-") != std::string::npos)
                names.push_back(name);
        }
        return names;
    }
    // Changing owners takes root's rights. Files made after this call still belong to the test's
    // own user, so prepare the folder before calling it.
    void GiveHomeToNobody() const {
        ASSERT_EQ(::chown(home_.c_str(), child::NobodyUser, child::NobodyGroup), 0);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home_))
            ASSERT_EQ(::lchown(entry.path().c_str(), child::NobodyUser, child::NobodyGroup), 0);
    }
};

// A record's name is derived from a placeholder that reserves its number; a
// file of that name (whose placeholder is gone) belongs to somebody else.
TEST_F(SafeSaveTest, ANewRecordTakesTheFirstNameThatNoFileHas) {
    struct Case {
        std::vector<unsigned> records, placeholders, folders; // numbers after the last taken
        unsigned expected;
    } cases[] = {
        {{}, {}, {}, 1},   {{1}, {}, {}, 2}, {{1, 2, 3, 4, 5}, {}, {}, 6},
        {{2}, {1}, {}, 3}, {{}, {}, {1}, 2},
    };
    for (const Case& c : cases) {
        for (const std::string& name : Leftovers(home_))
            std::filesystem::remove(path(name));
        std::filesystem::remove(path(SettingsFile)); // Mary Smith is somebody new each time
        char probe[144];
        const unsigned last = GetTempFileName(TF_FORCEDRIVE | 'C', "ntl", 0, probe);
        ASSERT_NE(last, 0u);
        std::filesystem::remove(probe);
        auto number = [&](unsigned after) { return (last + after - 1) % 0xFFFF + 1; };
        for (unsigned k : c.records)
            write(NameOfNumber(home_, "ntl%04x.ntl", number(k)), "somebody else");
        for (unsigned k : c.folders)
            std::filesystem::create_directory(NameOfNumber(home_, "ntl%04x.ntl", number(k)));
        for (unsigned k : c.placeholders)
            write(NameOfNumber(home_, "~ntl%04x.tmp", number(k)), "");

        Fill("Mary Smith");
        CurrentRecordFile[0] = '\0';
        ASSERT_TRUE(SaveBirthRecord());
        const std::string expected = NameOfNumber(home_, "ntl%04x.ntl", number(c.expected));
        EXPECT_EQ(FilesEntry("Mary Smith"), expected);
        EXPECT_EQ(read(expected), RecordBytes());
        for (unsigned k : c.records)
            EXPECT_EQ(read(NameOfNumber(home_, "ntl%04x.ntl", number(k))), "somebody else");
        // Only the placeholders that were there before stay.
        EXPECT_EQ(Leftovers(home_).size(), c.placeholders.size());
    }
}

// Every placeholder but one is there, and the name of that one's number is
// taken: each number is tried once, and the save says at once that the
// folder has no free name, leaving the other person's file alone.
TEST_F(SafeSaveTest, AFolderWithoutAFreeNameSaysSoAtOnce) {
    constexpr unsigned Free = 0x1234;
    for (unsigned n = 1; n <= 0xFFFF; ++n)
        if (n != Free) {
            const int fd = ::open(NameOfNumber(home_, "~ntl%04x.tmp", n).c_str(),
                                  O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            ASSERT_GE(fd, 0) << n;
            ::close(fd);
        }
    const std::string taken = NameOfNumber(home_, "ntl%04x.ntl", Free);
    write(taken, "somebody else");
    Fill("Mary Smith");
    EXPECT_FALSE(SaveBirthRecord());
    EXPECT_EQ(Problem(),
              "Zodikon could not save Mary Smith: the folder " + home_ + " has no free file name.");
    EXPECT_EQ(read(taken), "somebody else");
    EXPECT_FALSE(std::filesystem::exists(NameOfNumber(home_, "~ntl%04x.tmp", Free)));
    EXPECT_EQ(FilesEntry("Mary Smith"), "");
}

TEST_F(SafeSaveTest, AFailedSaveSaysWhomAndWhy) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::string message;
    } cases[] = {
        {"missing folder", [&] { std::strcpy(CurrentRecordFile, path("gone/mary.ntl").c_str()); },
         "Zodikon could not save Mary Smith: the folder " + path("gone") + " does not exist."},
        {"record is a folder",
         [&] {
             std::filesystem::create_directory(path("mary.ntl"));
             std::strcpy(CurrentRecordFile, path("mary.ntl").c_str());
         },
         "Zodikon could not save Mary Smith: " + path("mary.ntl") + " is not an ordinary file."},
        // A folder on the way that is a file: the file is named as such.
        {"folder is a file",
         [&] { std::strcpy(CurrentRecordFile, path("plain/mary.ntl").c_str()); },
         "Zodikon could not save Mary Smith: " + path("plain") + " is a file, not a folder."},
        {"folder two down is a file",
         [&] { std::strcpy(CurrentRecordFile, path("plain/inner/mary.ntl").c_str()); },
         "Zodikon could not save Mary Smith: " + path("plain") + " is a file, not a folder."},
        {"settings is a folder", [&] { std::filesystem::create_directory(path(SettingsFile)); },
         ", but could not add the name to the list of saved people: " + path(SettingsFile) +
             " is not an ordinary file."},
    };
    write(path("plain"), "a file, not a folder");
    for (const Case& c : cases) {
        std::filesystem::remove_all(path("mary.ntl"));
        std::filesystem::remove_all(path(SettingsFile));
        Fill("Mary Smith");
        CurrentRecordFile[0] = '\0';
        c.prepare();
        EXPECT_FALSE(SaveBirthRecord()) << c.name;
        const std::string text = Problem();
        EXPECT_NE(text.find(c.message), std::string::npos) << c.name << ": " << text;
    }
    // The record made before the entry failed is named, with its path.
    EXPECT_EQ(Problem().rfind("Zodikon saved Mary Smith in " + home_ + "/ntl", 0), 0u);

    // A new person whose data folder lies below a file.
    for (const char* home : {"plain", "plain/home"}) {
        Fill("Mary Smith");
        CurrentRecordFile[0] = '\0';
        ::setenv("ZODIKON_HOME", path(home).c_str(), 1);
        EXPECT_FALSE(SaveBirthRecord()) << home;
        ::setenv("ZODIKON_HOME", home_.c_str(), 1);
        EXPECT_EQ(Problem(), "Zodikon could not save Mary Smith: " + path("plain") +
                                 " is a file, not a folder.")
            << home;
    }
}

// Root is not held back by permission bits, so the saves run in a child as an ordinary user. That
// user owns the home folder, which leaves the two modes set here as the only obstacles.
TEST_F(SafeSaveTest, AnOrdinaryUserIsToldOfWriteProtection) {
    write(path("mary.ntl"), std::string(BirthRecordSize, 'M'));
    ::chmod(path("mary.ntl").c_str(), 0444);
    std::filesystem::create_directory(path("closed"));
    GiveHomeToNobody();
    ::chmod(path("closed").c_str(), 0555);
    const std::string home = home_;
    // Test failures recorded in a child would not reach this process, so the child collects them
    // as text and an empty report means success.
    const std::string report = child::Run(child::Setup::AsNobody, [home] {
        std::string failed;
        Fill("Mary Smith");
        std::strcpy(CurrentRecordFile, (home + "/mary.ntl").c_str());
        // The message is examined only if the save failed; a save that wrongly succeeds is
        // reported by the left side alone.
        if (SaveBirthRecord() || Problem() != "Zodikon could not save Mary Smith: the file " +
                                                  home + "/mary.ntl is write-protected.")
            failed += "protected file: " + Problem();
        CurrentRecordFile[0] = '\0';
        ::setenv("ZODIKON_HOME", (home + "/closed").c_str(), 1);
        if (SaveBirthRecord() || Problem() != "Zodikon could not save Mary Smith: Zodikon may "
                                              "not create files in the folder " +
                                                  home + "/closed.")
            failed += " closed folder: " + Problem();
        return failed;
    });
    ::chmod(path("closed").c_str(), 0755);
    EXPECT_CHILD_REPORT_EMPTY(report);
    // The user owns the folder and could replace the file by renaming another over it despite its
    // mode, so the old contents show that the protection was respected.
    EXPECT_EQ(read(path("mary.ntl")), std::string(BirthRecordSize, 'M'));
    EXPECT_TRUE(std::filesystem::is_empty(path("closed")));
}

// A full disk and a read-only one, each a small file system of the child's own.
TEST_F(SafeSaveTest, AFullOrReadOnlyDiskKeepsEveryFileAsItWas) {
    const std::string disk = path("disk");
    std::filesystem::create_directory(disk);
    const std::string report = child::Run(child::Setup::OwnMounts, [&]() -> std::string {
        // At 64 KB the disk takes at most sixteen of the 4096-byte blocks written below, so
        // filling it is quick.
        std::string problem = child::MountSmallDisk(disk, "size=64k");
        if (!problem.empty())
            return problem;
        ::setenv("ZODIKON_HOME", disk.c_str(), 1);
        Fill("Mary Smith");
        if (!SaveBirthRecord())
            return "no first save: " + Problem();
        // The first save and these copies must come before the disk is filled; they are what the
        // later checks compare with.
        const std::string mary = FilesEntry("Mary Smith");
        const std::string maryBytes = read(mary);
        const std::string settings = read(disk + "/qv.ini");
        std::strcpy(CurrentRecordFile, mary.c_str());

        const std::string filler = disk + "/filler";
        FILE* out = std::fopen(filler.c_str(), "wb");
        std::string block(4096, 'f');
        // Flushing after each block pushes it out of the stdio buffer, so the loop ends when the
        // disk refuses a block and not later, at fclose.
        while (out != nullptr && std::fwrite(block.data(), 1, block.size(), out) == block.size() &&
               std::fflush(out) == 0) {
        }
        if (out != nullptr)
            std::fclose(out);

        std::string failed;
        // Tries the three kinds of writing in turn: a rewrite, a new record and a plain settings
        // entry. Each must fail, with the given reason for the two saves, and the disk must look
        // as it did before.
        auto check = [&](const char* what, const std::string& reason) {
            // The date differs from the one on disk, so a rewrite that got through would show up
            // in the byte comparison.
            Fill("Mary Smith", "02/02/82");
            std::strcpy(CurrentRecordFile, mary.c_str());
            if (SaveBirthRecord() ||
                Problem() != "Zodikon could not save Mary Smith: " + reason + ".")
                failed += std::string(" ") + what + " rewrite: " + Problem();
            CurrentRecordFile[0] = '\0';
            Fill("Ann New");
            if (SaveBirthRecord() || Problem() != "Zodikon could not save Ann New: " + reason + ".")
                failed += std::string(" ") + what + " new: " + Problem();
            if (WritePrivateProfileString("Quelvar", "Preference", "Silly", SettingsFile))
                failed += std::string(" ") + what + " settings written";
            if (read(mary) != maryBytes || read(disk + "/qv.ini") != settings)
                failed += std::string(" ") + what + " changed a file";
            if (Leftovers(disk).size() != 0 || FilesEntry("Ann New") != "")
                failed += std::string(" ") + what + " left files behind";
            // Counting the names also catches a stray file that Leftovers would not recognise.
            std::vector<std::string> names;
            for (const auto& entry : std::filesystem::directory_iterator(disk))
                names.push_back(entry.path().filename().string());
            if (names.size() != 3) // the record, the settings and the filler
                failed += std::string(" ") + what + " made a file";
        };
        check("full", "the disk that holds " + disk + " is full");
        // The filler is still there, so the disk is now both full and read-only, and the second
        // check expects read-only as the reason.
        if (::mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return failed + " cannot remount read-only";
        check("read-only", "the folder " + disk + " is read-only");
        return failed;
    });
    EXPECT_CHILD_REPORT_EMPTY(report);
}

TEST_F(SafeSaveTest, TwoCopiesAddingPeopleAtOnceKeepEveryone) {
    constexpr int PeopleEach = 150;
    // Builds the work of one copy. The letter keeps the names apart, A0 to A149 and B0 to B149, so
    // 300 different keys must be listed at the end.
    auto addPeople = [](char copy) {
        return [copy] {
            std::string failed;
            for (int i = 0; i < PeopleEach; ++i) {
                const std::string name = copy + std::to_string(i);
                Fill(name.c_str());
                CurrentRecordFile[0] = '\0';
                if (!SaveBirthRecord())
                    failed += " " + name + ": " + Problem();
            }
            return failed;
        };
    };
    // Both children start before either is waited for, so their updates of the one settings file
    // overlap. An update based on an old reading of it would drop the other copy's entries.
    const child::Running first = child::Start(child::Setup::AsIs, addPeople('A'));
    const child::Running second = child::Start(child::Setup::AsIs, addPeople('B'));
    EXPECT_EQ(child::Finish(first), "");
    EXPECT_EQ(child::Finish(second), "");
    const std::vector<std::string> keys = FilesKeys();
    EXPECT_EQ(keys.size(), 2u * PeopleEach);
    std::set<std::string> files;
    for (const std::string& key : keys) {
        const std::string file = FilesEntry(key);
        // The set merges equal paths, so two people given the same file make it smaller than the
        // list of keys.
        files.insert(file);
        // Loading shows that an entry leads to its own person: if two saves had taken the same
        // file, the name inside would not match one of the keys.
        ASSERT_TRUE(LoadBirthFile(file.c_str())) << key;
        EXPECT_EQ(std::string(BirthRecord.name), key);
    }
    EXPECT_EQ(files.size(), keys.size()); // nobody shares a file
}

// A child saves in a loop: one loaded record rewritten with two contents in
// turn, and new people added. It is killed at random moments; afterwards the
// record is whole, and everyone whose save had returned is listed.
TEST_F(SafeSaveTest, ASaveKilledAtAnyMomentLosesNothing) {
    // On a memory disk where this process may mount one (in a mount
    // namespace of its own): a kill tests the same there, and no busy disk
    // slows the hundreds of syncs.
    const bool memoryDisk = ::unshare(CLONE_NEWNS) == 0 &&
                            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                            child::MountSmallDisk(home_, "size=64m").empty();
    constexpr int Kills = 300;
    Fill("Mary Smith", "01/01/81");
    const std::string oldBytes = RecordBytes();
    ASSERT_TRUE(SaveBirthRecord());
    const std::string mary = FilesEntry("Mary Smith");
    Fill("Mary Smith", "02/02/82");
    const std::string newBytes = RecordBytes();

    std::mt19937 random(18);
    std::set<std::string> saved{"Mary Smith"};
    // A child that saves until it is killed, and reports each new person saved.
    auto startSaving = [&mary](int round, int pipe[2]) {
        ::close(pipe[0]);
        for (int i = 0;; ++i) {
            Fill("Mary Smith", i % 2 == 0 ? "01/01/81" : "02/02/82");
            std::strcpy(CurrentRecordFile, mary.c_str());
            SaveBirthRecord();
            char name[32];
            std::snprintf(name, sizeof name, "P%d-%d\n", round, i);
            Fill(std::string(name, std::strlen(name) - 1).c_str());
            CurrentRecordFile[0] = '\0';
            if (SaveBirthRecord() && ::write(pipe[1], name, std::strlen(name)) < 0)
                ::_exit(1);
        }
    };
    // The kills fall anywhere in the time that a child takes to start and
    // save three times, however fast this machine is.
    useconds_t window;
    {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const auto started = std::chrono::steady_clock::now();
        const pid_t pid = ::fork();
        if (pid == 0)
            startSaving(-1, pipe);
        ::close(pipe[1]);
        char first;
        ASSERT_EQ(::read(pipe[0], &first, 1), 1);
        window = static_cast<useconds_t>(3 * std::chrono::duration_cast<std::chrono::microseconds>(
                                                 std::chrono::steady_clock::now() - started)
                                                 .count());
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ::close(pipe[0]);
    }

    for (int round = 0; round < Kills; ++round) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t pid = ::fork();
        if (pid == 0)
            startSaving(round, pipe);
        ::close(pipe[1]);
        ::usleep(std::uniform_int_distribution<useconds_t>(0, window)(random));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        std::string reported;
        char chunk[4096];
        ssize_t n;
        while ((n = ::read(pipe[0], chunk, sizeof chunk)) > 0)
            reported.append(chunk, static_cast<std::size_t>(n));
        ::close(pipe[0]);
        for (std::size_t at = 0, end; (end = reported.find('\n', at)) != std::string::npos;
             at = end + 1)
            saved.insert(reported.substr(at, end - at));

        const std::string bytes = read(mary);
        ASSERT_TRUE(bytes == oldBytes || bytes == newBytes) << "round " << round;
    }
    // Everyone saved is listed, and every listed file is a whole record.
    std::set<std::string> listed;
    for (const std::string& key : FilesKeys()) {
        listed.insert(key);
        EXPECT_EQ(read(FilesEntry(key)).size(), static_cast<std::size_t>(BirthRecordSize)) << key;
    }
    for (const std::string& name : saved)
        EXPECT_TRUE(listed.count(name)) << name;
    EXPECT_GT(saved.size(), 10u);

    // The next start's first save removes the dead writers' staged files.
    const std::string report = child::Run(child::Setup::AsIs, [] {
        Fill("After");
        CurrentRecordFile[0] = '\0';
        return SaveBirthRecord() ? std::string() : Problem();
    });
    EXPECT_EQ(report, "");
    for (const std::string& name : Leftovers(home_))
        EXPECT_EQ(name.find(".saving-"), std::string::npos) << name;
    if (memoryDisk)
        ::umount(home_.c_str());
}
