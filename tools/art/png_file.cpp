/*
 * Writes a picture to disk through libpng, either as 8-bit RGBA or as a 4-bit palette image. Both
 * overloads pass a callback to one helper, which opens the file, creates the libpng structures,
 * finishes the image and frees them. The callback sets the header, sends it with png_write_info
 * and then writes the rows from top to bottom, the order libpng requires.
 */
#include "png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace art {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Opens the file and a writer on it, then calls write(png, info); the
// writer is freed whatever happens.
template <typename Write>
void WithPngWriter(const std::string& path, Write write) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file)
        throw std::runtime_error("cannot write " + path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // One test covers both allocations, because info stays null when png is null.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("no memory for " + path);
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot write " + path);
    }
    png_init_io(png, file.get());
    write(png, info);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
}

} // namespace

void WritePng(const std::string& path, const SmoothPicture& picture) {
    WithPngWriter(path, [&](png_structp png, png_infop info) {
        png_set_IHDR(png, info, picture.width, picture.height, 8, PNG_COLOR_TYPE_RGB_ALPHA,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        // A row is width * 4 bytes, so with a width of 10 row 2 starts at byte 80. The cast makes
        // the product std::size_t rather than int.
        for (int y = 0; y < picture.height; ++y)
            png_write_row(png, &picture.rgba[static_cast<std::size_t>(y) * picture.width * 4]);
    });
}

void WritePng(const std::string& path, const Canvas& canvas) {
    WithPngWriter(path, [&](png_structp png, png_infop info) {
        png_set_IHDR(png, info, canvas.width(), canvas.height(), 4, PNG_COLOR_TYPE_PALETTE,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_color palette[16];
        png_byte alpha[16];
        for (int i = 0; i < 16; ++i) {
            palette[i] = {Palette[i].red, Palette[i].green, Palette[i].blue};
            alpha[i] = i == Transparent ? 0 : 255;
        }
        png_set_PLTE(png, info, palette, 16);
        png_set_tRNS(png, info, alpha, 16, nullptr);
        png_write_info(png, info);
        // Two pixels share a byte and an odd width rounds up: 5 pixels take 3 bytes, the last one
        // half used.
        std::vector<png_byte> row((canvas.width() + 1) / 2);
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                const int colour = canvas.at(x, y);
                // The left pixel goes into the high four bits, so colours 3 and 10 give 0x3A. An
                // even x assigns the whole byte, which also clears what the previous row left in
                // this reused buffer.
                png_byte& pair = row[x / 2];
                pair = x % 2 == 0 ? static_cast<png_byte>(colour << 4)
                                  : static_cast<png_byte>(pair | colour);
            }
            png_write_row(png, row.data());
        }
    });
}

} // namespace art
