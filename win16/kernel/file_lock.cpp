#include "kernel/file_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "kernel/file_error.h"
#include "win16/kernel.h"

namespace win16 {

namespace {

bool IsOtherThanAFile(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

} // namespace

FileLock::FileLock(const std::string& path) {
    for (;;) {
        // A device is not even opened: opening some has effects of its own.
        if (IsOtherThanAFile(path)) {
            NoteFileErrorCode(ERROR_INVALID_ACCESS, path);
            return;
        }
        const int fd =
            ::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd < 0) {
            const int error = errno;
            const bool exists = ::access(path.c_str(), F_OK) == 0;
            NoteFileError(error, path, exists ? FileConcern::File : FileConcern::Folder);
            return;
        }
        struct stat held, named;
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            ::close(fd);
            NoteFileErrorCode(ERROR_INVALID_ACCESS, path);
            return;
        }
        int locked;
        while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        // A file system without locks is written unlocked rather than never.
        if (locked != 0 && errno != ENOLCK && errno != EOPNOTSUPP && errno != ENOSYS) {
            NoteFileError(errno, path, FileConcern::File);
            ::close(fd);
            return;
        }
        if (::stat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
            named.st_ino == held.st_ino) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            fd_ = fd;
            return;
        }
        ::close(fd); // replaced while this writer waited: lock the new file
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace win16
