// Any texts as zodikon-cli's arguments (split at NUL bytes, at most eight):
// every command reads them or refuses them with status 1 or 2. A record file
// is named by a bare name only (looked for in the current folder and the
// private data folder), a calendar spans at most a year, and the texts
// command, which checks all the compiled texts whatever its arguments, is
// left out.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "cli/cli.h"

namespace {

void StartOnce() {
    static const bool started = [] {
        char pattern[] = "/tmp/zodikon-fuzz-XXXXXX";
        static const std::string dir = ::mkdtemp(pattern) ? pattern : "/tmp";
        ::setenv("ZODIKON_HOME", dir.c_str(), 1);
        std::atexit([] { std::filesystem::remove_all(dir); });
        return true;
    }();
    (void)started;
}

// The command, after the options that come before it.
std::size_t CommandAt(const std::vector<std::string>& words) {
    std::size_t at = 1;
    while (at < words.size() && words[at].rfind("--", 0) == 0)
        ++at;
    return at;
}

bool SameYear(const std::string& a, const std::string& b) {
    return a.size() >= 4 && b.size() >= 4 && a.compare(a.size() - 4, 4, b, b.size() - 4, 4) == 0;
}

// Commands that take their time from the arguments, not from the files:
// a record is named by a bare name, and a calendar spans one year at most.
bool Quick(const std::vector<std::string>& words) {
    const std::size_t at = CommandAt(words);
    if (at >= words.size())
        return true;
    const std::string& command = words[at];
    if (command == "texts")
        return false;
    if (command == "record" && at + 1 < words.size())
        return words[at + 1].find('/') == std::string::npos;
    if (command == "calendar" && at + 3 < words.size())
        return SameYear(words[at + 2], words[at + 3]);
    return true;
}

} // namespace

// The commands print on both outputs: libFuzzer closes them for the target
// and keeps its own reports (and the sanitizers') on a copy of stderr.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<char*> args(*argv, *argv + *argc);
    static char quiet[] = "-close_fd_mask=3";
    args.insert(args.begin() + 1, quiet);
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartOnce();
    std::vector<std::string> words{"zodikon-cli"};
    std::string word;
    for (std::size_t i = 0; i < size && words.size() < 9; ++i) {
        if (data[i] == '\0') {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    if (words.size() < 9)
        words.push_back(word);
    if (!Quick(words))
        return 0;
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    const int status = RunCli(static_cast<int>(words.size()), argv.data());
    if (status < 0 || status > 2)
        std::abort();
    return 0;
}
