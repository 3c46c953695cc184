// Text crossing between the program (Windows-1252) and the desktop (UTF-8):
// the 0x80-0x9F block is where Windows-1252 differs from Latin-1.
#include <gtest/gtest.h>

#include "backend/windows_1252.h"

namespace {

using win16::backend::Utf8ToWindows1252;
using win16::backend::Windows1252ToUtf8;

struct Pair {
    const char* utf8;
    const char* cp1252;
};

// Both ways: ASCII, Latin-1 letters, and the characters of 0x80-0x9F.
constexpr Pair kBothWays[] = {
    {"Ann", "Ann"},
    {"\u20ac 5", "\x80 5"},                   // euro sign
    {"\u201cquoted\u201d", "\x93quoted\x94"}, // curly quotes
    {"\u2026\u2013\u2014", "\x85\x96\x97"},   // ellipsis, dashes
    {"\u0160\u017e\u0178", "\x8a\x9e\x9f"},
    {"Gr\u00fc\u00dfe \u00e9\u00ff", "Gr\xfc\xdf"
                                     "e \xe9\xff"},
    {"\u00a0\u00a9", "\xa0\xa9"},
};

TEST(Windows1252, ConvertsBothWays) {
    for (const Pair& p : kBothWays) {
        EXPECT_EQ(Utf8ToWindows1252(p.utf8), p.cp1252) << p.utf8;
        EXPECT_EQ(Windows1252ToUtf8(p.cp1252), p.utf8) << p.utf8;
    }
}

// A character that the set cannot hold shows as "?", so that nothing goes
// without a sign; a broken sequence is no character and is left out.
TEST(Windows1252, MarksWhatItCannotHoldAndLeavesOutBrokenSequences) {
    const Pair kCases[] = {
        {"a\u4e2db", "a?b"},     // a character outside the set
        {"a\U0001F600b", "a?b"}, // outside the basic plane
        {"\u0141\u00f3d\u017a \u4e2d\u6587 ok", "?\xf3"
                                                "d? ?? ok"},
        {"a\x80"
         "b",
         "ab"},             // a stray continuation byte
        {"a\xe2\x82", "a"}, // cut short at the end
        {"a\xc0\xa1"
         "b",
         "ab"}, // an overlong spelling of '!'
        {"a\xc2"
         "b",
         "ab"},             // a lead byte without its continuation
        {"\u0081", "\x81"}, // the unassigned codes stand for themselves
    };
    for (const Pair& p : kCases)
        EXPECT_EQ(Utf8ToWindows1252(p.utf8), p.cp1252) << p.utf8;
}

TEST(Windows1252, CountsTheCharactersItReplaced) {
    const struct {
        const char* utf8;
        int replaced;
    } kCases[] = {{"Ann \u20ac", 0}, {"\u0141\u00f3d\u017a \u4e2d\u6587 ok", 4}, {"a\x80?b", 0}};
    for (const auto& c : kCases) {
        int replaced = -1;
        Utf8ToWindows1252(c.utf8, &replaced);
        EXPECT_EQ(replaced, c.replaced) << c.utf8;
    }
}

TEST(Windows1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int c = 1; c < 256; ++c)
        all.push_back(static_cast<char>(c));
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
}

} // namespace
