#include "kernel/staged_leftovers.h"

#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win16 {
namespace {

constexpr char Marker[] = ".saving-";
constexpr std::size_t MarkerLength = sizeof Marker - 1;
constexpr std::size_t NumberLength = 8;

bool IsHexDigits(const char* text, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (std::strchr("0123456789abcdef", text[i]) == nullptr || text[i] == '\0')
            return false;
    return true;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the file when nobody holds its lock. The lock is taken on the file
// that the name means at this moment, and the name is checked again under it,
// so that a live writer's file is never removed.
void RemoveIfAbandoned(int folder, const char* name) {
    const int fd = ::openat(folder, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat held, named;
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(held, named))
        ::unlinkat(folder, name, 0);
    ::close(fd);
}

} // namespace

std::string StagedFileName(const std::string& target, unsigned number) {
    const std::size_t slash = target.rfind('/');
    const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
    char suffix[MarkerLength + NumberLength + 1];
    std::snprintf(suffix, sizeof suffix, "%s%08x", Marker, number);
    return target.substr(0, base) + "." + target.substr(base) + suffix;
}

bool IsStagedFileName(const std::string& name) {
    const std::size_t tail = MarkerLength + NumberLength;
    if (name.size() < 2 + tail || name.front() != '.')
        return false;
    const char* end = name.c_str() + name.size() - tail;
    return std::strncmp(end, Marker, MarkerLength) == 0 &&
           IsHexDigits(end + MarkerLength, NumberLength);
}

void RemoveStagedLeftovers(const std::string& folder) {
    static std::set<std::string> cleaned;
    static pid_t cleaner = 0;
    if (cleaner != ::getpid()) { // a forked child is a writer of its own
        cleaned.clear();
        cleaner = ::getpid();
    }
    if (!cleaned.insert(folder).second)
        return;
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr)
        return;
    const int fd = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing))
        if (IsStagedFileName(entry->d_name))
            RemoveIfAbandoned(fd, entry->d_name);
    ::closedir(listing);
}

} // namespace win16
