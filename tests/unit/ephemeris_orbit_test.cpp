// The steps of the position computation, each against what it must give:
// Kepler's equation against its definition, the turns into the ecliptic
// against points whose place is known, the polar direction against the
// plain arctangent.
#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/positions.h"

namespace {

constexpr double Degree = M_PI / 180.0;

float Radians(double degrees) {
    return static_cast<float>(degrees * Degree);
}

// Five fixed-point steps with no shortcut.
float FiveKeplerSteps(float m, float e) {
    float anomaly = m;
    for (int step = 0; step < 5; ++step)
        anomaly = static_cast<float>(e * std::sin(static_cast<double>(anomaly)) + m);
    return anomaly;
}

// A point at distance r and angle u from the ascending node, in an orbit of
// inclination i and node longitude n.
Ecliptic TurnedByFormula(double r, double u, double i, double n) {
    return {static_cast<float>(
                r * (std::cos(n) * std::cos(u) - std::sin(n) * std::sin(u) * std::cos(i))),
            static_cast<float>(
                r * (std::sin(n) * std::cos(u) + std::cos(n) * std::sin(u) * std::cos(i))),
            static_cast<float>(r * std::sin(u) * std::sin(i))};
}

} // namespace

TEST(SolveKepler, StopsEarlyOnlyWhereFiveStepsGiveTheSame) {
    // Circular orbits settle at once, nearly circular ones after a few steps,
    // Mercury- and Pluto-like ones never within five; more orbits than the
    // nine of the ephemeris go through in one call.
    const float m[] = {0.0f, 1.0f, 3.1415927f, 6.2f, 0.4f, 2.5f,  4.0f, 5.9f,
                       1.3f, 0.7f, 3.0f,       5.0f, 2.2f, 0.05f, 6.28f};
    const float e[] = {0.0f,     0.0f, 0.00682f, 0.00913f, 0.01675f, 0.04682f, 0.09331f, 0.205614f,
                       0.24797f, 0.3f, 0.0001f,  0.05423f, 0.5f,     0.9f,     0.0f};
    constexpr int Count = sizeof m / sizeof m[0];
    float anomaly[Count];
    SolveKepler(m, e, anomaly, Count);
    for (int i = 0; i < Count; ++i)
        EXPECT_EQ(anomaly[i], FiveKeplerSteps(m[i], e[i])) << "M " << m[i] << " e " << e[i];
}

TEST(SolveKepler, SatisfiesKeplersEquationForTheSmallEccentricities) {
    // Each step shrinks the error by a factor of about e, so five steps leave
    // about e^6 of it.
    const float m[] = {0.3f, 1.7f, 2.9f, 4.4f, 5.8f};
    const float e[] = {0.00682f, 0.01675f, 0.04838f, 0.09331f, 0.205614f};
    float anomaly[5];
    SolveKepler(m, e, anomaly, 5);
    for (int i = 0; i < 5; ++i) {
        double residual = anomaly[i] - e[i] * std::sin(static_cast<double>(anomaly[i])) - m[i];
        EXPECT_LT(std::fabs(residual), std::pow(e[i], 6.0) + 1e-6) << "e " << e[i];
    }
}

TEST(OrbitToEcliptic, PlacesPointsWhereTheThreeTurnsPutThem) {
    struct Case {
        const char* what;
        Rectangular plane;
        OrbitOrientation orbit;
        Ecliptic expected;
    };
    const float c30 = static_cast<float>(std::cos(30.0 * Degree));
    const Case cases[] = {
        {"untouched", {1.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0, 0.0, 0.0}},
        {"on the negative X axis", {-1.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {-1.0, 0.0, 0.0}},
        {"turned by the perihelion", {1.0f, 0.0f}, {Radians(90), 0.0f, 0.0f}, {0.0, 1.0, 0.0}},
        {"perihelion beyond a full turn",
         {0.0f, 1.0f},
         {Radians(350), 0.0f, 0.0f},
         {static_cast<float>(std::sin(10.0 * Degree)), static_cast<float>(std::cos(10.0 * Degree)),
          0.0}},
        {"tilted", {0.0f, 1.0f}, {0.0f, Radians(30), 0.0f}, {0.0, c30, 0.5}},
        {"tilted below the ecliptic",
         {0.0f, -2.0f},
         {0.0f, Radians(30), 0.0f},
         {0.0, -2 * c30, -1.0}},
        {"tilted upright", {0.0f, 1.0f}, {0.0f, Radians(90), 0.0f}, {0.0, 0.0, 1.0}},
        {"turned by the node", {1.0f, 0.0f}, {0.0f, 0.0f, Radians(90)}, {0.0, 1.0, 0.0}},
        {"turned back by the node", {1.0f, 0.0f}, {0.0f, 0.0f, Radians(-90)}, {0.0, -1.0, 0.0}},
        {"all three", {2.0f, 0.0f}, {Radians(90), Radians(30), Radians(90)}, {-2 * c30, 0.0, 1.0}},
        {"a planet's orbit",
         {3.0f, 4.0f},
         {Radians(20), Radians(10), Radians(40)},
         TurnedByFormula(5.0, std::atan2(4.0, 3.0) + 20 * Degree, 10 * Degree, 40 * Degree)},
    };
    constexpr int Count = sizeof cases / sizeof cases[0];
    Rectangular plane[Count];
    OrbitOrientation orbit[Count];
    for (int i = 0; i < Count; ++i) {
        plane[i] = cases[i].plane;
        orbit[i] = cases[i].orbit;
    }
    Ecliptic ecliptic[Count];
    OrbitToEcliptic(plane, orbit, ecliptic, Count);
    for (int i = 0; i < Count; ++i) {
        EXPECT_NEAR(ecliptic[i].x, cases[i].expected.x, 4e-6) << cases[i].what;
        EXPECT_NEAR(ecliptic[i].y, cases[i].expected.y, 4e-6) << cases[i].what;
        EXPECT_NEAR(ecliptic[i].z, cases[i].expected.z, 4e-6) << cases[i].what;
    }
}

namespace {

// The direction of ToPolar from the arctangent, with the half turns added
// one after the other as branches.
float DirectionByArctangent(float x, float y) {
    if (y == 0.0f)
        y = 1.7e-9f;
    auto a = static_cast<float>(std::atan(static_cast<double>(y) / x));
    if (a < 0.0f)
        a = static_cast<float>(a + static_cast<double>(Pi));
    if (y < 0.0f)
        a = static_cast<float>(a + static_cast<double>(Pi));
    return a;
}

} // namespace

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
    for (const Case& c : cases)
        EXPECT_EQ(ToPolar(c.x, c.y).a, DirectionByArctangent(c.x, c.y)) << c.x << "," << c.y;
}
