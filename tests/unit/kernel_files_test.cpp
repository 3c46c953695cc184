/*
 * Checks file, global memory and clock calls by making them and comparing their answers with what
 * is then on disk, in the block or in the date. The file tests prepare a folder through the
 * fixture's path() and write(), call OpenFile and its companions, and look at the outcome with
 * read() or files(). The working directory and the clock belong to the whole process, so a test
 * that changes one puts it back when it is done.
 */
#include <cstring>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include <win16/win16.h>

#include "kernel/clock.h"
#include "temp_home.h"

using FilesTest = TempHomeTest;

TEST_F(FilesTest, BareNamesAreFoundInTheCurrentThenTheDataDirectory) {
    write(path("rec.ntl"), "from data");
    OFSTRUCT info;
    HFILE file = OpenFile("rec.ntl", &info, OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(std::string(info.szPathName), path("rec.ntl"));
    char buffer[32] = {};
    // Asking for 32 bytes yields 9, the length of "from data": the end of the file shortens a read
    // and is no error.
    EXPECT_EQ(_lread(file, buffer, sizeof buffer), 9u);
    EXPECT_EQ(_llseek(file, 5, 0), 5);
    EXPECT_EQ(_lread(file, buffer, 4), 4u);
    EXPECT_EQ(std::string(buffer, 4), "data");
    EXPECT_EQ(_lclose(file), 0);
    EXPECT_EQ(_lclose(file), HFILE_ERROR); // already closed

    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    std::filesystem::create_directory(path("work"));
    write(path("work/rec.ntl"), "from cwd");
    ASSERT_EQ(::chdir(path("work").c_str()), 0);
    file = OpenFile("rec.ntl", &info, OF_READ);
    // A bare name here, where the data directory gave a full path above, tells the caller which of
    // the two places the file came from.
    EXPECT_EQ(std::string(info.szPathName), "rec.ntl");
    _lclose(file);
    // Creating under the name replaces the file that the name reads.
    file = OpenFile("rec.ntl", &info, OF_CREATE | OF_WRITE);
    _lwrite(file, "saved", 5);
    _lclose(file);
    EXPECT_EQ(read(path("work/rec.ntl")), "saved");
    EXPECT_EQ(read(path("rec.ntl")), "from data");
    ASSERT_EQ(::chdir(cwd), 0);

    EXPECT_EQ(OpenFile("missing.ntl", &info, OF_READ), HFILE_ERROR);
    EXPECT_EQ(info.nErrCode, 2);
}

// A FIFO would block the opening, a folder read as empty: the search passes
// over both to the data directory's file.
TEST_F(FilesTest, TheSearchPassesOverWhatIsNoOrdinaryFile) {
    write(path("rec.ntl"), "from data");
    std::filesystem::create_directory(path("work"));
    ASSERT_EQ(::mkfifo(path("work/rec.ntl").c_str(), 0644), 0);
    std::filesystem::create_directory(path("work/dir.ntl"));
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(::chdir(path("work").c_str()), 0);
    OFSTRUCT info;
    HFILE file = OpenFile("rec.ntl", &info, OF_READ);
    EXPECT_EQ(std::string(info.szPathName), path("rec.ntl"));
    char buffer[16] = {};
    EXPECT_EQ(_lread(file, buffer, sizeof buffer), 9u);
    _lclose(file);
    EXPECT_EQ(OpenFile("dir.ntl", &info, OF_READ), HFILE_ERROR);
    // A full path leaves no second place to look, so the FIFO itself is refused, and reported as
    // not found.
    EXPECT_EQ(OpenFile(path("work/rec.ntl").c_str(), &info, OF_READ), HFILE_ERROR);
    EXPECT_EQ(info.nErrCode, ERROR_FILE_NOT_FOUND);
    ASSERT_EQ(::chdir(cwd), 0);
}

TEST_F(FilesTest, ACreatedFileReplacesTheOldOneOnlyWhenClosed) {
    write(path("r.ntl"), "old content");
    OFSTRUCT info;
    HFILE file = OpenFile("r.ntl", &info, OF_CREATE | OF_WRITE);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(_lwrite(file, "new", 3), 3u);
    EXPECT_EQ(read(path("r.ntl")), "old content"); // a crash here keeps the old file
    EXPECT_EQ(_lclose(file), 0);
    EXPECT_EQ(read(path("r.ntl")), "new");
    EXPECT_EQ(files(), std::vector<std::string>{"r.ntl"});
}

TEST_F(FilesTest, CreatesDirectoriesAndDeletes) {
    ::setenv("ZODIKON_HOME", path("deeper/still").c_str(), 1);
    HFILE file = _lcreat("x.ntl", 0);
    ASSERT_NE(file, HFILE_ERROR);
    _lwrite(file, "x", 1);
    _lclose(file);
    OFSTRUCT info;
    EXPECT_NE(OpenFile("x.ntl", &info, OF_EXIST), HFILE_ERROR);
    EXPECT_NE(OpenFile("x.ntl", &info, OF_DELETE), HFILE_ERROR);
    EXPECT_EQ(OpenFile("x.ntl", &info, OF_EXIST), HFILE_ERROR);
}

TEST_F(FilesTest, RefusesAPathLongerThanItsBuffer) {
    // The file name alone fills OFS_MAXPATHNAME, so no folder is short enough to make the whole
    // path fit.
    std::string longName = path(std::string(OFS_MAXPATHNAME, 'n'));
    OFSTRUCT info;
    EXPECT_EQ(OpenFile(longName.c_str(), &info, OF_CREATE | OF_WRITE), HFILE_ERROR);
}

TEST_F(FilesTest, TempFileNamesAreUniqueAndKeepTheirNumber) {
    std::set<std::string> names;
    for (int i = 0; i < 20; ++i) {
        char name[144];
        // A third argument of 0 asks for an unused number. The number comes back and stands in the
        // name as four hex digits: 0x1a2b would give ~ntl1a2b.tmp.
        UINT number = GetTempFileName(TF_FORCEDRIVE | 'C', "ntl", 0, name);
        ASSERT_NE(number, 0u);
        char expected[32];
        wsprintf(expected, "/~ntl%04x.tmp", number);
        EXPECT_EQ(std::string(name), home_ + expected);
        EXPECT_TRUE(std::filesystem::exists(name));
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 20u);
}

TEST(GlobalMemory, AllocLockReallocFree) {
    HGLOBAL block = GlobalAlloc(GHND, 16);
    ASSERT_NE(block, 0);
    EXPECT_EQ(GlobalSize(block), 16u);
    auto* bytes = static_cast<char*>(GlobalLock(block));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes[15], 0);
    std::memcpy(bytes, "hello", 6);
    EXPECT_EQ(GlobalReAlloc(block, 1 << 20, GMEM_MOVEABLE), 0); // locked: cannot move
    // FALSE is the good result: it says the lock count has reached zero, and the block may move
    // from here on.
    EXPECT_FALSE(GlobalUnlock(block));
    EXPECT_EQ(GlobalReAlloc(block, 1 << 20, GMEM_MOVEABLE | GMEM_ZEROINIT), block);
    EXPECT_EQ(GlobalSize(block), 1u << 20);
    // The block may have moved while it grew, so the old pointer is dead and a new lock has to
    // fetch the address.
    bytes = static_cast<char*>(GlobalLock(block));
    EXPECT_STREQ(bytes, "hello");
    EXPECT_EQ(bytes[(1 << 20) - 1], 0);
    GlobalUnlock(block);
    // GlobalFree answers 0 on success and the handle on failure, hence the opposite result for the
    // second call.
    EXPECT_EQ(GlobalFree(block), 0);
    EXPECT_EQ(GlobalLock(block), nullptr);
    EXPECT_EQ(GlobalFree(block), block);
    EXPECT_EQ(GlobalAlloc(GHND, 0xFFFFFFFFu), 0); // no block of that size
}

TEST(Clock, VirtualClockIsSetByHand) {
    win16::clock::UseVirtualClock();
    win16::clock::SetDate(1993, 12, 19);
    SYSTEMDATE today;
    GetSystemDate(&today);
    EXPECT_EQ(today.year, 1993);
    EXPECT_EQ(today.month, 12);
    EXPECT_EQ(today.day, 19);
    EXPECT_EQ(today.dayOfWeek, 0); // a Sunday
    win16::clock::SetTicks(1000);
    win16::clock::AdvanceTicks(1000);
    EXPECT_EQ(GetTickCount(), 2000u);
    // 2 seconds times 18.2 is 36.4, cut to 36.
    EXPECT_EQ(GetTimerTicks(), 36u); // 18.2 a second
    win16::clock::SetAdvancePerRead(55);
    // A read returns the time first and adds the 55 afterwards, so the step shows from the second
    // read.
    EXPECT_EQ(GetTickCount(), 2000u);
    EXPECT_EQ(GetTickCount(), 2055u);
    win16::clock::SetAdvancePerRead(0);
    win16::clock::UseRealClock();
}

TEST(Clock, TodayCanBeFixedBySetting) {
    ::setenv("ZODIKON_TODAY", "2025-02-28", 1);
    SYSTEMDATE today;
    GetSystemDate(&today);
    EXPECT_EQ(today.year, 2025);
    EXPECT_EQ(today.month, 2);
    EXPECT_EQ(today.day, 28);
    // The setting names no weekday; 5, a Friday counted from Sunday as 0, is worked out from the
    // date.
    EXPECT_EQ(today.dayOfWeek, 5);
    ::setenv("ZODIKON_TODAY", "not a date", 1);
    GetSystemDate(&today);
    EXPECT_NE(today.year, 0); // the real date
    ::unsetenv("ZODIKON_TODAY");
}
