// fontconfig's kept answers from outside bytes: the file in a private cache
// folder, read as a new process reads it, and every request it names asked
// for. An input is given this machine's own fingerprint before it and its
// sum line after it, so that the answers in it are read at all; one that
// starts with '!' is the whole file instead.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "gdi/cache_sum.h"
#include "gdi/font_matches.h"

namespace {

struct Setup {
    std::string file;
    std::string header; // the first line and this machine's fingerprint
};

const Setup& TheSetup() {
    static const Setup setup = [] {
        char pattern[] = "/tmp/zodikon-fuzz-cache-XXXXXX";
        static const std::string dir = ::mkdtemp(pattern) ? pattern : "/tmp";
        ::setenv("XDG_CACHE_HOME", dir.c_str(), 1);
        std::atexit([] { std::filesystem::remove_all(dir); });
        Setup made;
        made.file = dir + "/zodikon/font-matches";
        // A file written by the program itself gives the fingerprint.
        win16::gdi::RememberMatch("Some Sans/regular/roman/any",
                                  {"/dev/null", 0, "Some Sans", 80, 1});
        std::ifstream in(made.file);
        const std::string written{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
        const std::size_t end = written.find("\n--\n");
        if (end == std::string::npos)
            std::abort();
        made.header = written.substr(0, end + 4);
        return made;
    }();
    return setup;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Setup& setup = TheSetup();
    if (size == 0)
        return 0;
    const bool whole = data[0] == '!';
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string text =
        whole ? rest : setup.header + rest + win16::gdi::SumLine(setup.header + rest);
    if (std::FILE* out = std::fopen(setup.file.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    }
    win16::gdi::ReloadKnownMatches();
    for (std::size_t at = 0; at < text.size();) {
        std::size_t newline = text.find('\n', at);
        if (newline == std::string::npos)
            newline = text.size();
        const std::string line = text.substr(at, newline - at);
        const std::string request = line.substr(0, line.find('\t'));
        if (const auto match = win16::gdi::KnownMatch(request)) {
            // An answer is only ever given for a file that is as it was kept.
            if (match->file.empty() || win16::gdi::FileStamp(match->file) == "-")
                std::abort();
        }
        at = newline + 1;
    }
    return 0;
}
