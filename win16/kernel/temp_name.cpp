// GetTempFileName: unique names in the data directory.
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "kernel/paths.h"
#include "win16/kernel.h"

namespace {

std::string TempName(const std::string& directory, const char* prefix, UINT number) {
    char name[32];
    std::snprintf(name, sizeof name, "~%.3s%04x.tmp", prefix, static_cast<unsigned>(number));
    return directory + "/" + name;
}

bool FitsBuffer(const std::string& path) {
    return path.size() < 144;
}

} // namespace

// The buffer receives at most 144 characters, the size of a path buffer of the
// program; a longer name is not made.
UINT GetTempFileName(BYTE, LPCSTR prefix, UINT unique, LPSTR tempFileName) {
    if (prefix == nullptr || tempFileName == nullptr)
        return 0;
    std::string directory = win16::paths::DataDirectory();
    if (unique != 0) {
        std::string path = TempName(directory, prefix, unique);
        if (!FitsBuffer(path))
            return 0;
        std::memcpy(tempFileName, path.c_str(), path.size() + 1);
        return unique;
    }
    if (!win16::paths::MakeDirectories(directory))
        return 0;
    // Start somewhere new each time, then take the first number whose file can
    // be made; the empty file keeps the number taken.
    UINT start = static_cast<UINT>((GetTickCount() ^ static_cast<DWORD>(::getpid())) & 0xFFFF);
    for (DWORD tried = 0; tried < 0xFFFF; ++tried) {
        auto number = static_cast<UINT>((start + tried) % 0xFFFF + 1);
        std::string path = TempName(directory, prefix, number);
        if (!FitsBuffer(path))
            return 0;
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
            continue;
        ::close(fd);
        std::memcpy(tempFileName, path.c_str(), path.size() + 1);
        return number;
    }
    return 0;
}
