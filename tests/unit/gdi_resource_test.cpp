// Bitmaps and icons from resources: LoadBitmap reads a packed DIB, LoadIcon
// one image of an icon file, drawn through its mask.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gdi_picture.h"
#include "win16/resource.h"
#include "win16/resource_table.h"

using gdi_test::PictureTest;
using gdi_test::Surface;

namespace {

// 2 x 2 at 24 bits: red, green over blue, white (rows bottom first).
const BYTE kSmallBitmap[] = {40, 0, 0,   0,  2,   0, 0,   0, 2, 0,   0,   0,   1, 0, 24, 0, 0,
                             0,  0, 0,   16, 0,   0, 0,   0, 0, 0,   0,   0,   0, 0, 0,  0, 0,
                             0,  0, 0,   0,  0,   0, 255, 0, 0, 255, 255, 255, 0, 0, // blue, white
                             0,  0, 255, 0,  255, 0, 0,   0};                        // red, green

// A 32 x 32 icon at 4 bits: colour index 9 (red) on the left half and 0
// elsewhere; the mask is set (screen shows) on the right half, and on the
// top row of the left half, where the red inverts the screen.
std::vector<BYTE> IconImage() {
    std::vector<BYTE> bytes(40 + 64 + 16 * 32 + 4 * 32, 0);
    const BITMAPINFOHEADER header{40, 32, 64, 1, 4, BI_RGB, 0, 0, 0, 16, 0};
    std::memcpy(bytes.data(), &header, 40);
    bytes[40 + 9 * 4 + 2] = 255; // entry 9: red
    BYTE* colour = bytes.data() + 104;
    BYTE* mask = colour + 16 * 32;
    for (int row = 0; row < 32; ++row) {
        std::memset(colour + row * 16, 0x99, 8);
        const bool top = row == 31;
        mask[row * 4] = mask[row * 4 + 1] = top ? 0xFF : 0x00;
        mask[row * 4 + 2] = mask[row * 4 + 3] = 0xFF;
    }
    return bytes;
}

class ResourceTest : public PictureTest {
  protected:
    void SetUp() override {
        icon_ = IconImage();
        truncated_.assign(kSmallBitmap, kSmallBitmap + sizeof kSmallBitmap - 1);
        entries_ = {
            {2, nullptr, 0, "SMALL", kSmallBitmap, sizeof kSmallBitmap},
            {2, nullptr, 0, "BROKEN", truncated_.data(), static_cast<DWORD>(truncated_.size())},
            {1, nullptr, 100, nullptr, icon_.data(), static_cast<DWORD>(icon_.size())}};
        win16::RegisterResourceTable(entries_.data(), entries_.size());
    }
    void TearDown() override {
        PictureTest::TearDown();
        win16::UnregisterResourceTable(entries_.data());
    }
    std::vector<BYTE> icon_, truncated_;
    std::vector<win16::ResourceEntry> entries_;
};

TEST_F(ResourceTest, LoadBitmapReadsThePackedDibByAnyCaseOfItsName) {
    Surface window(4, 4, 0);
    picture = &window;
    HBITMAP bitmap = LoadBitmap(1, "Small");
    ASSERT_NE(bitmap, 0);
    BITMAP info{};
    GetObject(bitmap, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 2);
    EXPECT_EQ(info.bmHeight, 2);
    HDC memory = CreateCompatibleDC(window.dc);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(window.dc, 0, 0, 2, 2, memory, 0, 0, SRCCOPY);
    EXPECT_EQ(window.at(0, 0), 0xFF0000u);
    EXPECT_EQ(window.at(1, 0), 0x00FF00u);
    EXPECT_EQ(window.at(0, 1), 0x0000FFu);
    EXPECT_EQ(window.at(1, 1), 0xFFFFFFu);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);

    EXPECT_EQ(LoadBitmap(1, "Missing"), 0);
    EXPECT_EQ(LoadBitmap(1, "Broken"), 0) << "rows cut short";
}

TEST_F(ResourceTest, IconsCoverWhereTheMaskIsClearAndInvertWhereItIsSet) {
    Surface window(40, 40, 0x00FF00);
    picture = &window;
    HICON icon = LoadIcon(1, MAKEINTRESOURCE(100));
    ASSERT_NE(icon, 0);
    EXPECT_EQ(LoadIcon(1, MAKEINTRESOURCE(100)), icon);
    DrawIcon(window.dc, 2, 3, icon);
    EXPECT_EQ(window.at(2, 10), 0xFF0000u) << "colour where the mask is clear";
    EXPECT_EQ(window.at(20, 10), 0x00FF00u) << "the screen where the mask is set";
    EXPECT_EQ(window.at(2, 3), 0xFFFF00u) << "green XOR red on the top row";
    EXPECT_EQ(window.at(1, 10), 0x00FF00u);
    EXPECT_EQ(window.at(2, 35), 0x00FF00u) << "32 rows high";
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(DrawIcon(window.dc, 0, 0, icon));
}

} // namespace
