#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ephemeris/calendar.h"
#include "ephemeris/positions.h"
#include "ephemeris/vector_math.h"

namespace {

struct Expected {
    int degree, sign, minutes;
};

void ExpectPositions(float t, const Expected (&expected)[PositionCount]) {
    ComputePositions(t);
    for (int b = 0; b < PositionCount; ++b) {
        EXPECT_EQ(PositionList[b].degree, expected[b].degree) << "body " << b;
        EXPECT_EQ(PositionList[b].sign, expected[b].sign) << "body " << b;
        EXPECT_EQ(PositionList[b].minutes, expected[b].minutes) << "body " << b;
    }
}

} // namespace

TEST(ComputePositions, FirstOfJanuary1900) {
    ExpectPositions(0.0f, {{9, 10, 39},
                           {18, 9, 22},
                           {5, 11, 46},
                           {13, 10, 29},
                           {1, 9, 4},
                           {27, 9, 43},
                           {10, 9, 5},
                           {25, 3, 3},
                           {15, 3, 11}});
}

TEST(ComputePositions, FirstOfJanuary1995) {
    ExpectPositions(CenturiesSince1900(1, 1, 1995), {{9, 10, 35},
                                                     {19, 10, 38},
                                                     {23, 8, 24},
                                                     {2, 6, 37},
                                                     {4, 9, 38},
                                                     {7, 12, 51},
                                                     {25, 10, 25},
                                                     {22, 10, 36},
                                                     {29, 8, 43}});
}

namespace {

// FNV-1a over the positions of every day of a year, in order.
std::uint64_t PositionsHashOfYear(int year) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (DayNumber day = DayNumberOf(1, 1, year); day < DayNumberOf(1, 1, year + 1); ++day) {
        // As CenturiesSince1900 makes T from a day number.
        auto t = static_cast<float>((static_cast<float>(day) - 2415020.0) / 36525.0);
        ComputePositions(t);
        for (const BodyPosition& p : PositionList) {
            for (std::uint8_t byte : {p.degree, p.sign, p.minutes}) {
                hash ^= byte;
                hash *= 0x100000001b3u;
            }
        }
    }
    return hash;
}

} // namespace

// The positions of every day from 1800 to 2200 as the program has always
// computed them, one hash a year, in every form of the computation that this
// processor can run: the scalar math, which any processor has, and each
// vector math form (the library picks its own code inside each: the test runs
// again with the processor's features hidden from it, see positions.cmake),
// with the lanes built for the baseline and for AVX2. A changed step, a
// reordered sum, a compiler that drops a rounding to single precision, or a
// vector function that misses by more than the floats can hide moves a minute
// of arc somewhere, and the year it happens in fails.
TEST(ComputePositions, EveryDayFrom1800To2200AsRecordedInEveryForm) {
    std::ifstream golden(std::string(std::getenv("ZODIKON_SOURCE_DIR")) +
                         "/tests/golden/ephemeris/positions-by-year.txt");
    ASSERT_TRUE(golden) << "positions-by-year.txt missing";
    std::vector<std::pair<int, std::string>> years;
    int year;
    std::string expected;
    while (golden >> year >> expected)
        years.emplace_back(year, expected);
    ASSERT_EQ(years.size(), 401u);

    int forms = 0;
    for (int math = 0; math < static_cast<int>(MathForm::FormCount); ++math) {
        for (bool avx2Lanes : {false, true}) {
            const auto form = static_cast<MathForm>(math);
            if (!UsePositionsForm(form, avx2Lanes))
                continue; // this processor lacks it
            ++forms;
            for (const auto& [y, hash] : years) {
                char actual[17];
                std::snprintf(actual, sizeof actual, "%016" PRIx64, PositionsHashOfYear(y));
                EXPECT_EQ(actual, hash)
                    << "the positions of " << y << " changed with " << MathFormName(form)
                    << " math and the " << (avx2Lanes ? "AVX2" : "baseline") << " lanes";
            }
        }
    }
    UsePositionsForm(FastestMathForm(), Avx2PositionsAvailable());
    EXPECT_GE(forms, 1) << "the scalar form runs everywhere";
}

TEST(ComputePositions, StaysWithinTheCircleOverTwoCenturies) {
    for (int year = 1900; year <= 2100; ++year) {
        for (int month = 1; month <= 12; month += 1) {
            ComputePositions(CenturiesSince1900(month, 15, year));
            for (const BodyPosition& p : PositionList) {
                ASSERT_GE(p.sign, 1);
                ASSERT_LE(p.sign, 12);
                ASSERT_LE(p.degree, 29);
                ASSERT_LE(p.minutes, 60);
            }
        }
    }
}

TEST(SplitLongitude, KeepsSixtyMinutesInTheDegree) {
    struct Case {
        float longitude;
        Expected expected;
    } cases[] = {
        {0.0f, {0, 1, 0}},
        {29.995f, {29, 1, 60}},
        {30.0f, {0, 2, 0}},
        {359.5f, {29, 12, 30}},
    };
    for (const Case& c : cases) {
        BodyPosition p = SplitLongitude(c.longitude);
        EXPECT_EQ(p.degree, c.expected.degree) << c.longitude;
        EXPECT_EQ(p.sign, c.expected.sign) << c.longitude;
        EXPECT_EQ(p.minutes, c.expected.minutes) << c.longitude;
    }
}

TEST(RoundHalfDown, SendsAnExactHalfDown) {
    EXPECT_EQ(RoundHalfDown(2.5), 2.0);
    EXPECT_EQ(RoundHalfDown(2.51), 3.0);
    EXPECT_EQ(RoundHalfDown(59.5), 59.0);
    EXPECT_EQ(RoundHalfDown(3.0), 3.0);
}

TEST(ReduceAngle, NeverReachesTheModulus) {
    // Just below 360 the single-precision result of x - floor(x/360)*360 can
    // round up to 360 itself: that is the start of the circle.
    float justBelow = std::nextafter(0.0f, -1.0f);
    EXPECT_EQ(ReduceAngle(justBelow, 360.0f), 0.0f);
    EXPECT_EQ(ReduceAngle(-90.0f, 360.0f), 270.0f);
    EXPECT_EQ(ReduceAngle(725.0f, 360.0f), 5.0f);
    EXPECT_LT(ReduceAngle(-1e-6f, FullCircle), FullCircle);
    EXPECT_EQ(SplitLongitude(ReduceAngle(justBelow, 360.0f)).sign, 1);
}

TEST(ToPolar, DirectionsOnTheAxes) {
    constexpr float Quarter = static_cast<float>(Pi / 2.0);
    struct Case {
        float x, y, angle;
    } cases[] = {
        {1.0f, 0.0f, 1.7e-9f}, // +X: the guard value, not an exact 0
        {-2.0f, 0.0f, Pi},     // -X: pi, not 0
        {0.0f, 3.0f, Quarter}, // +Y without dividing by zero
        {0.0f, -3.0f, static_cast<float>(3.0 * Pi / 2.0)},
        {-1.0f, -1.0f, static_cast<float>(5.0 * Pi / 4.0)},
    };
    for (const Case& c : cases) {
        Polar p = ToPolar(c.x, c.y);
        EXPECT_NEAR(p.a, c.angle, 1e-6) << c.x << "," << c.y;
        EXPECT_NEAR(p.r, std::hypot(c.x, c.y), 1e-6) << c.x << "," << c.y;
    }
}
