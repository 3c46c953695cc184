/*
 * Opens ordinary files only and reads them whole into a string, leaving the cause of a failure in
 * errno. ReadRegularFile opens the path, hands the descriptor to ReadWhole and closes it again. No
 * more than the caller's limit is kept, and running out of memory ends as a failure, not as an
 * exception.
 */
#include "kernel/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace win16 {

int OpenRegularFile(const std::string& path, int flags) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        // Set after close, which may change errno itself; ReadRegularFile turns this value into
        // Missing.
        errno = ENOENT;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

ReadResult ReadWhole(int fd, std::string& text, std::size_t limit) {
    text.clear();
    struct stat info;
    try {
        if (::fstat(fd, &info) == 0 && info.st_size > 0)
            text.reserve(std::min(static_cast<std::size_t>(info.st_size), limit) + 1);
        char chunk[65536];
        for (off_t at = 0;;) {
            // Reading by offset starts at byte 0 wherever the descriptor stands, and leaves its
            // position alone.
            const ssize_t n = ::pread(fd, chunk, sizeof chunk, at);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return ReadResult::Failed;
            if (n == 0)
                return ReadResult::Read;
            if (text.size() + static_cast<std::size_t>(n) > limit) {
                errno = EFBIG;
                return ReadResult::Failed;
            }
            text.append(chunk, static_cast<std::size_t>(n));
            at += n;
        }
    } catch (const std::bad_alloc&) {
        errno = ENOMEM;
        return ReadResult::Failed;
    }
}

ReadResult ReadRegularFile(const std::string& path, std::string& text, std::size_t limit) {
    text.clear();
    const int fd = OpenRegularFile(path, O_RDONLY);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
    const ReadResult result = ReadWhole(fd, text, limit);
    // close may overwrite the errno that explains a failed read.
    const int error = errno;
    ::close(fd);
    errno = error;
    return result;
}

} // namespace win16
