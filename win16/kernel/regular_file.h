// Opening a file that is to be read: without blocking on a pipe or a device,
// and only when it is an ordinary file.
#pragma once

#include <cstddef>
#include <string>

namespace win16 {

// A descriptor of path opened with the access flags, or -1 with errno set; a
// path that is not an ordinary file (a FIFO, a device, a folder) fails as a
// missing one does, with ENOENT.
int OpenRegularFile(const std::string& path, int flags);

enum class ReadResult { Read, Missing, Failed };

// The whole content of a descriptor, read from its start. Failed (with errno)
// on a read error, when it holds more than limit bytes, or when there is not
// the memory for it.
ReadResult ReadWhole(int fd, std::string& text, std::size_t limit);
// The whole content of an ordinary file. Missing when there is no file, or
// only something that is not an ordinary file, of that name.
ReadResult ReadRegularFile(const std::string& path, std::string& text,
                           std::size_t limit = static_cast<std::size_t>(-1));

} // namespace win16
