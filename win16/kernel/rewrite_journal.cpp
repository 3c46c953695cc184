/*
 * Saves a file's old bytes on disk while the file is overwritten in place, and writes them back
 * when the overwrite did not finish. A writer calls begin, rewrites the file through its own
 * descriptor, then calls finish or rollBack. The lock on the journal decides who may act: begin,
 * RecoverRewrite and RecoverRewrites take it through LockJournal, which waits while a live writer
 * holds it. Recovery then runs through Recover, which checks the journal with ReadJournal, writes
 * with PutBack and unlinks the journal.
 */
#include "kernel/rewrite_journal.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "kernel/durable_writes.h"
#include "kernel/file_error.h"
#include "kernel/paths.h"
#include "kernel/regular_file.h"
#include "win16/kernel.h"

namespace win16 {
namespace {

// The first line of a journal, newline included; the path, the header line and the old bytes
// follow. The length is taken as sizeof less one, to leave out the terminating null.
constexpr char Magic[] = "zodikon rewrite journal 1\n";
constexpr char Prefix[] = ".rewrite-";
constexpr char Suffix[] = ".journal";

// The data folder comes first, and the state folder only when it is set and different. begin uses
// the first folder where it can lock a journal, so recovery has to look in both.
std::vector<std::string> JournalFolders() {
    std::vector<std::string> folders{paths::DataDirectory()};
    const std::string state = paths::StateDirectory();
    if (!state.empty() && state != folders.front())
        folders.push_back(state);
    return folders;
}

// Built from the identity and not the path, so two paths to one file share one journal and one
// lock. Device 2049 and inode 42 give ".rewrite-801-2a.journal".
std::string JournalName(const struct stat& info) {
    char name[96];
    std::snprintf(name, sizeof name, "%s%" PRIx64 "-%" PRIx64 "%s", Prefix,
                  static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                  Suffix);
    return name;
}

// Path and bytes run through the hash as one stream with no separator; the header stores the
// length of the bytes apart.
std::uint64_t Checksum(const std::string& path, const std::string& bytes) {
    std::uint64_t sum = 0xcbf29ce484222325u; // FNV-1a
    for (const std::string* text : {&path, &bytes})
        for (unsigned char c : *text) {
            sum ^= c;
            sum *= 0x100000001b3u;
        }
    return sum;
}

bool WriteAll(int fd, const std::string& bytes) {
    return win16::WriteAll(fd, bytes.data(), bytes.size(), 0);
}

// The journal under name, opened and locked (waiting for its writer), or -1
// when there is none or it went while this process waited.
int LockJournal(const std::string& name, bool create) {
    for (;;) {
        const int fd =
            ::open(name.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | (create ? O_CREAT : 0), 0600);
        if (fd < 0)
            return -1;
        // A signal may interrupt the wait, which is then taken up again. On a file system without
        // locks the journal is used unlocked; other errors give up, with errno saved across close.
        int locked;
        while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (locked != 0 && errno != ENOLCK && errno != EOPNOTSUPP && errno != ENOSYS) {
            const int error = errno;
            ::close(fd);
            errno = error;
            return -1;
        }
        // The lock belongs to the opened file, not to the name. If the last holder unlinked the
        // journal during the wait, this descriptor locks a file that nobody else can find, so a
        // creator tries again with a fresh one.
        struct stat held, named;
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
            ::lstat(name.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino)
            return fd;
        ::close(fd);
        if (!create)
            return -1; // its writer finished and removed it
    }
}

// Filled step by step by ReadJournal, so the values count only when that returned true.
struct Kept {
    std::string path;
    std::uint64_t device = 0, inode = 0;
    std::string bytes;
};

// What a complete journal keeps; false for one cut short.
bool ReadJournal(int fd, Kept& kept) {
    std::string text;
    if (ReadWhole(fd, text, static_cast<std::size_t>(1) << 31) != ReadResult::Read ||
        text.compare(0, sizeof Magic - 1, Magic) != 0)
        return false;
    const std::size_t pathEnd = text.find('\n', sizeof Magic - 1);
    if (pathEnd == std::string::npos)
        return false;
    kept.path = text.substr(sizeof Magic - 1, pathEnd - (sizeof Magic - 1));
    const std::size_t lineEnd = text.find('\n', pathEnd + 1);
    if (lineEnd == std::string::npos)
        return false;
    const std::string line = text.substr(pathEnd + 1, lineEnd - pathEnd - 1);
    std::uint64_t length = 0, sum = 0;
    char end = 0;
    // The trailing %c must find nothing: "801 2a 5 9f" converts four items and passes, while one
    // more character after the sum makes five and the journal is refused.
    if (std::sscanf(line.c_str(), "%" SCNx64 " %" SCNx64 " %" SCNu64 " %" SCNx64 "%c", &kept.device,
                    &kept.inode, &length, &sum, &end) != 4)
        return false;
    if (text.size() - lineEnd - 1 != length)
        return false;
    kept.bytes = text.substr(lineEnd + 1);
    return Checksum(kept.path, kept.bytes) == sum;
}

// Writes the kept bytes back over the file, when it is still the file that
// was being rewritten. False when that failed: the journal must stay.
bool PutBack(const Kept& kept) {
    // O_NONBLOCK keeps the open from hanging if the path now names a pipe.
    const int fd = ::open(kept.path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT || errno == ELOOP; // gone, or no longer that file
    struct stat info;
    // Stays true when another file has taken the path: nothing is written, and the caller may drop
    // the journal. Otherwise the old bytes go over the new ones and the truncation cuts off any
    // longer tail before fsync.
    bool ok = true;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::uint64_t>(info.st_dev) == kept.device &&
        static_cast<std::uint64_t>(info.st_ino) == kept.inode)
        ok = WriteAll(fd, kept.bytes) &&
             ::ftruncate(fd, static_cast<off_t>(kept.bytes.size())) == 0 && ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// A locked journal whose writer died: its bytes go back, then it goes.
// False when they could not go back: the journal stays.
bool Recover(int fd, const std::string& name, const std::string& folder) {
    // The unlink happens while the caller still holds the lock, so a process waiting in
    // LockJournal sees that the name is gone. The caller closes fd in either case.
    Kept kept;
    if (ReadJournal(fd, kept) && !PutBack(kept))
        return false;
    ::unlink(name.c_str());
    SyncFolder(folder);
    return true;
}

} // namespace

// Only releases the lock. If neither finish nor rollBack was called, the journal stays on disk for
// a later recovery.
RewriteJournal::~RewriteJournal() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool RewriteJournal::begin(const std::string& path, int fd) {
    path_ = path;
    target_ = fd;
    struct stat info;
    // The identity comes from the descriptor that will be written, and the path is checked against
    // it further down.
    if (::fstat(fd, &info) != 0) {
        NoteFileError(errno, path, FileConcern::File);
        return false;
    }
    // The old bytes of a writer that died go back first: the bytes kept now
    // must be a whole file, and only one journal may speak for the file.
    if (!RecoverRewrite(path)) {
        NoteFileError(errno, path, FileConcern::File);
        return false;
    }
    const std::string name = JournalName(info);
    int error = EACCES;
    std::string refused;
    for (const std::string& folder : JournalFolders()) {
        paths::MakeProgramFolder(folder);
        fd_ = LockJournal(folder + "/" + name, true);
        if (fd_ >= 0) {
            folder_ = folder;
            name_ = folder + "/" + name;
            break;
        }
        error = errno;
        refused = folder;
    }
    if (fd_ < 0) {
        NoteFileError(error, refused, FileConcern::Folder);
        return false;
    }
    // The old bytes, read after the lock: no other writer is between.
    const int reader = OpenRegularFile(path, O_RDONLY);
    struct stat read;
    // The path may have been given to another file since the caller opened it; its bytes would
    // then be the wrong ones to keep.
    const bool same = reader >= 0 && ::fstat(reader, &read) == 0 && read.st_dev == info.st_dev &&
                      read.st_ino == info.st_ino;
    const bool whole =
        same && ReadWhole(reader, old_, static_cast<std::size_t>(-1)) == ReadResult::Read;
    if (reader >= 0)
        ::close(reader);
    if (!whole) {
        NoteFileErrorCode(ERROR_READ_FAULT, path);
        remove();
        return false;
    }
    // Device, inode and checksum are hexadecimal and the length is decimal, in the order that
    // ReadJournal scans them.
    char line[128];
    std::snprintf(line, sizeof line, "%" PRIx64 " %" PRIx64 " %zu %" PRIx64 "\n",
                  static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                  old_.size(), Checksum(path, old_));
    std::string journal = Magic;
    journal.append(path).append("\n").append(line).append(old_);
    // An existing journal is opened without being emptied, hence the truncation first. The file is
    // synced before its folder, and true is returned only after both, so the caller does not touch
    // the target before the copy would survive a crash.
    if (::ftruncate(fd_, 0) != 0 || !WriteAll(fd_, journal) || ::fsync(fd_) != 0 ||
        !SyncFolder(folder_)) {
        NoteFileError(errno, name_, FileConcern::File);
        remove();
        return false;
    }
    return true;
}

// The caller must have synced the new content first: once the journal is unlinked, the old bytes
// exist only in old_, which rollBack uses if the removal fails.
bool RewriteJournal::finish() {
    if (fd_ < 0)
        return false;
    if (::unlink(name_.c_str()) != 0 || !SyncFolder(folder_)) {
        NoteFileError(errno, folder_, FileConcern::Folder);
        rollBack();
        return false;
    }
    ::close(fd_);
    fd_ = -1;
    return true;
}

void RewriteJournal::rollBack() {
    // Nothing is held after a failed begin or a completed finish, so the call then does nothing.
    if (fd_ < 0)
        return;
    if (restore())
        remove();
    else {
        ::close(fd_); // kept for a later recovery
        fd_ = -1;
    }
}

bool RewriteJournal::restore() {
    return WriteAll(target_, old_) && ::ftruncate(target_, static_cast<off_t>(old_.size())) == 0 &&
           ::fsync(target_) == 0;
}

void RewriteJournal::remove() {
    ::unlink(name_.c_str());
    SyncFolder(folder_);
    ::close(fd_);
    fd_ = -1;
}

// Waits for the journal's lock, so it must not be called for a file whose RewriteJournal is still
// open in the same thread: flock treats the two descriptors as rivals. begin therefore calls it
// before taking its own lock.
bool RecoverRewrite(const std::string& path) {
    struct stat info;
    // Without a regular file there is no identity to look for, and this counts as success.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return true;
    const std::string name = JournalName(info);
    bool recovered = true;
    for (const std::string& folder : JournalFolders()) {
        const std::string journal = folder + "/" + name;
        if (::access(journal.c_str(), F_OK) != 0)
            continue;
        const int fd = LockJournal(journal, false);
        if (fd < 0)
            continue;
        if (!Recover(fd, journal, folder)) {
            // close may change errno, which begin reports. The loop goes on, so a journal in the
            // other folder still gets its turn.
            const int error = errno;
            recovered = false;
            ::close(fd);
            errno = error;
            continue;
        }
        ::close(fd);
    }
    return recovered;
}

void RecoverRewrites() {
    for (const std::string& folder : JournalFolders()) {
        DIR* dir = ::opendir(folder.c_str());
        if (dir == nullptr)
            continue;
        // Names are gathered before any recovery, because Recover unlinks entries of the folder
        // being listed.
        std::vector<std::string> names;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.starts_with(Prefix) && name.ends_with(Suffix))
                names.push_back(folder + "/" + name);
        }
        ::closedir(dir);
        for (const std::string& journal : names) {
            const int fd = LockJournal(journal, false);
            if (fd < 0)
                continue;
            Recover(fd, journal, folder);
            ::close(fd);
        }
    }
}

} // namespace win16
