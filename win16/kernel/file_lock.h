// An exclusive advisory lock (flock) on a file, held for one
// read-change-write, so that two copies of the program that change the same
// settings file one after the other keep each other's changes.
#pragma once

#include <string>

namespace win16 {

class FileLock {
  public:
    // Opens the file for writing (making it, empty, when it is missing) and
    // waits for its lock. The file replaced under a waiting writer is the one
    // to lock, so the lock is taken again until the name still means the
    // locked file.
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool isLocked() const { return fd_ >= 0; }
    // The locked file, open for reading and writing.
    int descriptor() const { return fd_; }

  private:
    int fd_ = -1;
};

} // namespace win16
