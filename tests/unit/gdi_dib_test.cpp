// Device-independent bitmaps: decoding every depth (rows bottom first,
// padded to 4 bytes), stretching, reading device bitmaps back, and refusing
// headers that do not describe a drawable picture.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gdi_picture.h"
#include "win16/kernel.h"

using gdi_test::PictureTest;
using gdi_test::Surface;

namespace {

// The test picture, 3 x 2, top row first, 0x00RRGGBB.
constexpr std::uint32_t kTop[3] = {0xFF0000, 0x00FF00, 0x0000FF};
// All six pixels of the picture differ, so swapped rows, columns or colour channels show up.
constexpr std::uint32_t kBottom[3] = {0xFFFFFF, 0x000000, 0xFF00FF};
// In two colours: white, black, white over black, white, black.
constexpr std::uint32_t kTopMono[3] = {0xFFFFFF, 0x000000, 0xFFFFFF};
constexpr std::uint32_t kBottomMono[3] = {0x000000, 0xFFFFFF, 0x000000};

// One encoding of the test picture. The colour table is empty at 24 bits, and mono selects the
// black and white expectations, since one bit cannot hold six colours.
struct DibCase {
    const char* name;
    WORD bits;
    std::vector<RGBQUAD> colours;
    std::vector<BYTE> rows; // bottom row first
    bool mono;
};

// Lays out a packed DIB: 40-byte header, colour table of 4 bytes an entry, then the rows. The
// width and height go into the header only and do not resize the rows.
std::vector<BYTE> Packed(const DibCase& c, int width = 3, int height = 2) {
    BITMAPINFOHEADER header{40,
                            width,
                            height,
                            1,
                            c.bits,
                            BI_RGB,
                            static_cast<DWORD>(c.rows.size()),
                            0,
                            0,
                            static_cast<DWORD>(c.colours.size()),
                            0};
    std::vector<BYTE> bytes(sizeof header + c.colours.size() * 4 + c.rows.size());
    std::memcpy(bytes.data(), &header, sizeof header);
    // data() of an empty vector may be null, which memcpy must not be given even for 0 bytes.
    if (!c.colours.empty())
        std::memcpy(bytes.data() + sizeof header, c.colours.data(), c.colours.size() * 4);
    std::memcpy(bytes.data() + sizeof header + c.colours.size() * 4, c.rows.data(), c.rows.size());
    return bytes;
}

// The result points into the vector, which must outlive it.
const BITMAPINFO* Info(const std::vector<BYTE>& packed) {
    return reinterpret_cast<const BITMAPINFO*>(packed.data());
}

const BYTE* Bits(const std::vector<BYTE>& packed, const DibCase& c) {
    return packed.data() + 40 + c.colours.size() * 4;
}

// Pixel values index this table, so its order matters. RGBQUAD stores blue, green, red: 0x800000
// becomes {0, 0, 0x80, 0}.
std::vector<RGBQUAD> Standard16() {
    static const std::uint32_t colours[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    std::vector<RGBQUAD> table;
    for (std::uint32_t c : colours)
        table.push_back(
            {static_cast<BYTE>(c), static_cast<BYTE>(c >> 8), static_cast<BYTE>(c >> 16), 0});
    return table;
}

// At 24 bits a row's 9 bytes are padded to 12. At 4 bits F0 D0 holds indexes 15, 0, 13: white,
// black, magenta. At one bit 0x40 is 010: black, white, black. Other tests pick entries 0 and 2 by
// position, so the order must stay.
const DibCase kDepths[] = {
    {"TwentyFourBits",
     24,
     {},
     {0xFF, 0xFF, 0xFF, 0, 0,    0, 0xFF, 0, 0xFF, 0, 0, 0,
      0,    0,    0xFF, 0, 0xFF, 0, 0xFF, 0, 0,    0, 0, 0},
     false},
    {"EightBits",
     8,
     {{0, 0, 255, 0},
      {0, 255, 0, 0},
      {255, 0, 0, 0},
      {255, 255, 255, 0},
      {0, 0, 0, 0},
      {255, 0, 255, 0}},
     {3, 4, 5, 0, 0, 1, 2, 0},
     false},
    {"FourBits", 4, Standard16(), {0xF0, 0xD0, 0, 0, 0x9A, 0xC0, 0, 0}, false},
    {"OneBit", 1, {{0, 0, 0, 0}, {255, 255, 255, 0}}, {0x40, 0, 0, 0, 0xA0, 0, 0, 0}, true},
};

class DibDepths : public PictureTest, public ::testing::WithParamInterface<DibCase> {};

TEST_P(DibDepths, DrawTopRowAboveBottomRow) {
    const DibCase& c = GetParam();
    Surface window(8, 6, 0x808080);
    picture = &window;
    const std::vector<BYTE> packed = Packed(c);
    EXPECT_EQ(SetDIBitsToDevice(window.dc, 2, 1, 3, 2, 0, 0, 0, 2, Bits(packed, c), Info(packed),
                                DIB_RGB_COLORS),
              2);
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(window.at(2 + x, 1), c.mono ? kTopMono[x] : kTop[x]) << "top, column " << x;
        EXPECT_EQ(window.at(2 + x, 2), c.mono ? kBottomMono[x] : kBottom[x])
            << "bottom, column " << x;
    }
    // The picture covers columns 2 to 4 and rows 1 to 2; these two pixels lie just outside it.
    EXPECT_EQ(window.at(5, 1), 0x808080u);
    EXPECT_EQ(window.at(2, 3), 0x808080u);
}

// These names become part of the test names, so they must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(Depths, DibDepths, ::testing::ValuesIn(kDepths),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureTest, StretchDIBitsScalesAndCountsSourceRowsFromTheBottom) {
    Surface window(10, 6, 0x808080);
    picture = &window;
    const DibCase& c = kDepths[0];
    const std::vector<BYTE> packed = Packed(c);
    EXPECT_EQ(StretchDIBits(window.dc, 1, 1, 6, 4, 0, 0, 3, 2, Bits(packed, c), Info(packed),
                            DIB_RGB_COLORS, SRCCOPY),
              2);
    // At twice the size each source pixel fills 2 x 2, and the picture spans columns 1 to 6 and
    // rows 1 to 4.
    EXPECT_EQ(window.at(1, 1), 0xFF0000u);
    EXPECT_EQ(window.at(2, 2), 0xFF0000u);
    EXPECT_EQ(window.at(6, 4), 0xFF00FFu);
    EXPECT_EQ(window.at(7, 4), 0x808080u);
    EXPECT_EQ(window.at(6, 5), 0x808080u);

    // Source (0, 0) of size 1 x 1 is the bottom-left pixel.
    StretchDIBits(window.dc, 9, 0, 1, 1, 0, 0, 1, 1, Bits(packed, c), Info(packed), DIB_RGB_COLORS,
                  SRCCOPY);
    EXPECT_EQ(window.at(9, 0), 0xFFFFFFu);

    // Only the scan lines handed over are drawn: here the bottom one.
    Surface band(4, 3, 0x808080);
    SetDIBitsToDevice(band.dc, 0, 0, 3, 2, 0, 0, 0, 1, Bits(packed, c), Info(packed),
                      DIB_RGB_COLORS);
    // The bottom line of a two-line picture belongs in row 1, so row 0 stays grey.
    EXPECT_EQ(band.at(0, 0), 0x808080u);
    EXPECT_EQ(band.at(0, 1), 0xFFFFFFu);
    // A band that starts higher up hands over its own rows only.
    SetDIBitsToDevice(band.dc, 0, 0, 3, 2, 0, 0, 1, 1, Bits(packed, c) + 12, Info(packed),
                      DIB_RGB_COLORS);
    EXPECT_EQ(band.at(0, 0), 0xFF0000u);
    EXPECT_EQ(band.at(2, 0), 0x0000FFu);
}

// A device bitmap read back as a DIB gives the same rows as the DIB it was
// made from; at 4 bits colours go to the standard 16, with their table.
TEST(DibRoundTrip, GetDIBitsGivesBackTheRows) {
    Surface screen(1, 1);
    for (const DibCase* c : {&kDepths[0], &kDepths[2]}) {
        const std::vector<BYTE> packed = Packed(*c);
        HBITMAP bitmap = CreateDIBitmap(screen.dc, &Info(packed)->bmiHeader, CBM_INIT,
                                        Bits(packed, *c), Info(packed), DIB_RGB_COLORS);
        ASSERT_NE(bitmap, 0) << c->name;
        // The 0xEE fill exposes bytes left unwritten: the row comparison includes the padding,
        // which has to come back as 0.
        std::vector<BYTE> out(40 + 16 * 4 + c->rows.size(), 0xEE);
        auto* info = reinterpret_cast<BITMAPINFO*>(out.data());
        info->bmiHeader = {40, 3, 2, 1, c->bits, BI_RGB, 0, 0, 0, 0, 0};
        // At 4 bits 16 entries take 64 bytes; at 24 bits there is no table and the rows follow the
        // header.
        const std::size_t table = c->bits <= 8 ? (1u << c->bits) * 4 : 0;
        // Without a buffer the call fills in the header: the image size becomes 24 bytes at 24
        // bits and 8 at 4 bits.
        EXPECT_EQ(GetDIBits(screen.dc, bitmap, 0, 2, nullptr, info, DIB_RGB_COLORS), 2);
        EXPECT_EQ(info->bmiHeader.biSizeImage, c->rows.size()) << c->name;
        EXPECT_EQ(GetDIBits(screen.dc, bitmap, 0, 2, out.data() + 40 + table, info, DIB_RGB_COLORS),
                  2);
        EXPECT_EQ(
            std::vector<BYTE>(out.begin() + 40 + table, out.begin() + 40 + table + c->rows.size()),
            c->rows)
            << c->name;
        if (table) {
            EXPECT_EQ(std::memcmp(out.data() + 40, c->colours.data(), table), 0) << c->name;
        }
        DeleteObject(bitmap);
    }
}

// Copies the bytes into a new global block, cut off at size, with zeros after them if size is
// larger. The caller frees the block.
HGLOBAL Block(const std::vector<BYTE>& bytes, std::size_t size) {
    HGLOBAL block = GlobalAlloc(GHND, static_cast<DWORD>(size));
    std::memcpy(GlobalLock(block), bytes.data(), std::min(size, bytes.size()));
    GlobalUnlock(block);
    return block;
}

// Pattern brushes read packed DIBs from outside (resources): anything that
// is not a whole picture of a known kind is refused.
TEST(DibValidation, PatternBrushesRefuseMalformedDibs) {
    const DibCase& c = kDepths[2];
    const std::vector<BYTE> good = Packed(c);
    HGLOBAL block = Block(good, good.size());
    HBRUSH brush = CreateDIBPatternBrush(block, DIB_RGB_COLORS);
    EXPECT_NE(brush, 0);
    // Brush and block are released separately; creating the brush does not take the block over.
    DeleteObject(brush);
    GlobalFree(block);

    auto refused = [&](std::vector<BYTE> bytes, std::size_t size, const char* why) {
        HGLOBAL b = Block(bytes, size);
        EXPECT_EQ(CreateDIBPatternBrush(b, DIB_RGB_COLORS), 0) << why;
        GlobalFree(b);
    };
    // Copies the low bytes of value, which relies on little-endian order. The offsets are those of
    // BITMAPINFOHEADER: 4 width, 8 height, 14 bits per pixel, 16 compression, 32 colours used.
    auto patched = [&](int offset, std::uint32_t value, int width) {
        std::vector<BYTE> bytes = good;
        std::memcpy(bytes.data() + offset, &value, width);
        return bytes;
    };
    // The whole block is 40 + 64 + 8 = 112 bytes, so 50 ends ten bytes into the colour table and
    // 20 halfway through the header.
    refused(good, good.size() - 1, "rows cut short");
    refused(good, 50, "colour table cut short");
    refused(good, 20, "header cut short");
    refused(patched(0, 20, 4), good.size(), "unknown header size");
    refused(patched(16, 1, 4), good.size(), "compressed");
    refused(patched(14, 16, 2), good.size(), "16 bits per pixel");
    refused(patched(4, 0, 4), good.size(), "no width");
    refused(patched(8, 0xFFFFFFFF, 4), good.size(), "negative height");
    // At 4 bits a pixel this row's bit count no longer fits in 32 bits, so a wrapped size must not
    // pass as a small one.
    refused(patched(4, 0x7FFFFFFF, 4), good.size(), "absurd width");
    // 200 entries would need 800 bytes.
    refused(patched(32, 200, 4), good.size(), "more colours than the block holds");
    HGLOBAL b = Block(good, good.size());
    // The block is the good one; the colour mode alone causes the refusal.
    EXPECT_EQ(CreateDIBPatternBrush(b, DIB_PAL_COLORS), 0) << "palette indices";
    GlobalFree(b);
}

TEST_F(PictureTest, TheOlderCoreHeaderIsRead) {
    Surface window(3, 1, 0x808080);
    picture = &window;
    // This header has 16-bit dimensions and no colour count, so one bit means two entries, each 3
    // bytes in the order blue, green, red. The row starts at byte 18, and 0x40 is 010: red, green,
    // red.
    const BYTE packed[] = {12,   0,   0,   0, 3, 0, 1, 0, 1, 0, 1, 0, // 3 x 1, 1 bit
                           0,    0,   255,                            // red
                           0,    255, 0,                              // green
                           0x40, 0,   0,   0};
    HBRUSH brush = CreateDIBPatternBrushPt(packed, DIB_RGB_COLORS);
    ASSERT_NE(brush, 0);
    RECT all{0, 0, 3, 1};
    FillRect(window.dc, &all, brush);
    EXPECT_EQ(window.at(0, 0), 0xFF0000u);
    EXPECT_EQ(window.at(1, 0), 0x00FF00u);
    DeleteObject(brush);
}

} // namespace
