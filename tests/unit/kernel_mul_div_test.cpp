// MulDiv: the exact product, divided and rounded to nearest, halves away
// from zero, as the dialog-unit conversions need it.
#include <gtest/gtest.h>

#include <win16/win16.h>

namespace {

TEST(MulDiv, RoundsToNearestWithHalvesAwayFromZero) {
    struct Case {
        int number, numerator, denominator, expected;
    };
    const Case cases[] = {
        {111, 15, 8, 208}, // 208.125
        {12, 15, 8, 23},   // 22.5 rounds up
        {10, 96, 72, 13},  // 13.33
        {10, 120, 72, 17}, // 16.67
        {-12, 15, 8, -23}, // -22.5 rounds away from zero
        {12, -15, 8, -23}, {12, 15, -8, -23}, {-12, -15, -8, -23},          {-12, -15, 8, 23},
        {7, 1, 2, 4},      {0, 5, 3, 0},      {65536, 65536, 65536, 65536}, // a 64-bit product
        {5, 3, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
            << c.number << " * " << c.numerator << " / " << c.denominator;
}

} // namespace
