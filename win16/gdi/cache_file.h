// The start-up caches' files (fontconfig's answers, rendered glyphs): read
// only whole, from an ordinary file of bounded size whose sum holds, and
// written whole through a new file renamed over the old, so that a start
// that reads one meanwhile sees the old text or the new, never a part.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace win16::gdi {

// The body of the cache file, or nothing when there is none, it is no
// ordinary file, it holds more than limit bytes or its sum does not hold.
std::optional<std::string> ReadCacheFile(const std::string& path, std::size_t limit);

// Writes the body with its sum. A cache is only for speed: a file that
// cannot be written is passed over.
void WriteCacheFile(const std::string& path, const std::string& body);

} // namespace win16::gdi
