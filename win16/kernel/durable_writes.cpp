/*
 * Repeats short or interrupted writes until nothing is left, and flushes a folder through a
 * descriptor opened just for that.
 */
#include "kernel/durable_writes.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace win16 {

bool WriteAll(int fd, const char* bytes, std::size_t size, off_t at) {
    while (size > 0) {
        const ssize_t n = at < 0 ? ::write(fd, bytes, size) : ::pwrite(fd, bytes, size, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        // With 10 bytes due at offset 100 and 4 written, the next round writes 6 at 104.
        bytes += n;
        size -= static_cast<std::size_t>(n);
        if (at >= 0)
            at += n;
    }
    return true;
}

bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
    // Closing may change errno, from which the caller takes the reason of a failed sync.
    const int error = errno;
    ::close(fd);
    errno = error;
    return ok;
}

} // namespace win16
