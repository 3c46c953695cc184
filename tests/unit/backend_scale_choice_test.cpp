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
    // The program's 10-point text is 13 pixels a scale; the desktop's is
    // 10 / 72 of its dots per inch. Never less than three quarters of it.
    const Case kCases[] = {{72, 1},  {96, 1},  {120, 1}, {124, 1}, {125, 2}, {144, 2},
                           {192, 2}, {249, 2}, {250, 3}, {288, 3}, {384, 4}, {5000, 8}};
    for (const Case& c : kCases)
        EXPECT_EQ(ChooseScale(c.dpi, 768, 203), c.scale) << c.dpi;
}

TEST(ScaleChoice, FallsBackToThePhysicalSizeThenToOne) {
    EXPECT_EQ(ChooseScale(std::nullopt, 768, 203), 1);  // 96 dpi, as Xvfb -dpi 96
    EXPECT_EQ(ChooseScale(std::nullopt, 1536, 203), 2); // 192 dpi
    EXPECT_EQ(ChooseScale(std::nullopt, 2160, 340), 2); // a 27-inch 4K screen, 161 dpi
    EXPECT_EQ(ChooseScale(std::nullopt, 1080, 340), 1); // a 27-inch full HD screen, 81 dpi
    EXPECT_EQ(ChooseScale(std::nullopt, 2160, 0), 1);   // size unknown
    EXPECT_EQ(ChooseScale(std::nullopt, 0, 0), 1);
}

// A scale at which the work area cannot hold the smallest screen that the
// program is laid out for gives way to the largest that can.
TEST(ScaleChoice, KeepsTheProgramOnTheWorkArea) {
    struct Case {
        int wanted, width, height, scale;
    };
    const Case kCases[] = {{2, 640, 480, 1},   {2, 1024, 768, 2}, {2, 799, 600, 1},
                           {3, 1920, 1050, 3}, {3, 1200, 899, 2}, {4, 3840, 2160, 4},
                           {1, 320, 200, 1},   {2, 0, 0, 2}}; // the work area unknown: as wanted
    for (const Case& c : kCases)
        EXPECT_EQ(win16::backend::LargestFittingScale(c.wanted, c.width, c.height), c.scale)
            << c.wanted << " on " << c.width << "x" << c.height;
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
