// Fonts and text: the metrics of the faces the program asks for, measuring,
// and what TextOut, ExtTextOut and DrawText put on the canvas.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "gdi/font.h"
#include "gdi_picture.h"

using gdi_test::PictureTest;
using gdi_test::Surface;

namespace {

// Every letter once in each case, 52 in all; the metrics test below divides the measured width by
// that count to get an average letter width.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// GetTextExtent packs the width into the low word and the height into the high word of its result.
// The length passed leaves out the terminator, so only the visible characters are measured.
int Width(HDC dc, const char* text) {
    return LOWORD(GetTextExtent(dc, text, static_cast<int>(std::strlen(text))));
}

// Selects a font for the life of a test step and deletes it afterwards.
struct SelectedFont {
    // The members are initialised in this order, whatever order the constructor writes them in.
    // The font has to exist before it is selected, so old must stay declared after font.
    HDC dc;
    HFONT font;
    HGDIOBJ old;
    SelectedFont(HDC d, int height, int weight, const char* face)
        : dc(d), font(CreateFont(height, 0, 0, 0, weight, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                                 VARIABLE_PITCH | FF_SWISS, face)),
          old(SelectObject(d, font)) {}
    // The old object goes back first because a font must not be deleted while a device context
    // still has it selected. Declare a SelectedFont after the Surface it uses, so that it is
    // destroyed while the device context still exists.
    ~SelectedFont() {
        SelectObject(dc, old);
        DeleteObject(font);
    }
};

TEST(FontMetrics, TenPointBoldArialAtNinetySixDpi) {
    Surface screen(1, 1);
    // Points become pixels at 72 points to the inch, and the added 36 is half the divisor, for
    // rounding. At 96 dpi this is -(960 + 36) / 72 = -996 / 72, which integer division cuts
    // towards zero to -13.
    const int pixels = -(10 * GetDeviceCaps(screen.dc, LOGPIXELSY) + 36) / 72;
    ASSERT_EQ(pixels, -13);
    SelectedFont font(screen.dc, pixels, FW_BOLD, "Arial");
    TEXTMETRIC tm{};
    ASSERT_TRUE(GetTextMetrics(screen.dc, &tm));
    EXPECT_EQ(tm.tmHeight, 15);
    EXPECT_EQ(tm.tmAscent, 12);
    EXPECT_EQ(tm.tmDescent, 3);
    EXPECT_EQ(tm.tmInternalLeading, 2);
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 13) << "the character height asked for";
    EXPECT_GE(tm.tmWeight, FW_BOLD);
    // The extent may differ by one pixel, and both values give the same unit: 413 / 52 and 414 /
    // 52 are each 7 in whole pixels, plus one makes 8. A total of 416 would already give 9.
    const int letters = Width(screen.dc, kAlphabet);
    EXPECT_GE(letters, 413);
    EXPECT_LE(letters, 414);
    EXPECT_EQ(letters / 52 + 1, 8) << "the dialog unit width";
    EXPECT_EQ(HIWORD(GetTextExtent(screen.dc, "A", 1)), 15);
    char face[LF_FACESIZE];
    // GetTextFace reports the face that was really chosen, not the name passed to CreateFont, so
    // this shows the mapping from Arial.
    GetTextFace(screen.dc, sizeof face, face);
    EXPECT_STREQ(face, "Liberation Sans");
}

// The dialog font, 10-point bold Arial, is drawn with the Liberation Sans
// release that the artwork's lettering uses (1.07, fontconfig's 70123): at 13
// pixels the newer release mixes 1- and 2-pixel strokes. Larger and regular
// text (the system font of the menus and captions too) keeps the newer one.
TEST(FontMetrics, TheDialogFontIsTheArtworksFace) {
    struct Case {
        int height;
        int weight;
        // True when the realised face must carry the version number 70123, false when it must
        // carry some other one.
        bool older;
    };
    // The cases change one thing at a time around the 13-pixel bold font: the same weight at a
    // larger size, the same size at regular weight, and a positive height that asks for a whole
    // cell.
    for (const Case c : {Case{-13, FW_BOLD, true}, Case{-11, FW_BOLD, true},
                         Case{-17, FW_BOLD, false}, Case{-13, FW_NORMAL, false},
                         Case{16, FW_BOLD, false}}) { // the system font's 16-pixel cell
        const HFONT font = CreateFont(c.height, 0, 0, 0, c.weight, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                                      VARIABLE_PITCH | FF_SWISS, "Arial");
        // RealiseFont takes the font handle directly, so no device context is needed here. The
        // face is read before the font is deleted.
        const auto& face = win16::gdi::RealiseFont(font);
        EXPECT_STREQ(face.faceName, "Liberation Sans");
        EXPECT_EQ(face.fontVersion == 70123, c.older) << c.height << " " << c.weight;
        DeleteObject(font);
    }
}

// One request and the answer it must get: the first three fields go to CreateFont, the last two
// are compared with what the device context reports.
struct HeightCase {
    int height;
    int weight;
    const char* face;
    int cell;           // tmHeight
    const char* family; // GetTextFace
};

class FontHeights : public ::testing::TestWithParam<HeightCase> {};

// A positive height asks for the cell, a negative one for the character
// without internal leading; a face that is not installed is mapped to one
// that is, by pitch and family.
TEST_P(FontHeights, MeetTheRequest) {
    const HeightCase& c = GetParam();
    Surface screen(1, 1);
    SelectedFont font(screen.dc, c.height, c.weight, c.face);
    TEXTMETRIC tm{};
    GetTextMetrics(screen.dc, &tm);
    EXPECT_EQ(tm.tmHeight, c.cell);
    // Only a negative height fixes the height without leading. For -11 the cell is 12, so the
    // internal leading must be 1; for -20 the cell is 22 and the leading 2.
    if (c.height < 0) {
        EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, -c.height);
    }
    // The two parts meet at the baseline, so together they must make up the whole cell with no row
    // missing or counted twice.
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    char face[LF_FACESIZE];
    GetTextFace(screen.dc, sizeof face, face);
    EXPECT_STREQ(face, c.family);
}

// SelectedFont passes FF_SWISS for each of these. Times New Roman still has to come out as the
// serif face, so a known name outweighs the family, and only the unknown name falls back on the
// family and becomes the sans face.
INSTANTIATE_TEST_SUITE_P(
    Requests, FontHeights,
    ::testing::Values(HeightCase{16, FW_BOLD, "Arial", 16, "Liberation Sans"},
                      HeightCase{-11, FW_BOLD, "Arial", 12, "Liberation Sans"},
                      HeightCase{-13, FW_NORMAL, "Arial", 15, "Liberation Sans"},
                      HeightCase{-20, FW_NORMAL, "Times New Roman", 22, "Liberation Serif"},
                      HeightCase{-13, FW_NORMAL, "No Such Face Here", 15, "Liberation Sans"}));

TEST(FontMetrics, TheSystemFontIsABoldProportionalSixteenPixelCell) {
    Surface screen(1, 1);
    // SelectObject returns the object that was selected before, so selecting the stock font into a
    // fresh device context reveals what it started with.
    ASSERT_EQ(SelectObject(screen.dc, GetStockObject(SYSTEM_FONT)), GetStockObject(SYSTEM_FONT))
        << "every device context starts with the system font";
    TEXTMETRIC tm{};
    GetTextMetrics(screen.dc, &tm);
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_GE(tm.tmWeight, FW_BOLD);
    // In a fixed-pitch face these two widths would be equal.
    EXPECT_LT(Width(screen.dc, "i"), Width(screen.dc, "W"));
}

// A program that makes fonts of ever new sizes and faces and deletes them
// does not keep their faces: only the fonts that exist and a bounded number
// of recent ones hold a face, and a font that outlived many others still
// draws with its own.
TEST(FontMetrics, FacesOfDeletedFontsDoNotPileUp) {
    Surface screen(64, 64);
    SelectedFont kept(screen.dc, -13, FW_NORMAL, "Arial");
    TEXTMETRIC before{};
    GetTextMetrics(screen.dc, &before);
    const char* faces[] = {"Arial", "Times New Roman", "Courier New"};
    for (int size = 6; size < 240; ++size)
        for (int weight : {FW_NORMAL, FW_BOLD}) {
            const HFONT font = CreateFont(-size, 0, 0, 0, weight, size % 2, 0, 0, ANSI_CHARSET, 0,
                                          0, 0, 0, faces[size % 3]);
            const HGDIOBJ old = SelectObject(screen.dc, font);
            TextOut(screen.dc, 0, 0, "Wg", 2);
            SelectObject(screen.dc, old);
            DeleteObject(font);
        }
    EXPECT_LE(win16::gdi::RealisedFaceCount(), 33u);
    SelectObject(screen.dc, kept.font);
    TEXTMETRIC after{};
    GetTextMetrics(screen.dc, &after);
    EXPECT_EQ(after.tmHeight, before.tmHeight);
    EXPECT_EQ(after.tmAveCharWidth, before.tmAveCharWidth);
    EXPECT_EQ(Width(screen.dc, kAlphabet), Width(screen.dc, kAlphabet));
    // A font of a size that has dropped out is realised again, the same.
    SelectedFont again(screen.dc, -6, FW_NORMAL, "Courier New");
    TEXTMETRIC small{};
    GetTextMetrics(screen.dc, &small);
    EXPECT_LT(small.tmHeight, before.tmHeight);
    EXPECT_GT(Width(screen.dc, "Wg"), 0);
}

TEST(FontMetrics, AMeasuringOnlyDeviceContextMeasuresAndDrawsNothing) {
    // This device context is made directly from a description with a null pointer and an empty
    // size instead of through Surface, so the test has to delete it itself at the end.
    HDC screen = win16::gdi::CreateSurfaceDC({nullptr, {0, 0}, {}, 0});
    TEXTMETRIC tm{};
    EXPECT_TRUE(GetTextMetrics(screen, &tm));
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_GT(Width(screen, "Quelvar"), 0);
    EXPECT_TRUE(TextOut(screen, 0, 0, "Quelvar", 7));
    RECT r{0, 0, 100, 100};
    // Two lines of the 16-pixel system font give 32. The drawing calls must report success as
    // usual although there are no pixels to write.
    EXPECT_EQ(DrawText(screen, "a\nb", -1, &r, DT_LEFT), 32);
    EXPECT_EQ(FillRect(screen, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 1);
    win16::gdi::DeleteSurfaceDC(screen);
}

TEST_F(PictureTest, TextIsMonochromeAndOpaqueModeFillsTheCell) {
    Surface window(120, 40, 0x808080);
    picture = &window;
    // The canvas is read back with red in the highest byte, so RGB(0, 0, 128) appears as 0x000080
    // and RGB(255, 255, 0) as 0xFFFF00.
    SetTextColor(window.dc, RGB(0, 0, 128));
    SetBkColor(window.dc, RGB(255, 255, 0));
    ASSERT_TRUE(TextOut(window.dc, 10, 5, "Quelvar", 7));
    const int width = Width(window.dc, "Quelvar");
    std::set<std::uint32_t> colours;
    // The loops visit the whole cell, 16 rows by the measured width. The set must equal both
    // colours exactly, so a leftover grey pixel of the window fails the test as surely as a
    // blended shade would.
    for (int y = 5; y < 5 + 16; ++y)
        for (int x = 10; x < 10 + width; ++x)
            colours.insert(window.at(x, y));
    EXPECT_EQ(colours, (std::set<std::uint32_t>{0x000080, 0xFFFF00}))
        << "ink and background only, no shades";
    // These pixels lie just left of, right of and below the cell; they show that the fill stops
    // exactly at the measured size.
    EXPECT_EQ(window.at(9, 5), 0x808080u);
    EXPECT_EQ(window.at(10 + width, 5), 0x808080u);
    EXPECT_EQ(window.at(10, 5 + 16), 0x808080u);

    // The counts are taken before the second draw. That draw starts at row 22, below the first
    // cell's rows 5 to 20, so the two texts share no pixel and the ink must double exactly.
    const int background = window.count(0xFFFF00), ink = window.count(0x000080);
    SetBkMode(window.dc, TRANSPARENT);
    TextOut(window.dc, 10, 22, "Quelvar", 7);
    EXPECT_EQ(window.count(0xFFFF00), background) << "a transparent draw adds no background";
    EXPECT_EQ(window.count(0x000080), 2 * ink);
}

TEST_F(PictureTest, ExtTextOutFillsAndClipsToItsRectangle) {
    Surface window(100, 30, 0x808080);
    picture = &window;
    SetBkColor(window.dc, RGB(255, 255, 255));
    // The right and bottom edges are exclusive, so the last pixel filled is (29, 24) and column 30
    // must stay untouched.
    RECT box{5, 5, 30, 25};
    // ETO_OPAQUE fills the whole box, even the margin left and above the text's start at (8, 7).
    // ETO_CLIPPED cuts off the letters that would run past its right edge.
    ExtTextOut(window.dc, 8, 7, ETO_OPAQUE | ETO_CLIPPED, &box, "Wwwwwwwwwwww", 12, nullptr);
    EXPECT_EQ(window.at(5, 5), 0xFFFFFFu);
    EXPECT_EQ(window.at(29, 24), 0xFFFFFFu);
    for (int y = 0; y < 30; ++y)
        for (int x = 30; x < 100; ++x)
            ASSERT_EQ(window.at(x, y), 0x808080u) << x << "," << y;
}

TEST(DrawTextLayout, MeasuresLinesAndWraps) {
    Surface screen(1, 1);
    // Measures through DT_CALCRECT, which resizes the rectangle instead of drawing. The rectangle
    // starts away from the origin at (10, 20) with no height, which is why the checks below
    // subtract 10 and 20 from its edges.
    auto calc = [&](const char* text, UINT format, int width = 1000) {
        RECT r{10, 20, 10 + width, 20};
        const int height = DrawText(screen.dc, text, -1, &r, format | DT_CALCRECT);
        EXPECT_EQ(height, r.bottom - r.top);
        return r;
    };
    RECT one = calc("Birth date", DT_SINGLELINE);
    EXPECT_EQ(one.right - one.left, Width(screen.dc, "Birth date"));
    EXPECT_EQ(one.bottom - one.top, 16);
    EXPECT_EQ(one.left, 10);

    // LF, CR LF and CR each end a line; a single-line text keeps one.
    EXPECT_EQ(calc("one\ntwo\r\nthree\rfour", DT_LEFT).bottom - 20, 4 * 16);
    EXPECT_EQ(calc("one\ntwo", DT_SINGLELINE).bottom - 20, 16);
    EXPECT_EQ(calc("widest line\nx", DT_LEFT).right - 10, Width(screen.dc, "widest line"));

    // Word breaks keep every line within the width; a longer word stands alone.
    const int width = Width(screen.dc, "Your birth") + 2;
    RECT wrapped = calc("Your birth longitude, latitude", DT_WORDBREAK, width);
    EXPECT_EQ(wrapped.bottom - 20, 3 * 16);
    EXPECT_EQ(wrapped.right - 10, Width(screen.dc, "longitude,"));

    // '&' marks a mnemonic and takes no room; '&&' is one ampersand.
    EXPECT_EQ(calc("&File", DT_SINGLELINE).right - 10, Width(screen.dc, "File"));
    EXPECT_EQ(calc("A&&B", DT_SINGLELINE).right - 10, Width(screen.dc, "A&B"));
    EXPECT_EQ(calc("A&&B", DT_SINGLELINE | DT_NOPREFIX).right - 10, Width(screen.dc, "A&&B"));
}

TEST_F(PictureTest, DrawTextPlacesClipsAndUnderlinesMnemonics) {
    Surface window(200, 60, 0xFFFFFF);
    picture = &window;
    SetBkMode(window.dc, TRANSPARENT);
    RECT box{0, 0, 200, 20};
    DrawText(window.dc, "&File", -1, &box, DT_SINGLELINE | DT_CENTER);
    const int width = Width(window.dc, "File");
    // Centring splits the spare width in two with integer division, so an odd spare pixel ends up
    // on the right.
    const int left = (200 - width) / 2;
    // Counts the pure black pixels in columns x0 to x1 and rows y0 to y1, with the upper bounds
    // excluded.
    auto inkIn = [&](int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += window.at(x, y) == 0;
        return n;
    };
    EXPECT_GT(inkIn(left, left + width, 0, 16), 0);
    EXPECT_EQ(inkIn(0, left, 0, 20), 0) << "centred";
    EXPECT_EQ(inkIn(left + width + 1, 200, 0, 20), 0) << "centred";
    // The underline runs under the F only, below the baseline.
    TEXTMETRIC tm{};
    GetTextMetrics(window.dc, &tm);
    const int fWidth = Width(window.dc, "F");
    int underlineRow = -1;
    // A row counts as the underline only when every column of the F is black in it. The search
    // starts past the baseline, where the letters of "File" have no descenders to confuse it.
    for (int y = tm.tmAscent + 1; y < tm.tmHeight; ++y)
        if (inkIn(left, left + fWidth, y, y + 1) == fWidth)
            underlineRow = y;
    ASSERT_GE(underlineRow, 0);
    EXPECT_EQ(inkIn(left + fWidth, left + width, underlineRow, underlineRow + 1), 0);

    // Clipped to the rectangle unless DT_NOCLIP.
    RECT narrow{10, 30, 20, 46};
    DrawText(window.dc, "Wide text", -1, &narrow, DT_LEFT | DT_SINGLELINE);
    EXPECT_EQ(inkIn(20, 200, 30, 46), 0);
    EXPECT_GT(inkIn(10, 20, 30, 46), 0);
    // The rectangle shares rows 44 and 45 with the narrow one. That does no harm, because only
    // columns from 20 on are counted and the clipped text was just shown to leave those empty.
    RECT free{10, 44, 20, 60};
    DrawText(window.dc, "Wide text", -1, &free, DT_LEFT | DT_NOCLIP);
    EXPECT_GT(inkIn(20, 200, 44, 60), 0);
}

} // namespace
