// GetTempFileName: unique names in the data directory.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "kernel/file_error.h"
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
    if (!win16::paths::MakeProgramFolder(directory)) {
        win16::NoteFileError(errno, directory, win16::FileConcern::Folder);
        return 0;
    }
    // The first call starts somewhere new, each later one after the number
    // that the last call took: a caller that skips a number (because a file
    // it derives from it exists) is not handed the same number again.
    static UINT last = 0;
    UINT start =
        last != 0 ? last
                  : static_cast<UINT>((GetTickCount() ^ static_cast<DWORD>(::getpid())) & 0xFFFF);
    for (DWORD tried = 0; tried < 0xFFFF; ++tried) {
        auto number = static_cast<UINT>((start + tried) % 0xFFFF + 1);
        std::string path = TempName(directory, prefix, number);
        if (!FitsBuffer(path)) {
            win16::NoteFileErrorCode(ERROR_FILENAME_EXCED_RANGE, path);
            return 0;
        }
        // The empty file keeps the number taken.
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            // A read-only or full folder refuses every other name as well.
            win16::NoteFileError(errno, directory, win16::FileConcern::Folder);
            return 0;
        }
        ::close(fd);
        last = number;
        std::memcpy(tempFileName, path.c_str(), path.size() + 1);
        return number;
    }
    win16::NoteFileErrorCode(ERROR_FILE_EXISTS, directory);
    return 0;
}
