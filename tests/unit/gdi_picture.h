// Pixel tests of the GDI: a canvas with a device context drawing into it,
// like a window's, and a fixture that writes the canvas as a PNG when a test
// fails, so that the failure can be looked at.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "gdi/png.h"
#include "gdi/surface.h"
#include "win16/gdi.h"

namespace gdi_test {

using win16::gdi::Canvas;

// A canvas and a device context over the whole of it (or over its visible
// rectangles, with the window's logical origin at origin).
struct Surface {
    Canvas canvas;
    HDC dc = 0;

    Surface(int width, int height, std::uint32_t fill = 0xFFFFFF) {
        canvas.resize(width, height, fill);
        dc = win16::gdi::CreateSurfaceDC({&canvas, {0, 0}, {{0, 0, width, height}}, 0});
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface() { win16::gdi::DeleteSurfaceDC(dc); }

    // 0x00RRGGBB, as the canvas stores it.
    std::uint32_t at(int x, int y) const {
        return canvas.pixels[static_cast<std::size_t>(y) * canvas.width + x];
    }
    int count(std::uint32_t pixel) const {
        int n = 0;
        for (std::uint32_t p : canvas.pixels)
            n += p == pixel;
        return n;
    }
};

// Writes the pictures of a failed test to $ZODIKON_TEST_PICTURES (default:
// gdi-failures in the working directory), at 1x and 2x.
class PictureTest : public ::testing::Test {
  protected:
    Surface* picture = nullptr;

    void TearDown() override {
        if (!HasFailure() || !picture)
            return;
        const char* dir = std::getenv("ZODIKON_TEST_PICTURES");
        std::filesystem::path out = dir ? dir : "gdi-failures";
        std::filesystem::create_directories(out);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name)
            if (c == '/')
                c = '_';
        win16::gdi::WritePng(picture->canvas, (out / (name + ".png")).c_str(), 1);
        win16::gdi::WritePng(picture->canvas, (out / (name + "@2x.png")).c_str(), 2);
        std::printf("picture: %s\n", (out / (name + ".png")).c_str());
    }
};

} // namespace gdi_test
