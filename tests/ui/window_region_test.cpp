// The window manager's regions (update regions, visible parts of windows)
// against a pixel model: after any mix of adding, subtracting and cutting,
// the rectangles are disjoint and cover exactly the pixels they should.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "user/wm/region.h"

namespace {

using win16::user::Region;

// Checks Region by repeating each operation on a 24 x 24 grid of booleans and comparing the two.
// RandomRect supplies rectangles within the grid, Paint applies adding and subtracting to the
// model, and ExpectMatches compares after every step, so a failure shows at the operation that
// caused it.
constexpr int kSide = 24;
using Pixels = std::array<std::array<bool, kSide>, kSide>;

// Right and bottom edges are exclusive, and parts outside the grid are cut off.
void Paint(Pixels& model, const RECT& r, bool on) {
    for (int y = std::max(r.top, 0); y < std::min(r.bottom, kSide); ++y)
        for (int x = std::max(r.left, 0); x < std::min(r.right, kSide); ++x)
            model[y][x] = on;
}

// Every pixel covered at most once, and exactly the model's pixels.
void ExpectMatches(const Region& region, const Pixels& model) {
    // Counts rather than flags, so that a pixel covered by two rectangles shows up as 2.
    std::array<std::array<int, kSide>, kSide> covered{};
    for (const RECT& r : region.rects()) {
        ASSERT_LT(r.left, r.right);
        ASSERT_LT(r.top, r.bottom);
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                ++covered[y][x];
    }
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            ASSERT_EQ(covered[y][x], model[y][x] ? 1 : 0) << x << "," << y;
}

// Sizes run from 0 to 12, so empty rectangles occur too. One reaching past the grid is cut: x = 20
// with width 12 ends at 24.
RECT RandomRect(std::mt19937& random) {
    std::uniform_int_distribution<int> at(0, kSide - 1), size(0, 12);
    int x = at(random), y = at(random);
    return RECT{x, y, std::min(x + size(random), kSide), std::min(y + size(random), kSide)};
}

TEST(RegionTest, AddSubtractAndIntersectAgreeWithThePixels) {
    // A fixed seed repeats the same operations on each run.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        Region region;
        Pixels model{};
        for (int step = 0; step < 12; ++step) {
            RECT r = RandomRect(random);
            switch (random() % 3) {
                case 0:
                    region.add(r);
                    Paint(model, r, true);
                    break;
                case 1:
                    region.subtract(r);
                    Paint(model, r, false);
                    break;
                default: {
                    region.intersect(r);
                    // Starts all false, so pixels outside r are dropped; an empty r clears the
                    // model.
                    Pixels kept{};
                    for (int y = r.top; y < r.bottom; ++y)
                        for (int x = r.left; x < r.right; ++x)
                            kept[y][x] = model[y][x];
                    model = kept;
                }
            }
            ExpectMatches(region, model);
            // A failed ASSERT leaves only ExpectMatches, so the test has to stop itself here.
            if (HasFatalFailure())
                return;
        }
    }
}

TEST(RegionTest, BoundsAndEmptiness) {
    Region region;
    EXPECT_TRUE(region.empty());
    region.add(RECT{5, 5, 5, 9}); // empty: nothing added
    EXPECT_TRUE(region.empty());
    region.add(RECT{2, 3, 6, 7});
    region.add(RECT{10, 1, 12, 4});
    RECT b = region.bounds();
    EXPECT_EQ(b.left, 2);
    EXPECT_EQ(b.top, 1);
    EXPECT_EQ(b.right, 12);
    EXPECT_EQ(b.bottom, 7);
    EXPECT_TRUE(region.intersects(RECT{5, 6, 20, 20}));
    // Fills the gap from x = 6 to 10 exactly; touching edges share no pixel.
    EXPECT_FALSE(region.intersects(RECT{6, 0, 10, 20}));
    region.subtract(RECT{0, 0, 20, 20});
    EXPECT_TRUE(region.empty());
}

} // namespace
