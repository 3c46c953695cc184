/*
 * Runs wsprintf through a helper that also compares its return value with the length of the text,
 * so each case checks both. The cases cover padding and cutting, directives it does not know, and
 * output that is too long.
 */
#include <gtest/gtest.h>

#include <string>

#include <win16/win16.h>

namespace {

template <typename... Args>
std::string Format(const char* format, Args... args) {
    char buffer[WSPRINTF_LIMIT + 16];
    int length = wsprintf(buffer, format, args...);
    EXPECT_EQ(length, static_cast<int>(std::string(buffer).size()));
    return buffer;
}

} // namespace

TEST(Wsprintf, DirectivesTheProgramUses) {
    // Precision 2 cuts longer text and width 2 pads shorter text on the left, so the result has
    // two characters whatever comes in.
    EXPECT_EQ(Format("%2.2s", "7"), " 7");
    EXPECT_EQ(Format("%2.2s", "1234"), "12");
    EXPECT_EQ(Format("%2.2s", ""), "  ");
    EXPECT_EQ(Format("%02.2d/%02.2d/%02.2d", 3, 9, 125), "03/09/125");
    EXPECT_EQ(Format("%s %2.2d/%2.2d/%2.2d", "on:", 1, 2, 94), "on: 01/02/94");
    EXPECT_EQ(Format("%s's horoscope for %d/%d/%d", "Mary", 12, 19, 1993),
              "Mary's horoscope for 12/19/1993");
    EXPECT_EQ(Format("%d %u %x %X %c", -42, 65535u, 0xbeefu, 0xbeefu, 'z'),
              "-42 65535 beef BEEF z");
    EXPECT_EQ(Format("%ld|%5d|%-5d|%05d|%%", static_cast<LONG>(-2147483647 - 1), 42, 42, -42),
              "-2147483648|   42|42   |-0042|%");
    EXPECT_EQ(Format("%.3s|%-4s|%4s", "abcdef", "ab", "ab"), "abc|ab  |  ab");
    EXPECT_EQ(Format("%s", static_cast<const char*>(nullptr)), "");
}

TEST(Wsprintf, LeavesUnknownDirectivesAsTheyStand) {
    EXPECT_EQ(Format("100%"), "100%");
    EXPECT_EQ(Format("%q and %5"), "%q and %5");
}

TEST(Wsprintf, StopsAtItsLimit) {
    std::string longText(3000, 'a');
    // The limit counts the closing NUL, so the text stops one character short of it and the "b" is
    // lost.
    EXPECT_EQ(Format("%s%s", longText.c_str(), "b"), std::string(WSPRINTF_LIMIT - 1, 'a'));
    // A huge width or precision cannot overrun either.
    EXPECT_EQ(Format("%99999d", 1).size(), static_cast<std::size_t>(WSPRINTF_LIMIT - 1));
    EXPECT_EQ(Format("%.99999d", 1).size(), 20u);
}
