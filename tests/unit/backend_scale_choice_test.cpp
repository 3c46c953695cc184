// The scale that follows the display when ZODIKON_SCALE is not set: Xft.dpi
// as the desktop's toolkits read it, else the screen's physical size.
#include <gtest/gtest.h>

#include "backend/scale_choice.h"

namespace {

using win16::backend::ChooseScale;
using win16::backend::XftDpiOf;

TEST(ScaleChoice, FollowsXftDpiFirst) {
    struct Case {
        double dpi;
        int scale;
    };
    const Case kCases[] = {{72, 1},  {96, 1},  {120, 1}, {144, 1}, {167, 1}, {168, 2},
                           {192, 2}, {263, 2}, {264, 3}, {288, 3}, {384, 4}, {5000, 8}};
    for (const Case& c : kCases)
        EXPECT_EQ(ChooseScale(c.dpi, 768, 203), c.scale) << c.dpi;
}

TEST(ScaleChoice, FallsBackToThePhysicalSizeThenToOne) {
    EXPECT_EQ(ChooseScale(std::nullopt, 768, 203), 1);  // 96 dpi, as Xvfb -dpi 96
    EXPECT_EQ(ChooseScale(std::nullopt, 1536, 203), 2); // 192 dpi
    EXPECT_EQ(ChooseScale(std::nullopt, 2160, 340), 1); // a 27-inch 4K screen, 161 dpi
    EXPECT_EQ(ChooseScale(std::nullopt, 2160, 0), 1);   // size unknown
    EXPECT_EQ(ChooseScale(std::nullopt, 0, 0), 1);
}

TEST(ScaleChoice, ReadsXftDpiFromTheResources) {
    EXPECT_EQ(XftDpiOf("Xft.dpi:\t192\n"), 192.0);
    EXPECT_EQ(XftDpiOf("Xcursor.size:\t24\nXft.dpi:\t144.5\nXft.hinting:\t1\n"), 144.5);
    EXPECT_EQ(XftDpiOf("Xft.dpi:\t120"), 120.0); // no newline at the end
    EXPECT_FALSE(XftDpiOf(nullptr));
    EXPECT_FALSE(XftDpiOf(""));
    EXPECT_FALSE(XftDpiOf("Xft.hinting:\t1\n"));
    EXPECT_FALSE(XftDpiOf("Xft.dpi:\tlarge\n"));
    EXPECT_FALSE(XftDpiOf("Xft.dpi:\t-96\n"));
    EXPECT_FALSE(XftDpiOf("MyXft.dpi:\t192\n")); // another resource's name
}

} // namespace
