// Every glyph, box and border of the classic painter, drawn into a small
// picture and compared pixel by pixel with how it must look. One letter per
// pixel: '#' black, 'o' shadow grey, '+' face grey, 'w' white, 'n' navy and
// '.' for pixels the drawing must leave alone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gdi_picture.h"
#include "user/wm/classic_painter.h"
#include "win16/window.h"

using gdi_test::PictureTest;
using gdi_test::Surface;
namespace classic = win16::user::classic;

namespace {

// Pure green, which is none of the five colours that Letter knows as drawn. The surface is filled
// with it first, so a pixel that still has it counts as left alone.
constexpr std::uint32_t kUntouched = 0x00FF00;

// Pixels are read as 0xRRGGBB, so navy is 0x000080. Any other colour becomes '?', which no
// expected picture contains, so a wrong shade fails the comparison and does not pass for a near
// one.
char Letter(std::uint32_t pixel) {
    switch (pixel) {
        case 0x000000:
            return '#';
        case 0x808080:
            return 'o';
        case 0xC0C0C0:
            return '+';
        case 0xFFFFFF:
            return 'w';
        case 0x000080:
            return 'n';
        case kUntouched:
            return '.';
        default:
            return '?';
    }
}

// Ends each row with a line break, as Rows does, so that the two strings can be compared directly
// and a failure prints as two readable pictures.
std::string Picture(const Surface& s) {
    std::string rows;
    for (int y = 0; y < s.canvas.height; ++y) {
        for (int x = 0; x < s.canvas.width; ++x)
            rows += Letter(s.at(x, y));
        rows += '\n';
    }
    return rows;
}

// Joins the rows in the format of Picture. The break after the last row is needed too, or a
// correct drawing would compare unequal.
std::string Rows(const std::vector<std::string>& rows) {
    std::string joined;
    for (const std::string& row : rows)
        joined += row + '\n';
    return joined;
}

// width and height give the surface's size, and expected must hold height rows of width letters.
// They are often larger than the rectangle passed to the painter, so that drawing past its edge
// shows up.
struct GlyphCase {
    const char* name;
    int width, height;
    std::function<void(HDC)> draw;
    std::vector<std::string> expected;
};

// One test per GlyphCase, on top of the fixture that works with a picture. The surface belongs to
// drawn; picture is only a plain pointer to it.
class Glyphs : public PictureTest, public ::testing::WithParamInterface<GlyphCase> {
  protected:
    // Held by the fixture, so that a failure's picture is still there to be written.
    std::unique_ptr<Surface> drawn;
};

TEST_P(Glyphs, LookAsDrawn) {
    const GlyphCase& c = GetParam();
    // A fresh surface for each case, filled with the marker colour. A local variable would be
    // destroyed at the end of the test body, before the fixture's TearDown runs.
    drawn = std::make_unique<Surface>(c.width, c.height, kUntouched);
    // Set before drawing and comparing, so that the pointer is already valid if the expectation
    // fails.
    picture = drawn.get();
    c.draw(drawn->dc);
    EXPECT_EQ(Picture(*drawn), Rows(c.expected));
}

// Gives the tests readable names in place of index numbers. GoogleTest needs these names to be
// unique and made of letters, digits and underscores, so the name of a new case must keep to that.
std::string CaseName(const ::testing::TestParamInfo<GlyphCase>& info) {
    return info.param.name;
}

// A caption box as the frame places it: 17 x 18 after its black line.
void CaptionBox(HDC dc, classic::CaptionGlyph glyph, bool pressed) {
    // The rectangle begins at column 1 because the painter puts the black line just left of it, in
    // column 0. Columns 1 to 17 are the box. Pressed, the light and shadow colours change places
    // and the glyph moves one pixel right and down: the top row of the minimize triangle goes from
    // row 7, columns 6 to 12, to row 8, columns 7 to 13.
    classic::DrawCaptionBox(dc, RECT{1, 0, 18, 18}, glyph, pressed);
}

// Rows and columns count from 0 at the top left. The submenu arrow is given 10, the surface's
// right edge, and row 4: its tip lands in column 5 of that row, with four clear columns to the
// right. The check mark is given 1, its leftmost column.
const GlyphCase kGlyphs[] = {
    {"SystemBox",
     19,
     18,
     [](HDC dc) {
         // The rectangle ends before column 17, where the painter adds the black line; column 18
         // shows that it stops there. The long bar's frame is 12 pixels wide and 3 high, from
         // column 2 and row 7, and its shadow is the same shape moved one pixel right and down.
         classic::DrawSystemBox(dc, RECT{0, 0, 17, 18}, classic::SystemBar::Long);
     },
     {
         "+++++++++++++++++#.",
         "+++++++++++++++++#.",
         "+++++++++++++++++#.",
         "+++++++++++++++++#.",
         "+++++++++++++++++#.",
         "+++++++++++++++++#.",
         "+++++++++++++++++#.",
         "++############+++#.",
         "++#wwwwwwwwww#o++#.",
         "++############o++#.",
         "+++oooooooooooo++#.",
         "+++++++++++++++++#.",
         "+++++++++++++++++#.",
         "+++++++++++++++++#.",
         "+++++++++++++++++#.",
         "+++++++++++++++++#.",
         "+++++++++++++++++#.",
         "+++++++++++++++++#.",
     }},
    {"DocumentSystemBox",
     19,
     18,
     [](HDC dc) {
         // The same box and the same rows, but the bar's frame is 8 pixels wide and starts at
         // column 4, with the shadow again one pixel right and down.
         classic::DrawSystemBox(dc, RECT{0, 0, 17, 18}, classic::SystemBar::Short);
     },
     {
         "+++++++++++++++++#.",
         "+++++++++++++++++#.",
         "+++++++++++++++++#.",
         "+++++++++++++++++#.",
         "+++++++++++++++++#.",
         "+++++++++++++++++#.",
         "+++++++++++++++++#.",
         "++++########+++++#.",
         "++++#wwwwww#o++++#.",
         "++++########o++++#.",
         "+++++oooooooo++++#.",
         "+++++++++++++++++#.",
         "+++++++++++++++++#.",
         "+++++++++++++++++#.",
         "+++++++++++++++++#.",
         "+++++++++++++++++#.",
         "+++++++++++++++++#.",
         "+++++++++++++++++#.",
     }},
    {"Minimize",
     18,
     18,
     [](HDC dc) { CaptionBox(dc, classic::CaptionGlyph::Minimize, false); },
     {
         "#wwwwwwwwwwwwwwww+",
         "#w++++++++++++++oo",
         "#w++++++++++++++oo",
         "#w++++++++++++++oo",
         "#w++++++++++++++oo",
         "#w++++++++++++++oo",
         "#w++++++++++++++oo",
         "#w++++#######+++oo",
         "#w+++++#####++++oo",
         "#w++++++###+++++oo",
         "#w+++++++#++++++oo",
         "#w++++++++++++++oo",
         "#w++++++++++++++oo",
         "#w++++++++++++++oo",
         "#w++++++++++++++oo",
         "#w++++++++++++++oo",
         "#woooooooooooooooo",
         "#+oooooooooooooooo",
     }},
    {"MinimizePressed",
     18,
     18,
     [](HDC dc) { CaptionBox(dc, classic::CaptionGlyph::Minimize, true); },
     {
         "#oooooooooooooooo+",
         "#o++++++++++++++ww",
         "#o++++++++++++++ww",
         "#o++++++++++++++ww",
         "#o++++++++++++++ww",
         "#o++++++++++++++ww",
         "#o++++++++++++++ww",
         "#o++++++++++++++ww",
         "#o+++++#######++ww",
         "#o++++++#####+++ww",
         "#o+++++++###++++ww",
         "#o++++++++#+++++ww",
         "#o++++++++++++++ww",
         "#o++++++++++++++ww",
         "#o++++++++++++++ww",
         "#o++++++++++++++ww",
         "#owwwwwwwwwwwwwwww",
         "#+wwwwwwwwwwwwwwww",
     }},
    {"Maximize",
     18,
     18,
     [](HDC dc) { CaptionBox(dc, classic::CaptionGlyph::Maximize, false); },
     {
         "#wwwwwwwwwwwwwwww+",
         "#w++++++++++++++oo",
         "#w++++++++++++++oo",
         "#w++++++++++++++oo",
         "#w++++++++++++++oo",
         "#w++++++++++++++oo",
         "#w+++++++#++++++oo",
         "#w++++++###+++++oo",
         "#w+++++#####++++oo",
         "#w++++#######+++oo",
         "#w++++++++++++++oo",
         "#w++++++++++++++oo",
         "#w++++++++++++++oo",
         "#w++++++++++++++oo",
         "#w++++++++++++++oo",
         "#w++++++++++++++oo",
         "#woooooooooooooooo",
         "#+oooooooooooooooo",
     }},
    {"Restore",
     18,
     18,
     [](HDC dc) { CaptionBox(dc, classic::CaptionGlyph::Restore, false); },
     {
         "#wwwwwwwwwwwwwwww+",
         "#w++++++++++++++oo",
         "#w++++++++++++++oo",
         "#w+++++++#++++++oo",
         "#w++++++###+++++oo",
         "#w+++++#####++++oo",
         "#w++++#######+++oo",
         "#w++++++++++++++oo",
         "#w++++++++++++++oo",
         "#w++++++++++++++oo",
         "#w++++#######+++oo",
         "#w+++++#####++++oo",
         "#w++++++###+++++oo",
         "#w+++++++#++++++oo",
         "#w++++++++++++++oo",
         "#w++++++++++++++oo",
         "#woooooooooooooooo",
         "#+oooooooooooooooo",
     }},
    {"CheckMark",
     9,
     9,
     [](HDC dc) { classic::DrawCheckMark(dc, 1, 4, COLOR_BTNTEXT); },
     {
         ".........",
         ".......#.",
         "......##.",
         ".#...##..",
         ".##.##...",
         "..###....",
         "...#.....",
         ".........",
         ".........",
     }},
    {"SubmenuArrow",
     10,
     9,
     [](HDC dc) { classic::DrawSubmenuArrow(dc, 10, 4, COLOR_BTNTEXT); },
     {
         "..........",
         "..#.......",
         "..##......",
         "..###.....",
         "..####....",
         "..###.....",
         "..##......",
         "..#.......",
         "..........",
     }},
    {"ArrowUp",
     9,
     9,
     [](HDC dc) {
         // The triangle is 5 wide and 3 high and is centred in the rectangle: rows 3 to 5 of 9,
         // with the tip in column 4. There is no background, so the pixels around it must stay as
         // they were.
         classic::DrawArrow(dc, RECT{0, 0, 9, 9}, classic::Arrow::Up, COLOR_BTNTEXT);
     },
     {
         ".........",
         ".........",
         ".........",
         "....#....",
         "...###...",
         "..#####..",
         ".........",
         ".........",
         ".........",
     }},
    {"ArrowDown",
     9,
     9,
     [](HDC dc) {
         // The same three rows as the upward arrow in reverse order, so the two do not shift
         // against each other.
         classic::DrawArrow(dc, RECT{0, 0, 9, 9}, classic::Arrow::Down, COLOR_BTNTEXT);
     },
     {
         ".........",
         ".........",
         ".........",
         "..#####..",
         "...###...",
         "....#....",
         ".........",
         ".........",
         ".........",
     }},
    {"ArrowLeft",
     9,
     9,
     [](HDC dc) {
         // Turned on its side, the triangle is 3 wide and 5 high: columns 3 to 5 and rows 2 to 6,
         // with the tip in column 3.
         classic::DrawArrow(dc, RECT{0, 0, 9, 9}, classic::Arrow::Left, COLOR_BTNTEXT);
     },
     {
         ".........",
         ".........",
         ".....#...",
         "....##...",
         "...###...",
         "....##...",
         ".....#...",
         ".........",
         ".........",
     }},
    {"ArrowRight",
     9,
     9,
     [](HDC dc) {
         // The mirror image in the same columns: the upright side is in column 3 and the tip in
         // column 5.
         classic::DrawArrow(dc, RECT{0, 0, 9, 9}, classic::Arrow::Right, COLOR_BTNTEXT);
     },
     {
         ".........",
         ".........",
         "...#.....",
         "...##....",
         "...###...",
         "...##....",
         "...#.....",
         ".........",
         ".........",
     }},
    {"RaisedBox",
     8,
     8,
     [](HDC dc) {
         // The light edge is one pixel thick and the shadow two, which leaves a face of 5 x 5 in a
         // box of 8 x 8. At the top right and bottom left corners the shadow's outer line wins
         // over the light edge.
         classic::DrawRaisedBox(dc, RECT{0, 0, 8, 8}, false);
     },
     {
         "wwwwwwwo",
         "w+++++oo",
         "w+++++oo",
         "w+++++oo",
         "w+++++oo",
         "w+++++oo",
         "wooooooo",
         "oooooooo",
     }},
    {"RaisedBoxPressed",
     8,
     8,
     [](HDC dc) {
         // Pressed, the box keeps a single shadow line at the top and left and has no edge at the
         // right and bottom, so the face grows to 7 x 7.
         classic::DrawRaisedBox(dc, RECT{0, 0, 8, 8}, true);
     },
     {
         "oooooooo",
         "o+++++++",
         "o+++++++",
         "o+++++++",
         "o+++++++",
         "o+++++++",
         "o+++++++",
         "o+++++++",
     }},
    {"PushButton",
     10,
     8,
     [](HDC dc) {
         // The black frame leaves out its four corner pixels, which must keep what was there
         // before. Inside it, light and shadow are each one pixel thick, around a face of 6 x 4.
         classic::DrawPushButton(dc, RECT{0, 0, 10, 8}, false, false);
     },
     {
         ".########.",
         "#wwwwwwwo#",
         "#w++++++o#",
         "#w++++++o#",
         "#w++++++o#",
         "#w++++++o#",
         "#oooooooo#",
         ".########.",
     }},
    {"DefaultPushButton",
     10,
     8,
     [](HDC dc) {
         // The last argument makes the frame two pixels thick. Only the outer line leaves out its
         // corners. The bevel moves in by one pixel on each side, so the face shrinks from 6 x 4
         // to 4 x 2.
         classic::DrawPushButton(dc, RECT{0, 0, 10, 8}, false, true);
     },
     {
         ".########.",
         "##########",
         "##wwwwwo##",
         "##w++++o##",
         "##w++++o##",
         "##oooooo##",
         "##########",
         ".########.",
     }},
    {"SizingBorder",
     12,
     12,
     [](HDC dc) {
         // The border is 3 pixels thick: black, the caption colour, black. The last argument sets
         // the black notches 4 pixels from each end, so a side of 12 has them at 4 and at 12 - 1 -
         // 4 = 7. The 6 x 6 pixels inside must stay untouched.
         classic::DrawWindowBorder(dc, RECT{0, 0, 12, 12}, 3, COLOR_ACTIVECAPTION, 4);
     },
     {
         "############",
         "#nnn#nn#nnn#",
         "#n########n#",
         "#n#......#n#",
         "###......###",
         "#n#......#n#",
         "#n#......#n#",
         "###......###",
         "#n#......#n#",
         "#n########n#",
         "#nnn#nn#nnn#",
         "############",
     }},
    {"DialogBorder",
     8,
     8,
     [](HDC dc) {
         // With 0 as the last argument there are no notches and the coloured line runs round
         // unbroken. A border of 3 on each side of 8 leaves 2 x 2 untouched pixels.
         classic::DrawWindowBorder(dc, RECT{0, 0, 8, 8}, 3, COLOR_ACTIVECAPTION, 0);
     },
     {
         "########",
         "#nnnnnn#",
         "#n####n#",
         "#n#..#n#",
         "#n#..#n#",
         "#n####n#",
         "#nnnnnn#",
         "########",
     }},
};

// Makes a test of each table entry, named like Classic/Glyphs.LookAsDrawn/SystemBox, so a new
// entry in the table needs no other change.
INSTANTIATE_TEST_SUITE_P(Classic, Glyphs, ::testing::ValuesIn(kGlyphs), CaseName);

} // namespace
