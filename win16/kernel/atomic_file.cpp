#include "kernel/atomic_file.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <new>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include "kernel/durable_writes.h"
#include "kernel/file_error.h"
#include "kernel/paths.h"
#include "kernel/rewrite_journal.h"
#include "kernel/staged_leftovers.h"
#include "win16/kernel.h"

namespace win16 {
namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool LocksUnsupported(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS;
}

unsigned RandomNumber() {
    unsigned number = 0;
    if (::getrandom(&number, sizeof number, GRND_NONBLOCK) != sizeof number)
        number = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                       ::getpid());
    return number;
}

// The staged file under a fresh name, locked by this writer before anyone can
// take it for a dead writer's leftover (the name is checked again under the lock).
int CreateLockedFile(std::string& name, const std::string& target) {
    constexpr int Attempts = 100;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        name = StagedFileName(target, RandomNumber());
        const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return -1;
        // Where the file system has no locks, the file goes unlocked: no
        // cleaner removes a file that it cannot lock.
        const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0 || LocksUnsupported(errno);
        struct stat held, named;
        if (locked && ::fstat(fd, &held) == 0 && ::stat(name.c_str(), &named) == 0 &&
            SameFile(held, named))
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// The replacement keeps the old file's mode, and its owner where the process may.
void CarryOver(int staged, const struct stat& old) {
    // A process that may not give the file away keeps it as its own.
    if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
        ::fchown(staged, old.st_uid, old.st_gid) != 0)
        errno = 0;
    ::fchmod(staged, old.st_mode & 07777);
}

// Puts a new file in place unless a file of that name has appeared meanwhile.
bool PlaceNewFile(const std::string& staged, const std::string& target) {
    if (::renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    // A file system without the no-replace rename still makes links exclusively.
    if (::link(staged.c_str(), target.c_str()) != 0)
        return false;
    ::unlink(staged.c_str());
    return true;
}

} // namespace

std::string WriteTarget(const std::string& path) {
    std::string refused;
    std::string target = paths::FinalTarget(path, &refused);
    if (!refused.empty())
        NoteFileErrorCode(ERROR_FOREIGN_LINK, refused);
    else if (target.empty())
        NoteFileError(errno, path, FileConcern::File);
    return target;
}

StagedFile::StagedFile(const std::string& target) : target_(WriteTarget(target)) {
    if (target_.empty()) {
        failed_ = true;
        return;
    }
    if (!checkTarget())
        return;
    if (stageBeside())
        return;
    if (targetFd_ >= 0 && (errno == EACCES || errno == EPERM)) {
        // The folder refuses a new file, but the file itself may be written.
        inPlace_ = true;
        fd_ = targetFd_;
        targetFd_ = -1;
        return;
    }
    fail(errno, FolderOf(target_), true);
}

StagedFile::~StagedFile() {
    if (!staged_.empty())
        ::unlink(staged_.c_str());
    if (fd_ >= 0)
        ::close(fd_);
    if (targetFd_ >= 0)
        ::close(targetFd_);
}

void StagedFile::fail(int error, const std::string& path, bool aboutFolder) {
    failed_ = true;
    NoteFileError(error, path, aboutFolder ? FileConcern::Folder : FileConcern::File);
}

// An existing file must be an ordinary one that may be opened for writing; a
// new one needs its folder.
bool StagedFile::checkTarget() {
    struct stat info;
    if (::lstat(target_.c_str(), &info) != 0) {
        if (errno != ENOENT && errno != ENOTDIR) {
            fail(errno, target_, false);
            return false;
        }
        struct stat folder;
        const std::string name = FolderOf(target_);
        const bool there = ::stat(name.c_str(), &folder) == 0;
        if (!there || !S_ISDIR(folder.st_mode)) {
            // A file where the folder should be is no missing folder.
            fail(there || errno == ENOTDIR ? ENOTDIR : ENOENT, name, true);
            return false;
        }
        return true;
    }
    if (S_ISREG(info.st_mode))
        targetFd_ = ::open(target_.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    else
        errno = EISDIR;
    if (targetFd_ < 0 || ::fstat(targetFd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (errno == EISDIR || targetFd_ >= 0) {
            failed_ = true;
            NoteFileErrorCode(ERROR_INVALID_ACCESS, target_);
        } else {
            fail(errno, target_, false);
        }
        return false;
    }
    targetExisted_ = true;
    old_ = info;
    return true;
}

bool StagedFile::stageBeside() {
    RemoveStagedLeftovers(FolderOf(target_));
    fd_ = CreateLockedFile(staged_, target_);
    if (fd_ < 0) {
        staged_.clear();
        return false;
    }
    if (targetExisted_)
        CarryOver(fd_, old_);
    return true;
}

bool StagedFile::write(const void* data, std::size_t size) {
    if (fd_ < 0 || failed_)
        return false;
    const auto* bytes = static_cast<const char*>(data);
    if (inPlace_) {
        try {
            pending_.append(bytes, size);
        } catch (const std::bad_alloc&) {
            fail(ENOMEM, target_, false);
            return false;
        }
        return true;
    }
    if (!WriteAll(fd_, bytes, size, -1)) {
        fail(errno, target_, false);
        return false;
    }
    return true;
}

bool StagedFile::commit() {
    if (fd_ < 0 || failed_)
        return false;
    const bool ok = inPlace_ ? rewriteInPlace() : moveIntoPlace();
    ::close(fd_); // only now: the lock keeps the staged file this writer's
    fd_ = -1;
    return ok;
}

bool StagedFile::moveIntoPlace() {
    if (::fsync(fd_) != 0) {
        fail(errno, target_, false);
        return false;
    }
    const bool placed = targetExisted_ ? ::rename(staged_.c_str(), target_.c_str()) == 0
                                       : PlaceNewFile(staged_, target_);
    if (!placed) {
        fail(errno, errno == EEXIST ? target_ : FolderOf(target_), errno != EEXIST);
        return false;
    }
    staged_.clear();
    if (!SyncFolder(FolderOf(target_))) {
        fail(errno, FolderOf(target_), true);
        return false;
    }
    return true;
}

// The old content is kept in a journal first, so that a crash midway, which
// leaves new bytes followed by old ones, is undone before the file is read.
bool StagedFile::rewriteInPlace() {
    RewriteJournal journal;
    if (!journal.begin(target_, fd_)) {
        failed_ = true;
        return false;
    }
    if (!WriteAll(fd_, pending_.data(), pending_.size(), 0) ||
        ::ftruncate(fd_, static_cast<off_t>(pending_.size())) != 0 || ::fsync(fd_) != 0) {
        fail(errno, target_, false);
        journal.rollBack();
        return false;
    }
    if (!journal.finish()) {
        failed_ = true;
        return false;
    }
    return true;
}

bool ReplaceFile(const std::string& target, std::string_view content) {
    StagedFile file(target);
    return file.isOpen() && file.write(content.data(), content.size()) && file.commit();
}

} // namespace win16
