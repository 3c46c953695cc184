// Packed bitmaps: their header arithmetic, and DrawBitmap opaque, stretched
// (only for the exact name "Usa") and through the magenta of a picture.
#include <cstring>
#include <vector>

#include "graphics/bitmaps.h"
#include "graphics_canvas.h"
#include "win16/automation_message_box.h"
#include "win16/resource_table.h"

namespace {

using graphics_test::CanvasTest;

// Checks the header arithmetic on blocks built in memory, then draws small pictures on a canvas
// and reads the pixels back. The fixture registers its pictures as resources, so DrawBitmap finds
// them by name as it would the program's own. Each picture is 4 x 2 pixels, small enough to state
// every pixel expected. Transparent drawing is tested over a checker, because on a plain
// background a wrong mix of picture and window could go unnoticed.
constexpr COLORREF Magenta = RGB(255, 0, 255);

BITMAPINFOHEADER Header(int bits, DWORD coloursUsed = 0) {
    BITMAPINFOHEADER h{};
    h.biSize = 40;
    h.biWidth = 3;
    h.biHeight = 2;
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(bits);
    h.biClrUsed = coloursUsed;
    return h;
}

TEST(PackedDib, ColourCountFollowsTheDepthUnlessTheHeaderNamesIt) {
    struct Case {
        int bits;
        DWORD used;
        // Up to 8 bits the count is 2 to the power of the depth; 16 and 24 bits have no table. A
        // count in the header wins: 4 bits with 5 used gives 5, not 16.
        int count;
    } cases[] = {{1, 0, 2}, {4, 0, 16}, {8, 0, 256}, {24, 0, 0}, {16, 0, 0}, {4, 5, 5}};
    for (const Case& c : cases) {
        BITMAPINFOHEADER h = Header(c.bits, c.used);
        EXPECT_EQ(DibColorCount(&h), c.count) << c.bits << " bits, " << c.used << " used";
    }
    // The older 12-byte header has no field for used colours, so the depth alone decides.
    BITMAPCOREHEADER core{12, 3, 2, 1, 4};
    EXPECT_EQ(DibColorCount(&core), 16);
}

TEST(PackedDib, RowsFollowTheHeaderAndItsColourTable) {
    std::vector<BYTE> block(200);
    BITMAPINFOHEADER h = Header(4);
    std::memcpy(block.data(), &h, sizeof h);
    // 40 bytes of header and 16 colours of 4 bytes put the rows at offset 104. The older header's
    // colours take 3 bytes each, which gives 12 + 48 = 60 below.
    EXPECT_EQ(DibBits(block.data()), block.data() + 40 + 16 * 4);
    BITMAPCOREHEADER core{12, 3, 2, 1, 4};
    std::memcpy(block.data(), &core, sizeof core);
    EXPECT_EQ(DibBits(block.data()), block.data() + 12 + 16 * 3);
}

TEST(PackedDib, HeadersThatTheProgramBuildsRoundTheDepthUp) {
    struct Case {
        // The depth goes up to the next of 1, 4, 8 and 24, and anything above 8 becomes 24, even
        // 32.
        int bits, stored;
    } cases[] = {{0, 1}, {1, 1}, {2, 4}, {4, 4}, {5, 8}, {8, 8}, {15, 24}, {16, 24}, {32, 24}};
    for (const Case& c : cases) {
        BITMAPINFOHEADER h;
        // Filled with junk first, so that a field the function forgets to set doesn't pass as
        // zero.
        std::memset(&h, 0xAB, sizeof h);
        InitDibHeader(&h, 300, 22, c.bits);
        EXPECT_EQ(h.biBitCount, c.stored) << c.bits;
        EXPECT_EQ(h.biSize, 40u);
        EXPECT_EQ(h.biPlanes, 1);
        // The OR is zero only if all four fields are.
        EXPECT_EQ(h.biCompression | h.biXPelsPerMeter | h.biClrUsed | h.biClrImportant, 0u);
    }
    BITMAPINFOHEADER h;
    InitDibHeader(&h, 300, 22, 4);
    // 300 pixels of 4 bits are 150 bytes, padded to 152, times 22 rows.
    EXPECT_EQ(h.biSizeImage, 152u * 22) << "rows padded to 4 bytes";
}

TEST(PackedDib, SizeOfAHeaderThatIsNoPictureIsZero) {
    BITMAPINFOHEADER h = Header(4);
    // A row of 3 pixels at 4 bits needs 2 bytes and is padded to 4, so the total is 40 + 64 + 8 =
    // 112.
    EXPECT_EQ(DibByteCount(&h), 40u + 64 + 4 * 2);
    // One fault each: a depth of 3, too many colours for 4 bits, a negative width, a height whose
    // byte count exceeds 32 bits, and a header size that is neither 12 nor 40.
    BITMAPINFOHEADER bad[] = {Header(3), Header(4, 100000), Header(4), Header(4), Header(4)};
    bad[2].biWidth = -1;
    bad[3].biHeight = 0x7FFFFFFF;
    bad[4].biSize = 64;
    for (const BITMAPINFOHEADER& b : bad)
        EXPECT_EQ(DibByteCount(&b), 0u);
}

// Pictures of the test: 4 x 2 at 4 bits in the program's 16 colours.
std::vector<BYTE> Picture(BYTE topRow0, BYTE topRow1, BYTE bottomRow0, BYTE bottomRow1) {
    // Each half byte of a row is an index into this table: 0 black, 9 red, C blue, D magenta, F
    // white.
    static const COLORREF colours[16] = {
        RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
        RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
        RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
    std::vector<BYTE> bytes(40 + 64 + 8, 0);
    BITMAPINFOHEADER h = Header(4);
    h.biWidth = 4;
    std::memcpy(bytes.data(), &h, sizeof h);
    for (int i = 0; i < 16; ++i) {
        // The table in a DIB stores blue, green, red, the reverse of a COLORREF's byte order.
        bytes[40 + 4 * i] = GetBValue(colours[i]);
        bytes[40 + 4 * i + 1] = GetGValue(colours[i]);
        bytes[40 + 4 * i + 2] = GetRValue(colours[i]);
    }
    BYTE* rows = bytes.data() + 104;
    // Rows are stored bottom first, and each takes 2 bytes padded to 4, so the top row starts at
    // offset 4.
    rows[0] = bottomRow0, rows[1] = bottomRow1, rows[4] = topRow0, rows[5] = topRow1;
    return bytes;
}

class DrawBitmapTest : public CanvasTest {
  protected:
    void SetUp() override {
        CanvasTest::SetUp();
        // 0xD9 0xDD is magenta, red, magenta, magenta on top; 0xCD 0xDF is blue, magenta, magenta,
        // white below.
        spotted_ = Picture(0xD9, 0xDD, 0xCD, 0xDF); // magenta with red, blue, white
        magenta_ = Picture(0xDD, 0xDD, 0xDD, 0xDD);
        plain_ = Picture(0x9C, 0xF0, 0x0F, 0xC9);
        // The entries point into the vectors, which must not be resized or destroyed while the
        // table is registered. "CUT" declares one byte less than its header calls for, which makes
        // it the broken picture.
        entries_ = {{2, nullptr, 0, "SPOTTED", spotted_.data(), DWORD(spotted_.size())},
                    {2, nullptr, 0, "MAGENTA", magenta_.data(), DWORD(magenta_.size())},
                    {2, nullptr, 0, "PLAIN", plain_.data(), DWORD(plain_.size())},
                    {2, nullptr, 0, "CUT", plain_.data(), DWORD(plain_.size() - 1)}};
        win16::RegisterResourceTable(entries_.data(), entries_.size());
        // A background that differs from pixel to pixel: a checker.
        static const WORD rows[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
        HBITMAP checker = CreateBitmap(8, 8, 1, 1, rows);
        pattern_ = CreatePatternBrush(checker);
        // The brush keeps its own copy of the pattern, so the bitmap can go at once.
        DeleteObject(checker);
    }
    // The brush is the background of some canvases, so it is deleted only after the base class has
    // finished with them.
    void TearDown() override {
        CanvasTest::TearDown();
        win16::UnregisterResourceTable(entries_.data());
        DeleteObject(pattern_);
    }
    // The canvas's pixels of a rectangle, row by row.
    static std::vector<COLORREF> Pixels(int x, int y, int w, int h) {
        std::vector<COLORREF> pixels;
        for (int row = y; row < y + h; ++row)
            for (int column = x; column < x + w; ++column)
                pixels.push_back(Pixel(column, row));
        return pixels;
    }
    BOOL Draw(const char* name, int x, int y, BOOL transparent) {
        BOOL drawn = FALSE;
        DrawOn(canvas_, [&](HDC dc) { drawn = DrawBitmap(dc, canvas_, name, x, y, transparent); });
        return drawn;
    }

    std::vector<BYTE> spotted_, magenta_, plain_;
    std::vector<win16::ResourceEntry> entries_;
    HBRUSH pattern_ = 0;
};

TEST_F(DrawBitmapTest, OpaqueDrawCopiesThePictureMagentaIncluded) {
    MakeCanvas(20, 10);
    // The lower-case name finds "SPOTTED": resource names are looked up without regard to case.
    EXPECT_TRUE(Draw("spotted", 5, 3, FALSE));
    EXPECT_COLOUR(Pixel(5, 3), Magenta);
    EXPECT_COLOUR(Pixel(6, 3), RGB(255, 0, 0));
    EXPECT_COLOUR(Pixel(5, 4), RGB(0, 0, 255));
    EXPECT_COLOUR(Pixel(6, 4), Magenta);
    EXPECT_COLOUR(Pixel(8, 4), RGB(255, 255, 255));
    EXPECT_COLOUR(Pixel(9, 4), RGB(0, 0, 0)) << "nothing beyond the picture";
}

TEST_F(DrawBitmapTest, TransparentDrawLetsThePatternThroughItsMagenta) {
    MakeCanvas(20, 10, pattern_);
    std::vector<COLORREF> before = Pixels(5, 3, 4, 2);
    ASSERT_NE(before[0], before[1]) << "the background is a pattern";
    EXPECT_TRUE(Draw("SPOTTED", 5, 3, TRUE));
    std::vector<COLORREF> after = Pixels(5, 3, 4, 2);
    std::vector<COLORREF> expected = before;
    // Pixels are listed row by row, 4 to a row: 1 is the red one on top, 4 the blue and 7 the
    // white one below. The other five are magenta and keep the background.
    expected[1] = RGB(255, 0, 0);
    expected[4] = RGB(0, 0, 255);
    expected[7] = RGB(255, 255, 255);
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_COLOUR(after[i], expected[i]) << "pixel " << i;
}

TEST_F(DrawBitmapTest, TransparentDrawOfAllOrNoMagenta) {
    MakeCanvas(20, 10, pattern_);
    std::vector<COLORREF> background = Pixels(0, 0, 20, 10);
    Draw("MAGENTA", 5, 3, TRUE);
    EXPECT_EQ(Pixels(0, 0, 20, 10), background) << "all magenta leaves the window as it was";
    Draw("PLAIN", 5, 3, TRUE);
    std::vector<COLORREF> transparent = Pixels(5, 3, 4, 2);
    // Drawn over the same place after the transparent result has been read, so the two can be
    // compared pixel by pixel.
    Draw("PLAIN", 5, 3, FALSE);
    EXPECT_EQ(transparent, Pixels(5, 3, 4, 2)) << "no magenta is an opaque draw";
}

// Both spellings find the same picture, but only "Usa" exactly as written is stretched. The corner
// at (499, 299) lies outside 390 x 224, so it stays black until the stretched drawing covers it.
TEST_F(DrawBitmapTest, OnlyTheExactNameUsaStretchesOverTheClientArea) {
    MakeCanvas(500, 300);
    Draw("USA", 0, 0, FALSE);
    EXPECT_COLOUR(Pixel(499, 299), RGB(0, 0, 0)) << "own size: 390 x 224";
    EXPECT_NE(Pixel(389, 223), RGB(0, 0, 0));
    Draw("Usa", 0, 0, FALSE);
    EXPECT_NE(Pixel(499, 299), RGB(0, 0, 0)) << "stretched to 500 x 300";
}

TEST_F(DrawBitmapTest, MissingOrBrokenPictureIsReportedAndNothingDrawn) {
    MakeCanvas(20, 10);
    for (const char* name : {"NoSuchPicture", "CUT"}) {
        for (BOOL transparent : {FALSE, TRUE}) {
            int boxes = 0;
            std::string text, caption;
            // Set up before Draw, because the message box holds Draw until it is answered. The
            // callback counts the top-level dialogs, notes their text and presses Enter; without
            // that key Draw would not return.
            win16::automation::WhenIdle([&] {
                for (const auto& w : win16::automation::ListWindows())
                    if (w.parent == 0 && w.className == "#32770") {
                        ++boxes;
                        caption = w.text;
                        text = win16::automation::MessageBoxText(w.hwnd);
                    }
                win16::automation::PressKey(VK_RETURN);
            });
            EXPECT_FALSE(Draw(name, 5, 3, transparent));
            EXPECT_EQ(boxes, 1) << name << (transparent ? " transparent" : " opaque");
            EXPECT_EQ(text, "Bad bitmap handle");
            EXPECT_EQ(caption, "Oh, My!");
            EXPECT_COLOUR(Pixel(6, 3), RGB(0, 0, 0));
        }
    }
}

// Calls the composing step by itself. The result is a global memory handle that the caller locks
// to read, then unlocks and frees.
TEST_F(DrawBitmapTest, ComposedPictureHasTheDisplaysDepth) {
    MakeCanvas(20, 10);
    PackedDib composed = ComposeTransparent(canvas_, 0, 0, "SPOTTED");
    ASSERT_NE(composed, 0);
    const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(composed));
    EXPECT_EQ(header->biWidth, 4);
    EXPECT_EQ(header->biHeight, 2);
    HDC screen = GetDC(0);
    int depth = GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES);
    ReleaseDC(0, screen);
    // A display of more than 8 bits gives 24 and no colour table; 5 to 8 bits give 8 with 256
    // colours, and fewer give 4 with 16.
    EXPECT_EQ(header->biBitCount, depth > 8 ? 24 : depth > 4 ? 8 : 4);
    EXPECT_EQ(DibColorCount(header), depth > 8 ? 0 : 1 << header->biBitCount);
    GlobalUnlock(composed);
    GlobalFree(composed);
}

} // namespace
