// PNG output through libpng's simplified API.
#include "gdi/png.h"

#include <png.h>

#include <vector>

namespace win16::gdi {

// Returns false before any allocation for a null path, a scale below 1, an empty canvas, or fewer
// pixels than its size needs.
bool WritePng(const Canvas& canvas, const char* path, int scale) {
    if (!path || scale < 1 || canvas.width <= 0 || canvas.height <= 0 ||
        canvas.pixels.size() < static_cast<std::size_t>(canvas.width) * canvas.height)
        return false;
    const int width = canvas.width * scale;
    const int height = canvas.height * scale;
    std::vector<png_byte> rgb(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        // Integer division repeats each source row and column: at scale 3, output rows 0 to 2 read
        // row 0 and row 3 reads row 1.
        const std::uint32_t* in =
            canvas.pixels.data() + static_cast<std::size_t>(y / scale) * canvas.width;
        png_byte* out = rgb.data() + static_cast<std::size_t>(y) * width * 3;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = in[x / scale];
            // The casts keep the low 8 bits, so 0x00112233 is written as 11 22 33.
            out[x * 3] = static_cast<png_byte>(p >> 16);
            out[x * 3 + 1] = static_cast<png_byte>(p >> 8);
            out[x * 3 + 2] = static_cast<png_byte>(p);
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    const bool ok = png_image_write_to_file(&image, path, 0, rgb.data(), width * 3, nullptr) != 0;
    // Runs whether or not the write succeeded, hence the saved result.
    png_image_free(&image);
    return ok;
}

} // namespace win16::gdi
