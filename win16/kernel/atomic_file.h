// Replacing a file as a whole. The new content goes to a staged file beside
// the file, is flushed to disk, and takes the file's place only when it is
// complete; a crash or a failed write leaves the old file as it was.
//
// - Symbolic links are followed: the file that a link leads to is replaced,
//   and the link stays. In a sticky folder that everyone may write, a link
//   that another user made is not followed (ERROR_FOREIGN_LINK).
// - A file that exists is replaced only when it may be opened for writing
//   and is an ordinary file; its mode, and where the process may its owner,
//   carry over. A new file gets the mode that the umask gives.
// - A file that did not exist when the staging began never replaces one
//   that appeared since.
// - When the folder refuses a new file but the file itself may be written,
//   the file is rewritten in place instead, its old content kept meanwhile
//   in a journal that puts it back after a crash (kernel/rewrite_journal.h).
// - After a commit, the file and its folder entry are on the disk.
//
// Every failure is noted for GetLastFileError.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace win16 {

class StagedFile {
  public:
    explicit StagedFile(const std::string& target);
    ~StagedFile(); // discards what was not committed
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // The staged file, for reading and seeking; -1 while the file is
    // rewritten in place (the new content is then kept in memory).
    int descriptor() const { return inPlace_ ? -1 : fd_; }
    // False on a failed write: the file will then not be committed.
    bool write(const void* data, std::size_t size);
    // Puts the new content in the file's place; false leaves the file as it was.
    bool commit();

  private:
    bool checkTarget();
    bool stageBeside();
    bool rewriteInPlace();
    bool moveIntoPlace();
    void fail(int error, const std::string& path, bool aboutFolder);

    std::string target_; // links followed
    std::string staged_;
    int fd_ = -1;
    int targetFd_ = -1; // the existing file, opened for writing
    bool targetExisted_ = false;
    struct stat old_ {}; // the existing file's mode and owner
    bool inPlace_ = false;
    bool failed_ = false;
    std::string pending_; // the content for a rewrite in place
};

// Where a write to path goes, its links followed; empty, with the reason
// noted for GetLastFileError, for a loop of links or a link not followed.
std::string WriteTarget(const std::string& path);

// Writes the whole content in one replacement.
bool ReplaceFile(const std::string& target, std::string_view content);

} // namespace win16
