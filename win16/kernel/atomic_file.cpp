#include "kernel/atomic_file.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace win16 {

StagedFile::StagedFile(std::string target) : target_(std::move(target)) {
    std::vector<char> pattern(target_.begin(), target_.end());
    for (char c : std::string_view(".new-XXXXXX"))
        pattern.push_back(c);
    pattern.push_back('\0');
    fd_ = ::mkstemp(pattern.data());
    if (fd_ >= 0) {
        temporary_ = pattern.data();
        // Keep the old file's permissions, or the usual ones for a new file.
        struct stat old;
        ::fchmod(fd_, ::stat(target_.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
    }
}

StagedFile::~StagedFile() {
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(temporary_.c_str());
    }
}

bool StagedFile::commit() {
    if (fd_ < 0)
        return false;
    bool ok = ::fsync(fd_) == 0;
    ok = ::close(fd_) == 0 && ok;
    fd_ = -1;
    if (ok && ::rename(temporary_.c_str(), target_.c_str()) == 0)
        return true;
    ::unlink(temporary_.c_str());
    return false;
}

bool ReplaceFile(const std::string& target, std::string_view content) {
    StagedFile file(target);
    if (!file.isOpen())
        return false;
    while (!content.empty()) {
        ssize_t n = ::write(file.descriptor(), content.data(), content.size());
        if (n <= 0)
            return false;
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return file.commit();
}

} // namespace win16
