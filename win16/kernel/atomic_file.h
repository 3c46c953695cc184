// Replacing a file as a whole: the new content goes to a temporary file beside
// it, is flushed to disk, and is renamed over the old file only when complete.
#pragma once

#include <string>
#include <string_view>

namespace win16 {

class StagedFile {
  public:
    // Opens a temporary file beside the target (whose directory must exist).
    explicit StagedFile(std::string target);
    ~StagedFile(); // discards what was not committed
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int descriptor() const { return fd_; }
    // Flushes, closes and renames over the target; false leaves the target as it was.
    bool commit();

  private:
    std::string target_;
    std::string temporary_;
    int fd_ = -1;
};

// Writes the whole content in one replacement.
bool ReplaceFile(const std::string& target, std::string_view content);

} // namespace win16
