/*
 * Stores cache text with a checksum as its last line, which the writer appends and the reader
 * verifies and strips.
 */
#include "gdi/cache_file.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "gdi/cache_sum.h"
#include "kernel/durable_writes.h"
#include "kernel/regular_file.h"

namespace win16::gdi {

std::optional<std::string> ReadCacheFile(const std::string& path, std::size_t limit) {
    std::string text;
    if (path.empty() || ReadRegularFile(path, text, limit) != ReadResult::Read)
        return std::nullopt;
    const std::optional<std::string_view> body = CheckedBody(text);
    if (!body)
        return std::nullopt; // cut short or changed since it was written
    // The view points into text, which is destroyed on return, so the body is copied out.
    return std::string(*body);
}

void WriteCacheFile(const std::string& path, const std::string& body) {
    if (path.empty())
        return;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    // Staged in the target's own directory, because rename cannot move a file across filesystems.
    std::string staged = path + ".XXXXXX";
    const int descriptor = ::mkstemp(staged.data());
    if (descriptor < 0)
        return;
    const std::string text = body + SumLine(body);
    const bool written = WriteAll(descriptor, text.data(), text.size(), -1);
    ::close(descriptor);
    // After a failure the old file stays as it was and only the staged one is removed.
    if (!written || std::rename(staged.c_str(), path.c_str()) != 0)
        std::remove(staged.c_str());
}

} // namespace win16::gdi
