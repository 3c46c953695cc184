// ComputePositions against its steps taken one body at a time, as the
// computation is described: the same floats on every day, not merely the same
// minutes of arc.
#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/calendar.h"
#include "ephemeris/positions.h"

namespace {

constexpr int MeanAnomaly = 0, Eccentricity = 1, Perihelion = 2, Node = 3, Inclination = 4;
constexpr float Guard = 1.7e-9f;
// Semi-major axes in astronomical units. Entry 0 is the Earth's orbit, from which the Sun's place
// is derived.
const float SemiMajorAxes[PositionCount] = {1.0000001f, 0.387098f, 0.723332f, 1.52369f, 5.202561f,
                                            9.55475f,   19.21814f, 30.10957f, 39.51774f};

// The heliocentric ecliptic X and Y of one body.
Ecliptic Heliocentric(int body, float t) {
    float m = ReduceAngle(ElementAt(body, MeanAnomaly, t), FullCircle);
    float e = ElementAt(body, Eccentricity, t);
    float anomaly = m;
    // Fixed-point steps for E = M + e sin E, starting at M. The sine is taken in double and each
    // step is rounded to float.
    for (int step = 0; step < 5; ++step)
        anomaly = static_cast<float>(e * std::sin(static_cast<double>(anomaly)) + m);
    float a = SemiMajorAxes[body];
    // The origin is the Sun at the focus, not the ellipse's centre, hence the - e: with a = 1, e =
    // 0.2 and anomaly 0, x is 0.8.
    auto x = static_cast<float>(a * (std::cos(static_cast<double>(anomaly)) - e));
    auto y = static_cast<float>(a * std::sin(static_cast<double>(anomaly)) *
                                std::pow(1.0 - static_cast<double>(e) * e, 0.5));
    return OrbitToEcliptic(x, y, ElementAt(body, Perihelion, t), ElementAt(body, Inclination, t),
                           ElementAt(body, Node, t));
}

BodyPosition StepByStep(int body, float t) {
    Ecliptic earth = Heliocentric(0, t);
    Ecliptic v = earth;
    // Subtracting the Earth's place turns the view from the Sun into the view from the Earth.
    if (body != 0) {
        v = Heliocentric(body, t);
        v.x = static_cast<float>(static_cast<double>(v.x) - earth.x);
        v.y = static_cast<float>(static_cast<double>(v.y) - earth.y);
    }
    auto longitude = static_cast<float>(ToPolar(v.x, v.y).a * (180.0 / static_cast<double>(Pi)));
    // Seen from the Earth the Sun lies opposite: an Earth at 100 degrees puts it at 280, sign 10,
    // degree 10.
    if (body == 0)
        longitude = ReduceAngle(static_cast<float>(longitude + 180.0), 360.0f);
    // Just below the positive X axis ToPolar can give a full turn, and 360 has to fold to 0 before
    // the split.
    return SplitLongitude(ReduceAngle(longitude, 360.0f));
}

// The direction of ToPolar from the arctangent, with the half turns added
// one after the other as branches.
float DirectionByArctangent(float x, float y) {
    // With y exactly 0 the arctangent would be 0 on both halves of the X axis; a tiny positive y
    // brings the negative half out as pi.
    if (y == 0.0f)
        y = Guard;
    auto a = static_cast<float>(std::atan(static_cast<double>(y) / x));
    // For (3, -4) the arctangent is -0.927 and both half turns are added, giving 5.356. For (-3,
    // -4) it is 0.927 and takes the second one alone, 4.069.
    if (a < 0.0f)
        a = static_cast<float>(a + static_cast<double>(Pi));
    if (y < 0.0f)
        a = static_cast<float>(a + static_cast<double>(Pi));
    return a;
}

} // namespace

TEST(ComputePositions, AgreesWithItsStepsBodyByBody) {
    int first = DayNumberOf(1, 1, 1800), last = DayNumberOf(12, 31, 2200);
    for (int day = first; day <= last; day += 7) {
        // Day numbers near 2.4 million are exact in a float, which holds every integer up to 2^24.
        auto t = static_cast<float>((static_cast<float>(day) - 2415020.0) / 36525.0);
        ComputePositions(t);
        for (int body = 0; body < PositionCount; ++body) {
            BodyPosition expected = StepByStep(body, t);
            ASSERT_EQ(PositionList[body].sign, expected.sign) << "day " << day << " body " << body;
            ASSERT_EQ(PositionList[body].degree, expected.degree)
                << "day " << day << " body " << body;
            ASSERT_EQ(PositionList[body].minutes, expected.minutes)
                << "day " << day << " body " << body;
        }
    }
}

TEST(ToPolar, DirectionIsTheArctangentsInEveryQuadrantAndOnTheAxis) {
    struct Case {
        float x, y;
    } cases[] = {
        {3.0f, 4.0f},        {-3.0f, 4.0f},      {-3.0f, -4.0f},      {3.0f, -4.0f},
        {1e-3f, 0.0f},       {0.2499999f, 0.0f}, {0.25f, 0.0f},       {0.2500001f, 0.0f},
        {-0.2499999f, 0.0f}, {-0.25f, 0.0f},     {-0.2500001f, 0.0f}, {40.0f, 0.0f},
        {-40.0f, 0.0f},      {1e30f, 0.0f},      {-1e30f, 0.0f},      {1e30f, 1e-30f},
        {-1e30f, 1e-30f},    {1.0f, -1e-20f},    {-1.0f, -1e-20f},    {0.7f, 0.7000001f},
    };
    // At (-1e30, 1e-30) the quotient -1e-60 becomes a float zero, so no half turn is added and the
    // expected direction is 0, not pi.
    for (const Case& c : cases)
        EXPECT_EQ(ToPolar(c.x, c.y).a, DirectionByArctangent(c.x, c.y)) << c.x << "," << c.y;
}
