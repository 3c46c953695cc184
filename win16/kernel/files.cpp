// OpenFile and the _l functions: DOS-style file handles over POSIX files. A
// created file is staged beside its target and replaces it when it is closed;
// a file that is read is used only when it is an ordinary file.
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

#include "kernel/atomic_file.h"
#include "kernel/file_error.h"
#include "kernel/paths.h"
#include "kernel/regular_file.h"
#include "kernel/rewrite_journal.h"
#include "win16/kernel.h"

namespace win16 {
namespace {

// Maps the Win16 file calls onto descriptors kept in one process-wide table. OpenFile resolves the
// name, then either finishes with the path itself (parse, exist, delete) or registers an
// OpenedFile, which _lread, _lwrite and _llseek look up by handle on each call. A created file's
// entry owns a StagedFile and borrows its descriptor in fd, so reading and seeking treat both
// kinds alike, while writing and closing go through the StagedFile. Fail copies the reason noted
// last into the caller's OFSTRUCT, so the reason has to be noted before it runs.
struct OpenedFile {
    int fd = -1;                        // -1 for a file rewritten in place
    std::unique_ptr<StagedFile> staged; // set for a created file
};

class FileTable {
  public:
    // Numbers only go up and are not given out again after a close, so a stale handle finds
    // nothing.
    HFILE add(OpenedFile file) {
        HFILE handle = next_++;
        files_.emplace(handle, std::move(file));
        return handle;
    }
    // The pointer stays good until this handle is closed: a std::map does not move its entries
    // when others come and go.
    OpenedFile* find(HFILE handle) {
        auto it = files_.find(handle);
        return it == files_.end() ? nullptr : &it->second;
    }
    bool close(HFILE handle) {
        auto it = files_.find(handle);
        if (it == files_.end())
            return false;
        bool ok;
        // The descriptor belongs to the StagedFile, so it is not closed separately here.
        if (it->second.staged)
            ok = it->second.staged->commit();
        else
            ok = ::close(it->second.fd) == 0;
        // The entry goes even when the commit or close failed, so closing the same handle again
        // returns false.
        files_.erase(it);
        return ok;
    }

  private:
    std::map<HFILE, OpenedFile> files_;
    HFILE next_ = 5; // after the standard DOS handles
};

FileTable& Files() {
    static FileTable table;
    return table;
}

// Fills the OFSTRUCT; false when the path does not fit its buffer.
bool Describe(LPOFSTRUCT info, const std::string& path, WORD error) {
    // The length limit holds without a structure too, so that a call succeeds or fails alike with
    // or without one.
    if (info == nullptr)
        return path.size() < OFS_MAXPATHNAME;
    std::memset(info, 0, sizeof *info);
    info->cBytes = sizeof *info;
    info->fFixedDisk = 1;
    info->nErrCode = error;
    if (path.size() >= OFS_MAXPATHNAME)
        return false;
    std::memcpy(info->szPathName, path.c_str(), path.size() + 1);
    return true;
}

HFILE Fail(LPOFSTRUCT info) {
    if (info != nullptr) {
        info->cBytes = sizeof *info;
        info->nErrCode = GetLastFileError(nullptr, 0);
    }
    return HFILE_ERROR;
}

HFILE Fail(LPOFSTRUCT info, WORD error, const std::string& path) {
    NoteFileErrorCode(error, path);
    return Fail(info);
}

int AccessFlags(UINT style) {
    // Only the low two bits choose the access: a style of 0x42 gives 2, OF_READWRITE. The value 3
    // falls to read-only.
    switch (style & 3) {
        case OF_WRITE:
            return O_WRONLY;
        case OF_READWRITE:
            return O_RDWR;
        default:
            return O_RDONLY;
    }
}

HFILE Create(const std::string& name, LPOFSTRUCT info) {
    std::string path = paths::CreationPath(name);
    // Tested before any folder or staged file is made, so an overlong path leaves nothing on disk.
    if (!Describe(info, path, 0))
        return Fail(info, ERROR_FILENAME_EXCED_RANGE, path);
    paths::MakeProgramFolder(FolderOf(path));
    OpenedFile file;
    file.staged = std::make_unique<StagedFile>(path);
    if (!file.staged->isOpen())
        return Fail(info);
    file.fd = file.staged->descriptor();
    return Files().add(std::move(file));
}

// A folder that refuses the removal (EACCES) is as good as read-only; EPERM
// is the file's own protection (immutable, or another's in a sticky folder).
HFILE Delete(const std::string& path, LPOFSTRUCT info) {
    if (::unlink(path.c_str()) == 0)
        return 1;
    if (errno == EACCES)
        NoteFileErrorCode(ERROR_WRITE_PROTECT, FolderOf(path));
    else
        NoteFileError(errno, path, FileConcern::File);
    return Fail(info);
}

HFILE Open(const std::string& path, LPOFSTRUCT info, UINT style) {
    // Has to come before the open, or the descriptor could show a rewrite that was left half done.
    RecoverRewrite(path);
    const int fd = OpenRegularFile(path, AccessFlags(style));
    if (fd < 0) {
        NoteFileError(errno, path, FileConcern::File);
        return Fail(info);
    }
    OpenedFile file;
    file.fd = fd;
    return Files().add(std::move(file));
}

} // namespace
} // namespace win16

HFILE OpenFile(LPCSTR name, LPOFSTRUCT info, UINT style) {
    using namespace win16;
    if (name == nullptr)
        return Fail(info, ERROR_FILE_NOT_FOUND, "");
    // The order of these tests decides between combined flags: creating wins over all others, and
    // deleting over OF_EXIST.
    if (style & OF_CREATE)
        return Create(name, info);
    // Gives the path a creation would use; the file need not exist and nothing is opened.
    if (style & OF_PARSE)
        return Describe(info, paths::CreationPath(name), 0) ? 0 : HFILE_ERROR;
    std::string path = paths::FindExisting(name);
    if (path.empty())
        return Fail(info, ERROR_FILE_NOT_FOUND, name);
    if (!Describe(info, path, 0))
        return Fail(info, ERROR_FILENAME_EXCED_RANGE, path);
    if (style & OF_DELETE)
        return Delete(path, info);
    if (style & OF_EXIST)
        return 1;
    return Open(path, info, style);
}

HFILE _lcreat(LPCSTR name, int) {
    OFSTRUCT info;
    return OpenFile(name, &info, OF_CREATE | OF_READWRITE);
}

UINT _lread(HFILE handle, LPVOID buffer, UINT count) {
    win16::OpenedFile* file = win16::Files().find(handle);
    if (file == nullptr || file->fd < 0)
        return static_cast<UINT>(HFILE_ERROR);
    UINT total = 0;
    auto* bytes = static_cast<char*>(buffer);
    // read may return less than asked, so only the end of the file gives a short total: 16 bytes
    // asked of a 10-byte file take one read of 10, one of 0, and return 10.
    while (total < count) {
        ssize_t n = ::read(file->fd, bytes + total, count - total);
        if (n < 0)
            return static_cast<UINT>(HFILE_ERROR);
        if (n == 0)
            break;
        total = static_cast<UINT>(total + n);
    }
    return total;
}

UINT _lwrite(HFILE handle, LPCSTR buffer, UINT count) {
    win16::OpenedFile* file = win16::Files().find(handle);
    if (file == nullptr)
        return static_cast<UINT>(HFILE_ERROR);
    // A failed write to a created file also keeps it from replacing the old one.
    if (file->staged)
        return file->staged->write(buffer, count) ? count : static_cast<UINT>(HFILE_ERROR);
    UINT total = 0;
    while (total < count) {
        ssize_t n = ::write(file->fd, buffer + total, count - total);
        if (n < 0 && errno == EINTR)
            continue;
        // A write that takes no bytes is reported as a full disk, as it sets no errno and
        // repeating it might never end. The path is empty because the table does not keep it.
        if (n <= 0) {
            win16::NoteFileError(n < 0 ? errno : ENOSPC, "", win16::FileConcern::File);
            return static_cast<UINT>(HFILE_ERROR);
        }
        total = static_cast<UINT>(total + n);
    }
    return total;
}

LONG _llseek(HFILE handle, LONG offset, int origin) {
    win16::OpenedFile* file = win16::Files().find(handle);
    if (file == nullptr || file->fd < 0 || origin < 0 || origin > 2)
        return HFILE_ERROR;
    // Indexed by origin, which the test above holds to 0 through 2.
    static const int whence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    off_t position = ::lseek(file->fd, offset, whence[origin]);
    // A larger position would not fit the LONG returned.
    if (position < 0 || position > 0x7FFFFFFF)
        return HFILE_ERROR;
    return static_cast<LONG>(position);
}

HFILE _lclose(HFILE handle) {
    // For a created file this is the step that replaces the target, so a failure here means the
    // new content was not put in place.
    return win16::Files().close(handle) ? 0 : HFILE_ERROR;
}
