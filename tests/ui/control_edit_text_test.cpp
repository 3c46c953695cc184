// The edit control's text model: line layout with word wrap, word steps and
// replacing the selection within the limit.
#include <gtest/gtest.h>

#include "user/controls/edit_text.h"

namespace {

using namespace win16::user::edit;

CharWidths TenPixels() {
    CharWidths w;
    w.fill(10);
    return w;
}

struct LayoutCase {
    const char* text;
    int width;
    std::vector<std::pair<int, int>> lines; // start, end
};

TEST(EditText, LaysOutHardBreaksAndWrapsWords) {
    const LayoutCase cases[] = {
        {"", 100, {{0, 0}}},
        {"one\r\ntwo", 100, {{0, 3}, {5, 8}}},
        {"one\ntwo\r\n", 100, {{0, 3}, {4, 7}, {9, 9}}},
        // The space hangs at the end of the line it ends.
        {"aaaa bbbb", 60, {{0, 5}, {5, 9}}},
        {"aaaa bbbb cc", 100, {{0, 10}, {10, 12}}},
        // A word wider than the line is cut.
        {"abcdefghij", 40, {{0, 4}, {4, 8}, {8, 10}}},
    };
    for (const LayoutCase& c : cases) {
        std::vector<Line> lines = LayOut(c.text, TenPixels(), true, c.width);
        std::vector<std::pair<int, int>> got;
        for (const Line& l : lines)
            got.emplace_back(l.start, l.end);
        EXPECT_EQ(got, c.lines) << '"' << c.text << "\" at " << c.width;
    }
    EXPECT_EQ(LayOut("aaaa bbbb", TenPixels(), false, 20).size(), 1u);
}

TEST(EditText, FindsLinesWordsAndColumns) {
    std::string text = "aaaa bbbb";
    std::vector<Line> lines = LayOut(text, TenPixels(), true, 60);
    EXPECT_EQ(LineOf(lines, 4), 0);
    EXPECT_EQ(LineOf(lines, 5), 1); // a soft break belongs to the line it starts
    EXPECT_EQ(IndexAtX(text, lines[1], 14, TenPixels()), 6);
    EXPECT_EQ(IndexAtX(text, lines[1], 16, TenPixels()), 7);
    EXPECT_EQ(IndexAtX(text, lines[1], 500, TenPixels()), 9);

    std::string words = "one  two\r\nthree";
    EXPECT_EQ(NextWordStart(words, 0), 5);
    EXPECT_EQ(NextWordStart(words, 5), 10);
    EXPECT_EQ(PreviousWordStart(words, 10), 5);
    EXPECT_EQ(PreviousWordStart(words, 4), 0);
    EXPECT_EQ(StepBack(words, 10), 8);
    EXPECT_EQ(StepForward(words, 8), 10);
}

TEST(EditText, ReplacesTheSelectionWithinTheLimit) {
    std::string text = "abcdef";
    Selection sel{1, 3};
    EXPECT_TRUE(ReplaceSelection(text, sel, "XYZ", 100));
    EXPECT_EQ(text, "aXYZdef");
    EXPECT_EQ(sel.caret, 4);
    EXPECT_TRUE(sel.empty());

    // What does not fit is dropped; a line break is never split.
    text = "abc";
    sel = Selection{3, 3};
    EXPECT_TRUE(ReplaceSelection(text, sel, "d\r\ne", 5));
    EXPECT_EQ(text, "abcd");
    EXPECT_FALSE(ReplaceSelection(text, sel, "x", 4));
    EXPECT_EQ(text, "abcd");
}

} // namespace
