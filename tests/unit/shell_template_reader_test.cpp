// The bounded template reader: reads stop at the end of the bytes, strings
// are cut to their room, and the class codes name the predefined classes.
#include <gtest/gtest.h>

#include <cstring>

#include "dialogs/template_reader.h"

namespace {

TEST(TemplateReader, ReadsLittleEndianNumbersAndStrings) {
    // Low bytes come first: 0x34, 0x12 is the word 0x1234, and the next four bytes make
    // 0x12345678. Then come "Hi" with its NUL and a last byte of 7.
    const BYTE bytes[] = {0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 'H', 'i', 0, 7};
    TemplateReader reader = StartTemplateReader(bytes, bytes + sizeof bytes);
    EXPECT_EQ(ReadTemplateWord(reader), 0x1234);
    EXPECT_EQ(ReadTemplateLong(reader), 0x12345678u);
    char text[8];
    ReadTemplateString(reader, text, sizeof text);
    EXPECT_STREQ(text, "Hi");
    EXPECT_EQ(ReadTemplateByte(reader), 7);
    EXPECT_FALSE(reader.failed);
    // A read past the end gives 0, which could also be a stored value, so only the failed flag
    // tells the two apart.
    EXPECT_EQ(ReadTemplateByte(reader), 0);
    EXPECT_TRUE(reader.failed);
}

TEST(TemplateReader, StopsAtTheEnd) {
    const BYTE bytes[] = {1, 'a', 'b', 'c'};
    // Only one byte lies within the bounds. The word must come out as 0, not as a half-read 1.
    TemplateReader reader = StartTemplateReader(bytes, bytes + 1);
    EXPECT_EQ(ReadTemplateWord(reader), 0);
    EXPECT_TRUE(reader.failed);

    // An unterminated string ends with the bytes.
    reader = StartTemplateReader(bytes + 1, bytes + sizeof bytes);
    char text[8];
    ReadTemplateString(reader, text, sizeof text);
    EXPECT_STREQ(text, "abc");
    EXPECT_TRUE(reader.failed);

    reader = StartTemplateReader(bytes, bytes + sizeof bytes);
    // Five bytes are one more than the four there are.
    SkipTemplateBytes(reader, 5);
    EXPECT_TRUE(reader.failed);
}

TEST(TemplateReader, CutsALongStringToItsRoomAndReadsOnAfterIt) {
    BYTE bytes[300];
    std::memset(bytes, 'x', sizeof bytes);
    bytes[200] = 0;
    bytes[201] = 42;
    TemplateReader reader = StartTemplateReader(bytes, bytes + sizeof bytes);
    char text[64];
    ReadTemplateString(reader, text, sizeof text);
    // Of the 200 characters, 63 and a NUL fit the room of 64. The rest is passed over, so the next
    // byte read is the 42 behind the string's own NUL, and cutting does not count as a failure.
    EXPECT_EQ(std::strlen(text), 63u);
    EXPECT_EQ(ReadTemplateByte(reader), 42);
    EXPECT_FALSE(reader.failed);
}

TEST(TemplateReader, PredefinedClasses) {
    const char* names[] = {"BUTTON", "EDIT", "STATIC", "LISTBOX", "SCROLLBAR", "COMBOBOX"};
    for (int code = 0x80; code <= 0x85; ++code)
        EXPECT_STREQ(PredefinedClassName(static_cast<BYTE>(code)), names[code - 0x80]);
    // The codes just above and just below the six known ones have no name.
    EXPECT_EQ(PredefinedClassName(0x86), nullptr);
    EXPECT_EQ(PredefinedClassName(0x7F), nullptr);
}

TEST(TemplateReader, DialogUnitsToPixels) {
    // A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
    // height: 188 * 8 / 4 = 376, and 111 * 15 / 8 = 208.125, which gives 208. The last case, 12 *
    // 15 / 8 = 22.5, shows that a half is rounded up to 23.
    DialogUnits units{8, 15};
    EXPECT_EQ(UnitsToPixelsX(188, units), 376);
    EXPECT_EQ(UnitsToPixelsY(111, units), 208);
    EXPECT_EQ(UnitsToPixelsX(137, units), 274);
    EXPECT_EQ(UnitsToPixelsY(70, units), 131);
    EXPECT_EQ(UnitsToPixelsY(12, units), 23);
}

} // namespace
