// How a file is replaced: through symbolic links, keeping modes and owners,
// never over what is not an ordinary file or may not be written, in place in
// a folder that refuses new files, whole for a settings file of any size,
// and without the leftovers of writers that died.
#include <fcntl.h>
#include <future>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>

#include <win16/win16.h>

#include "child_process.h"
#include "temp_home.h"

namespace {

// A bare name is looked up in the data folder, which is the test's home, so the tests find the
// same file at path(Ini).
constexpr char Ini[] = "qv.ini";

std::string Get(const char* section, const char* key) {
    char buffer[256];
    GetPrivateProfileString(section, key, "none", buffer, sizeof buffer, Ini);
    return buffer;
}

// lstat describes the link itself; stat would follow it and never report a link.
bool IsLink(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Follows links, so a link to a device shows the device's type. When stat fails, the zeroed mode
// matches none of the expected file types.
struct stat StatOf(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info;
}

// Writes a whole file through OpenFile and _lclose, as the program does.
bool CreateFile(const std::string& path, const std::string& content) {
    OFSTRUCT info;
    const HFILE file = OpenFile(path.c_str(), &info, OF_CREATE | OF_WRITE);
    if (file == HFILE_ERROR)
        return false;
    // The result is kept instead of returned at once, so that a short write still reaches _lclose.
    const bool written = _lwrite(file, content.data(), static_cast<UINT>(content.size())) ==
                         static_cast<UINT>(content.size());
    // _lclose stands first in the condition, so the file is closed whether or not the write
    // succeeded, and a failure to close counts as a failed write.
    return _lclose(file) == 0 && written;
}

// Asking for the error does not clear it: the tests read the code with a null buffer first and the
// path after that.
std::string LastErrorPath() {
    char path[512];
    GetLastFileError(path, sizeof path);
    return path;
}

} // namespace

class SafeReplaceTest : public TempHomeTest {
  protected:
    // The folder and everything in it belong to nobody, for the checks that
    // run as nobody.
    void GiveHomeToNobody() const {
        // lchown changes a link itself and not its target. The iterator does not yield the folder
        // it starts from, so home_ gets its own call below.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home_))
            ASSERT_EQ(::lchown(entry.path().c_str(), child::NobodyUser, child::NobodyGroup), 0);
        ASSERT_EQ(::chown(home_.c_str(), child::NobodyUser, child::NobodyGroup), 0);
    }
};

TEST_F(SafeReplaceTest, ALinkedFileIsReplacedAndTheLinkStays) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links; // link -> where it points
        std::string target;                                     // the file finally written
    } cases[] = {
        {"absolute", {{"qv.ini", "@/store/real.ini"}}, "store/real.ini"},
        {"relative", {{"qv.ini", "store/real.ini"}}, "store/real.ini"},
        {"chain", {{"qv.ini", "hop.ini"}, {"hop.ini", "store/real.ini"}}, "store/real.ini"},
        {"dangling", {{"qv.ini", "store/new.ini"}}, "store/new.ini"},
    };
    for (const Case& c : cases) {
        // A fresh store for each case, so that no target of an earlier case is left. The dangling
        // case needs its target to be missing, as the write has to create it through the link.
        std::filesystem::remove_all(path("store"));
        std::filesystem::create_directory(path("store"));
        if (c.target != "store/new.ini")
            write(path(c.target), "[S]\nold=1\n");
        for (const auto& [link, to] : c.links) {
            std::filesystem::remove(path(link));
            // An @ stands for the home folder, whose path is known only at run time:
            // "@/store/real.ini" becomes home_ + "/store/real.ini". Other targets stay relative to
            // the folder of the link.
            const std::string where = to[0] == '@' ? home_ + to.substr(1) : to;
            ASSERT_EQ(::symlink(where.c_str(), path(link).c_str()), 0);
        }
        ASSERT_TRUE(WritePrivateProfileString("S", "k", "v", Ini)) << c.name;
        EXPECT_TRUE(IsLink(path("qv.ini"))) << c.name;
        EXPECT_EQ(Get("S", "k"), "v") << c.name;
        // Reads the target by its own path, which shows that the write arrived there and did not
        // merely succeed under the link's name.
        EXPECT_NE(read(path(c.target)).find("k=v"), std::string::npos) << c.name;

        // A record behind a link, rewritten through the program's file calls.
        write(path("store/mary.ntl"), "old record");
        std::filesystem::remove(path("mary.ntl"));
        ASSERT_EQ(::symlink("store/mary.ntl", path("mary.ntl").c_str()), 0);
        ASSERT_TRUE(CreateFile(path("mary.ntl"), "new record")) << c.name;
        EXPECT_TRUE(IsLink(path("mary.ntl")));
        EXPECT_EQ(read(path("store/mary.ntl")), "new record");
    }
}

// A shared folder (sticky, writable by everyone) as the home: a link that
// another user planted there is not written through, as the system's own
// protection of links would not follow it; the user's own links and those of
// the folder's owner are.
TEST_F(SafeReplaceTest, ALinkThatAnotherUserPlantedInASharedFolderIsNotFollowed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to make links of other users";
    struct Case {
        const char* name;
        uid_t folderOwner, linkOwner;
        bool followed;
    } cases[] = {
        {"another user's link", 0, child::NobodyUser, false},
        {"the user's own link", child::NobodyUser, 0, true},
        {"the folder owner's link", child::NobodyUser, child::NobodyUser, true},
    };
    std::filesystem::create_directory(path("victim"));
    const std::string shared = path("shared");
    for (const Case& c : cases) {
        std::filesystem::remove_all(shared);
        std::filesystem::create_directory(shared);
        ASSERT_EQ(::chown(shared.c_str(), c.folderOwner, c.folderOwner), 0);
        ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
        write(path("victim/notes.txt"), "my notes\n");
        write(path("victim/mary.ntl"), "old record");
        // The settings link leads to a plain text file and the record link to a record, so both
        // ways of writing, the profile call and the file calls, are tried on the same folder.
        for (const char* name : {"qv.ini", "mary.ntl"}) {
            const std::string link = shared + "/" + name;
            const std::string to =
                path(std::string("victim/") + (name[0] == 'q' ? "notes.txt" : "mary.ntl"));
            ASSERT_EQ(::symlink(to.c_str(), link.c_str()), 0);
            ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);
        }
        const std::string ini = shared + "/qv.ini";
        EXPECT_EQ(WritePrivateProfileString("S", "k", "v", ini.c_str()), c.followed) << c.name;
        EXPECT_EQ(CreateFile(shared + "/mary.ntl", "new record"), c.followed) << c.name;
        if (!c.followed) {
            EXPECT_EQ(GetLastFileError(nullptr, 0), ERROR_FOREIGN_LINK) << c.name;
            // The record was written last, so the error is about it. The path reported is that of
            // the link, not of the file it points to.
            EXPECT_EQ(LastErrorPath(), shared + "/mary.ntl") << c.name;
        }
        // A followed link keeps the text that was there and gets the new section behind it after
        // an empty line; a refused one leaves the target exactly as it was.
        EXPECT_EQ(read(path("victim/notes.txt")),
                  c.followed ? "my notes\n\n[S]\nk=v\n" : "my notes\n")
            << c.name;
        EXPECT_EQ(read(path("victim/mary.ntl")), c.followed ? "new record" : "old record")
            << c.name;
        EXPECT_TRUE(IsLink(ini)) << c.name;
    }
}

TEST_F(SafeReplaceTest, AReplacementKeepsModeAndOwnerAndANewFileFollowsTheUmask) {
    for (mode_t mode : {0600, 0640, 0664, 0444}) {
        const std::string file = path("r.ntl");
        write(file, "old");
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        // Only root can give files away. The file then belongs to someone other than the writer,
        // so a replacement that merely took the writer's owner would show.
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(file.c_str(), child::NobodyUser, child::NobodyGroup), 0);
        }
        ASSERT_TRUE(CreateFile(file, "new")) << std::oct << mode;
        const struct stat info = StatOf(file);
        EXPECT_EQ(info.st_mode & 07777, mode);
        if (::geteuid() == 0) {
            EXPECT_EQ(info.st_uid, child::NobodyUser);
        }
        EXPECT_EQ(read(file), "new");
    }
    for (mode_t mask : {022, 077}) {
        // The umask belongs to the whole process, so it is put back right after the file is made.
        // A mask of 022 must give mode 0644, and 077 must give 0600.
        const mode_t old = ::umask(mask);
        const std::string file = path("new" + std::to_string(mask) + ".ntl");
        ASSERT_TRUE(CreateFile(file, "x"));
        ::umask(old);
        EXPECT_EQ(StatOf(file).st_mode & 07777, 0666 & ~mask);
    }
}

// A FIFO, a link to a device and a folder as the settings file: read as a
// missing file (at once, not waiting for a writer), and never replaced.
TEST_F(SafeReplaceTest, ASettingsFileThatIsNoOrdinaryFileIsNeitherReadNorReplaced) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        mode_t kind;
    } cases[] = {
        {"fifo", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); }, S_IFIFO},
        {"device", [](const std::string& p) { EXPECT_EQ(::symlink("/dev/zero", p.c_str()), 0); },
         S_IFCHR},
        {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }, S_IFDIR},
    };
    for (const Case& c : cases) {
        // Removes whatever the case before left, be it a FIFO, a link or a folder. For the device
        // it takes away the link and not /dev/zero.
        std::filesystem::remove_all(path(Ini));
        c.make(path(Ini));
        // Reads on another thread, because opening a FIFO for reading can wait for a writer
        // without end. The time limit turns such a wait into a failure of this case instead of a
        // test that hangs.
        auto reading = std::async(std::launch::async, [] { return Get("Quelvar", "LastFile"); });
        if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // Let the blocked reader go (it sees the end of the file), then fail.
            ::close(::open(path(Ini).c_str(), O_WRONLY | O_NONBLOCK));
            ADD_FAILURE() << c.name << ": reading waited";
        }
        EXPECT_EQ(reading.get(), "none") << c.name;
        EXPECT_FALSE(WritePrivateProfileString("Quelvar", "LastFile", "x", Ini)) << c.name;
        EXPECT_EQ(GetLastFileError(nullptr, 0), ERROR_INVALID_ACCESS) << c.name;
        EXPECT_EQ(StatOf(path(Ini)).st_mode & S_IFMT, c.kind) << c.name;
        // No staged file may stay beside the refused one.
        EXPECT_EQ(files(), std::vector<std::string>{Ini}) << c.name;
    }
}

TEST_F(SafeReplaceTest, ASettingsFileOfAnySizeIsReadAndWrittenWhole) {
    // Over 2 MB: 45,000 people, then the program's own section.
    std::string text = "[Files]\n";
    // A line with a five-digit number is 48 bytes long, and all 45,000 lines come to about 2.14
    // million bytes, just above the 2,097,152 checked below. Shorter lines or fewer people could
    // fall under it.
    for (int i = 0; i < 45000; ++i)
        text += "Person " + std::to_string(i) + "=/home/someone/records/ntl" + std::to_string(i) +
                ".ntl\n";
    text += "[Quelvar]\nLastFile=/home/someone/records/ntl7.ntl\n";
    ASSERT_GT(text.size(), 2u << 20);
    write(path(Ini), text);
    // This key stands behind all the people, so a reader that stopped at some size would give
    // "none".
    EXPECT_EQ(Get("Quelvar", "LastFile"), "/home/someone/records/ntl7.ntl");
    ASSERT_TRUE(WritePrivateProfileString("Files", "Newcomer", "/n.ntl", Ini));
    const std::string after = read(path(Ini));
    // The new key goes in behind the last line of its section, so everything that stood before
    // [Quelvar] must still begin the file unchanged.
    EXPECT_EQ(after.substr(0, text.find("[Quelvar]")), text.substr(0, text.find("[Quelvar]")));
    EXPECT_EQ(Get("Files", "Person 44999"), "/home/someone/records/ntl44999.ntl");
    EXPECT_EQ(Get("Files", "Newcomer"), "/n.ntl");
    EXPECT_EQ(Get("Quelvar", "LastFile"), "/home/someone/records/ntl7.ntl");
}

TEST_F(SafeReplaceTest, AByteOrderMarkHidesNoSectionAndStays) {
    // The three bytes of the mark stand before the first bracket. If they counted as part of the
    // line, [Quelvar] would not be seen as a section, and the write would add a second one.
    write(path(Ini), "\xEF\xBB\xBF[Quelvar]\r\nPreference=Silly\r\n");
    EXPECT_EQ(Get("Quelvar", "Preference"), "Silly");
    ASSERT_TRUE(WritePrivateProfileString("Quelvar", "LastFile", "/m.ntl", Ini));
    EXPECT_EQ(read(path(Ini)), "\xEF\xBB\xBF[Quelvar]\nPreference=Silly\nLastFile=/m.ntl\n");
}

TEST_F(SafeReplaceTest, FoldersAreMadeOnlyForTheProgramsOwnFiles) {
    // Both parent folders are missing. The error names the folder that was not found, not the
    // file, and not even the outer folder is made.
    EXPECT_FALSE(CreateFile(path("missing/deeper/r.ntl"), "x"));
    EXPECT_EQ(GetLastFileError(nullptr, 0), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(LastErrorPath(), path("missing/deeper"));
    EXPECT_FALSE(std::filesystem::exists(path("missing")));
    // The data folder itself is made when it is missing.
    ::setenv("ZODIKON_HOME", path("data").c_str(), 1);
    // A bare name goes to the data folder, which is now path("data") and does not exist yet.
    EXPECT_TRUE(CreateFile("r.ntl", "x"));
    EXPECT_EQ(read(path("data/r.ntl")), "x");
    EXPECT_TRUE(WritePrivateProfileString("S", "k", "v", Ini));
}

TEST_F(SafeReplaceTest, OnlyADeadWritersStagedFilesAreRemoved) {
    write(path(Ini), "[S]\nk=old\n");
    const std::string dead = path(".qv.ini.saving-0000dead");
    const std::string live = path(".qv.ini.saving-00001ive");
    const std::string users = path("qv.ini.saving-keep"); // not a staged file's name
    write(dead, "half");
    write(live, "being written");
    write(users, "mine");
    // The lock marks a staged file as still being written. flock belongs to the open file and not
    // to the process, so this descriptor keeps the lock even against another open in the same
    // process, and the test can play the other writer itself.
    const int held = ::open(live.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // The clean-up of staged files is part of an ordinary write: it removes the unlocked one and
    // passes over the locked one and the user's file, whose name lacks the leading dot.
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "new", Ini));
    ::close(held);
    EXPECT_FALSE(std::filesystem::exists(dead));
    EXPECT_TRUE(std::filesystem::exists(live));
    EXPECT_TRUE(std::filesystem::exists(users));
    EXPECT_EQ(Get("S", "k"), "new");
}

// As an ordinary user: a file that may not be written is never replaced; a
// folder that refuses new files has its writable files rewritten in place.
TEST_F(SafeReplaceTest, WriteProtectionIsRespectedForAnOrdinaryUser) {
    // The error is compared only when the write is refused, so the 0 of the middle case is not
    // checked.
    struct Case {
        const char* name;
        mode_t folderMode, fileMode;
        bool written;
        WORD error;
    } cases[] = {
        {"protected file", 0755, 0444, false, ERROR_ACCESS_DENIED},
        {"protected folder, writable file", 0555, 0644, true, 0},
        {"protected folder and file", 0555, 0444, false, ERROR_ACCESS_DENIED},
    };
    for (const Case& c : cases) {
        const std::string folder = path(c.name);
        std::filesystem::create_directory(folder);
        write(folder + "/r.ntl", "old record");
        write(folder + "/qv.ini", "[S]\nk=old\n");
        ::chmod((folder + "/r.ntl").c_str(), c.fileMode);
        ::chmod((folder + "/qv.ini").c_str(), c.fileMode);
        // Nobody owns the files and the folder, so their owner bits decide what the child may do.
        // The folder gets its mode only after the files in it have been made.
        GiveHomeToNobody();
        ::chmod(folder.c_str(), c.folderMode);
        // Root is not held back by permission bits, so the checks run in a child as nobody. The
        // child collects its findings as text, because a failed expectation there would not count
        // in this process; an empty text means that all went well.
        const std::string report = child::Run(child::Setup::AsNobody, [&] {
            std::string failed;
            if (CreateFile(folder + "/r.ntl", "new record") != c.written)
                failed += " record written?";
            if (!c.written && GetLastFileError(nullptr, 0) != c.error)
                failed += " record error " + std::to_string(GetLastFileError(nullptr, 0));
            const std::string ini = folder + "/qv.ini";
            if (WritePrivateProfileString("S", "k", "new", ini.c_str()) != c.written)
                failed += " settings written?";
            if (!c.written && GetLastFileError(nullptr, 0) != c.error)
                failed += " settings error " + std::to_string(GetLastFileError(nullptr, 0));
            // A new file in a protected folder cannot be made, and says so.
            if (c.folderMode == 0555 && (CreateFile(folder + "/n.ntl", "x") ||
                                         GetLastFileError(nullptr, 0) != ERROR_CANNOT_MAKE))
                failed += " new file";
            return failed.empty() ? failed : std::string(c.name) + ":" + failed;
        });
        ::chmod(folder.c_str(), 0755);
        EXPECT_CHILD_REPORT_EMPTY(report);
        EXPECT_EQ(read(folder + "/r.ntl"), c.written ? "new record" : "old record") << c.name;
        EXPECT_EQ(read(folder + "/qv.ini"), c.written ? "[S]\nk=new\n" : "[S]\nk=old\n") << c.name;
        // Holds for the file rewritten in place as well as for the refused ones.
        EXPECT_EQ(StatOf(folder + "/r.ntl").st_mode & 07777, c.fileMode) << c.name;
    }
}

TEST_F(SafeReplaceTest, TempFileNamesStopAtTheFirstErrorThatIsNotAName) {
    GiveHomeToNobody();
    ::chmod(home_.c_str(), 0555);
    const std::string report = child::Run(child::Setup::AsNobody, [] {
        char name[144];
        // A name is tried by making its file, and a name already taken leads to the next one. In a
        // folder that refuses new files no other name would do better, so the first refusal has to
        // end the search with 0 and ERROR_CANNOT_MAKE.
        if (GetTempFileName(TF_FORCEDRIVE | 'C', "ntl", 0, name) != 0)
            return std::string("a name was made in a read-only folder");
        if (GetLastFileError(nullptr, 0) != ERROR_CANNOT_MAKE)
            return "error " + std::to_string(GetLastFileError(nullptr, 0));
        return std::string();
    });
    ::chmod(home_.c_str(), 0700);
    EXPECT_CHILD_REPORT_EMPTY(report);
}
