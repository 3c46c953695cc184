// Appends little-endian numbers and NUL-ended strings, as the 16-bit
// resource formats store them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace rc {

class ByteWriter {
  public:
    void u8(std::uint32_t v) { bytes_.push_back(static_cast<std::uint8_t>(v)); }
    void u16(std::uint32_t v) {
        u8(v);
        u8(v >> 8);
    }
    void u32(std::uint32_t v) {
        u16(v);
        u16(v >> 16);
    }
    void str(std::string_view s) {
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        u8(0);
    }
    std::vector<std::uint8_t>& bytes() { return bytes_; }

  private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace rc
