// A top-level window's backing store: the pixels that the GDI draws into and
// the backend shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace win16::backend {

// Pixels 0x00RRGGBB, row-major, top row first.
struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    void resize(int w, int h, std::uint32_t fill = 0) {
        width = w;
        height = h;
        pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill);
    }
    std::uint32_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
};

} // namespace win16::backend
