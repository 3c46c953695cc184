// A settings file rewritten in place (its folder refuses new files) by a
// writer that is killed at random moments, again and again: after each kill
// the file, as the next reader finds it, is one of the versions written
// whole, never new bytes followed by an old tail. ZODIKON_CRASH_KILLS sets the
// number of kills (300 by default; give it some thousands for a longer run).
#include <csignal>
#include <cstdlib>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

#include <win16/win16.h>

#include "child_process.h"
#include "kernel/rewrite_journal.h"
#include "temp_home.h"

namespace {

// Version n of the value: long and short ones by turns, so that a rewrite
// both grows and shrinks the file.
std::string Value(unsigned n) {
    return std::to_string(n) + ":" +
           std::string(n % 2 ? 300000 : 3000, static_cast<char>('a' + n % 26));
}

std::string Content(unsigned n) {
    return "[S]\nk=" + Value(n) + "\n";
}

// The version the text is, or -1 when it is none of them.
long VersionOf(const std::string& text) {
    constexpr std::string_view Start = "[S]\nk=";
    if (!text.starts_with(Start))
        return -1;
    const std::size_t colon = text.find(':', Start.size());
    if (colon == std::string::npos || colon == Start.size() || colon > Start.size() + 9)
        return -1;
    const std::string digits = text.substr(Start.size(), colon - Start.size());
    if (digits.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    const auto n = static_cast<unsigned>(std::stoul(digits));
    return text == Content(n) ? static_cast<long>(n) : -1;
}

int Kills() {
    const char* text = std::getenv("ZODIKON_CRASH_KILLS");
    const int kills = text != nullptr ? std::atoi(text) : 0;
    return kills > 0 ? kills : 300;
}

} // namespace

class RewriteCrashTest : public TempHomeTest {};

TEST_F(RewriteCrashTest, AKilledInPlaceWriterLeavesTheOldFileOrTheNew) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to hand the folder to nobody";
    const std::string folder = path("locked");
    const std::string ini = folder + "/qv.ini";
    std::filesystem::create_directory(folder);
    write(ini, Content(0));
    for (const std::string& name : {home_, folder, ini})
        ASSERT_EQ(::chown(name.c_str(), child::NobodyUser, child::NobodyGroup), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);

    std::mt19937 random(34);
    std::uniform_int_distribution<int> delay(200, 6000); // microseconds
    const int kills = Kills();
    long highest = 0;
    std::vector<std::string> torn;
    for (int kill = 0; kill < kills && torn.size() < 3; ++kill) {
        const child::Running writer = child::Start(child::Setup::AsNobody, [&] {
            for (unsigned n = static_cast<unsigned>(highest) + 1;; ++n)
                WritePrivateProfileString("S", "k", Value(n).c_str(), ini.c_str());
            return std::string();
        });
        ASSERT_GT(writer.pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(writer.pid, SIGKILL);
        int status = 0;
        ::waitpid(writer.pid, &status, 0);
        ::close(writer.report);
        // The next reader, as the program reads its settings.
        char first[16];
        GetPrivateProfileString("S", "k", "", first, sizeof first, ini.c_str());
        const long version = VersionOf(read(ini));
        if (version < 0)
            torn.push_back("kill " + std::to_string(kill) + ": " + read(ini).substr(0, 40) +
                           "... of " + std::to_string(read(ini).size()) + " bytes");
        else
            highest = std::max(highest, version);
    }
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(torn, std::vector<std::string>{});
    EXPECT_GT(highest, 0) << "the writer was never killed after a complete write";
    for (const auto& entry : std::filesystem::directory_iterator(home_))
        EXPECT_FALSE(entry.path().filename().string().ends_with(".journal"))
            << entry.path() << " stayed after the reader";
}

// The journal itself: a complete one puts its bytes back before the file is
// read, or at the start; one cut short (its writer died before the rewrite began) is dropped
// and the file left alone.
TEST_F(RewriteCrashTest, AJournalPutsBackOnlyWhatItKeptWhole) {
    const std::string file = path("qv.ini");
    write(file, "[S]\nk=old\n");
    struct stat info;
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // Made by a writer (this process), then left as a dead one leaves it.
    const auto leaveJournal = [&](const std::string& content) {
        const int fd = ::open(file.c_str(), O_WRONLY);
        {
            win16::RewriteJournal journal;
            EXPECT_TRUE(journal.begin(file, fd));
            EXPECT_EQ(::pwrite(fd, content.data(), content.size(), 0),
                      static_cast<ssize_t>(content.size()));
        } // not finished: the journal stays
        ::close(fd);
    };
    std::string journal;
    const auto journalName = [&] {
        for (const auto& entry : std::filesystem::directory_iterator(home_))
            if (entry.path().filename().string().ends_with(".journal"))
                return entry.path().string();
        return std::string();
    };

    leaveJournal("[S]\nk=new, longer\n");
    EXPECT_EQ(read(file), "[S]\nk=new, longer\n");
    char value[64];
    GetPrivateProfileString("S", "k", "", value, sizeof value, "qv.ini");
    EXPECT_STREQ(value, "old");
    EXPECT_EQ(read(file), "[S]\nk=old\n");
    EXPECT_EQ(journalName(), "");

    // At the start, before anything reads the file.
    leaveJournal("[S]\nk=new\n");
    win16::RecoverRewrites();
    EXPECT_EQ(read(file), "[S]\nk=old\n");
    EXPECT_EQ(journalName(), "");

    struct Case {
        const char* name;
        std::size_t keep; // bytes of the journal left
    } cut[] = {{"empty", 0}, {"header only", 20}, {"one byte short", 1}};
    for (const Case& c : cut) {
        leaveJournal("[S]\nk=newer\n");
        journal = journalName();
        ASSERT_NE(journal, "") << c.name;
        const auto size = std::filesystem::file_size(journal);
        std::filesystem::resize_file(journal, c.keep == 1 ? size - 1 : c.keep);
        write(file, "[S]\nk=untouched\n"); // as if the rewrite never began
        GetPrivateProfileString("S", "k", "", value, sizeof value, "qv.ini");
        EXPECT_STREQ(value, "untouched") << c.name;
        EXPECT_EQ(journalName(), "") << c.name;
    }
}
