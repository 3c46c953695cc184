// The two steps that every careful write of the kernel's files takes: all
// the bytes written, whatever the system hands back at a time, and a folder's
// entries synced to the disk after a file in it was made, renamed or removed.
#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>

namespace win16 {

// Writes all size bytes, at the offset `at` (pwrite), or at the file's
// position when at is negative. False with errno set (ENOSPC when the system
// wrote nothing) when it could not.
bool WriteAll(int fd, const char* bytes, std::size_t size, off_t at);

// Syncs the folder's entries; true also where the file system cannot sync
// a folder (EINVAL, EROFS) or the folder cannot be opened to do it.
bool SyncFolder(const std::string& folder);

} // namespace win16
