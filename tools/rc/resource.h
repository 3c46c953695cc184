// What the compiler produces: named resources holding the bytes of the 16-bit
// formats, ready to be written out as a linkable table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

// A resource type or name: an integer id or a string.
struct ResourceKey {
    bool isId = false;
    std::uint16_t id = 0;
    std::string name;
};

// The standard types, by their documented ids.
constexpr std::uint16_t kTypeIcon = 1;
constexpr std::uint16_t kTypeBitmap = 2;
constexpr std::uint16_t kTypeMenu = 4;
constexpr std::uint16_t kTypeDialog = 5;

struct Resource {
    ResourceKey type;
    ResourceKey name;
    std::vector<std::uint8_t> data;
};

// A failure while compiling, told as "file:line: message".
struct CompileError {
    std::string file;
    int line = 0;
    std::string message;
    std::string text() const { return file + ":" + std::to_string(line) + ": " + message; }
};

bool SameKey(const ResourceKey& a, const ResourceKey& b);

} // namespace rc
