#include "kernel/file_error.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "win16/kernel.h"

namespace win16 {
namespace {

struct LastError {
    WORD code = 0;
    std::string path;
};

LastError& Last() {
    static LastError last;
    return last;
}

WORD CodeOf(int error, FileConcern concern) {
    const bool folder = concern == FileConcern::Folder;
    // The same errno can give two codes: EACCES is ERROR_ACCESS_DENIED for a file but
    // ERROR_CANNOT_MAKE for a folder.
    switch (error) {
        case ENOENT:
        case ENOTDIR:
        case ELOOP:
            return folder ? ERROR_PATH_NOT_FOUND : ERROR_FILE_NOT_FOUND;
        case EACCES:
        case EPERM:
            return folder ? ERROR_CANNOT_MAKE : ERROR_ACCESS_DENIED;
        case EROFS:
            return ERROR_WRITE_PROTECT;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return ERROR_DISK_FULL;
        case EEXIST:
            return ERROR_FILE_EXISTS;
        case ENOMEM:
            return ERROR_NOT_ENOUGH_MEMORY;
        case EMFILE:
        case ENFILE:
            return ERROR_TOO_MANY_OPEN_FILES;
        case ENAMETOOLONG:
            return ERROR_FILENAME_EXCED_RANGE;
        default:
            return ERROR_GEN_FAILURE;
    }
}

// A read-only or full file system is a matter of the folder, whichever call met it.
bool ConcernsTheFolder(WORD code) {
    return code == ERROR_WRITE_PROTECT || code == ERROR_DISK_FULL;
}

} // namespace

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // A slash at the start is itself the folder: "/a" gives "/", while "/a/b" gives "/a".
    return slash == 0 ? "/" : path.substr(0, slash);
}

void NoteFileErrorCode(WORD code, const std::string& path) {
    Last().code = code;
    Last().path = path;
}

// The file that stands in the path where a folder should be: the first of
// the path's folders, from its top, that is there but is no folder.
std::string FileInsteadOfFolder(const std::string& path) {
    std::string found;
    for (std::string at = FolderOf(path); at != "/" && at != "."; at = FolderOf(at)) {
        struct stat info;
        if (::stat(at.c_str(), &info) == 0 && !S_ISDIR(info.st_mode))
            found = at;
    }
    return found;
}

void NoteFileError(int error, const std::string& path, FileConcern concern) {
    if (error == ENOTDIR) {
        // The folder itself, when it is the one asked about.
        struct stat info;
        const bool self = concern == FileConcern::Folder && ::stat(path.c_str(), &info) == 0 &&
                          !S_ISDIR(info.st_mode);
        const std::string file = self ? path : FileInsteadOfFolder(path);
        if (!file.empty()) {
            NoteFileErrorCode(ERROR_DIRECTORY, file);
            return;
        }
    }
    const WORD code = CodeOf(error, concern);
    const bool toFolder = concern == FileConcern::File && ConcernsTheFolder(code);
    NoteFileErrorCode(code, toFolder ? FolderOf(path) : path);
}

} // namespace win16

WORD GetLastFileError(LPSTR path, int size) {
    const auto& last = win16::Last();
    if (path != nullptr && size > 0) {
        // One byte is kept for the terminator, so a longer path is cut short and a size of 1
        // yields an empty string.
        const std::size_t n = std::min(last.path.size(), static_cast<std::size_t>(size - 1));
        std::memcpy(path, last.path.data(), n);
        path[n] = '\0';
    }
    return last.code;
}
