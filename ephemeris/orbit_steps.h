// The arithmetic of one orbit's steps, value by value, shared by the step
// functions of positions.h and by the orbits computed side by side
// (orbit_lanes.cpp), so that both do exactly the same roundings. Private to
// the ephemeris; everything here has internal linkage, as the side-by-side
// file is compiled once for each instruction set.
#pragma once

#include <cmath>
#include <cstdint>

#include "ephemeris/positions.h"

namespace {

constexpr double DegreesToRadians = static_cast<double>(Pi) / 180.0;
constexpr double RadiansToDegrees = 180.0 / static_cast<double>(Pi);

// Stands in for an exact zero, so that no direction is left undefined.
constexpr float Guard = 1.7e-9f;

// floor(x) for every double, with the sign of a zero. With SSE4.1 (or on
// another architecture) it is one instruction; the x86-64 baseline has none,
// and the library call costs more than the rest of a reduction, so there it is
// the truncation to an integer, one less for a negative fraction, and the
// sign of x put back (floor keeps it: -0 stays -0, -0.5 gives -1).
inline double Floor(double x) {
#if defined(__SSE4_1__) || !defined(__x86_64__)
    return std::floor(x);
#else
    if (!(std::fabs(x) < 0x1p52))
        return x; // already whole, or not a number
    auto whole = static_cast<double>(static_cast<std::int64_t>(x));
    return std::copysign(whole > x ? whole - 1.0 : whole, x);
#endif
}

// The power function with exponent 0.5. The correctly rounded square root
// differs from the library's pow(x, 0.5) in the last bit of a double at most,
// about once in a thousand calls, and never in the single-precision value
// stored from it; it costs a third of the time.
inline double SquareRoot(double x) {
    return std::sqrt(x);
}

// c0 + c1 T + c2 T^2, rounded to single precision; an angle then turned from
// degrees into radians and rounded again. Both roundings belong to the model:
// the value between them is a float, and the ephemeris is built without
// contracting a multiplication and an addition into one step.
inline float PolynomialAt(float c0, float c1, float c2, float t) {
    return static_cast<float>((c1 * static_cast<double>(t) + c0) + c2 * static_cast<double>(t) * t);
}

inline float InRadians(float degrees) {
    return static_cast<float>(degrees * DegreesToRadians);
}

inline float Reduce(float x, float modulus) {
    auto reduced = static_cast<float>(x - Floor(static_cast<double>(x) / modulus) * modulus);
    // Rounding to single precision can land a value just below the modulus on
    // the modulus itself; that is the start of the circle.
    return reduced >= modulus ? 0.0f : reduced;
}

// One fixed-point step of Kepler's equation, from the sine of the anomaly.
inline float KeplerStep(float m, float e, double sine) {
    return static_cast<float>(e * sine + m);
}

// The position in the orbital plane from the eccentric anomaly's sine and cosine.
inline Rectangular InPlane(float a, float e, double sine, double cosine) {
    return {static_cast<float>(a * (cosine - e)),
            static_cast<float>(a * sine * SquareRoot(1.0 - static_cast<double>(e) * e))};
}

// ToPolar in two halves around its arctangent.
struct PolarStart {
    float y;         // y, or the guard on the X axis
    float r;         // the distance
    double quotient; // y / x
};

inline PolarStart StartPolar(float x, float y) {
    if (y == 0.0f)
        y = Guard;
    return {y,
            static_cast<float>(SquareRoot(static_cast<double>(x) * x + static_cast<double>(y) * y)),
            static_cast<double>(y) / x};
}

// On the X axis, from |x| = 1/4 on, the guard's quotient is below 2^-27, where
// the arctangent equals its argument to the last bit of a double (the library
// agrees for every such x); this saves an arctangent in every tilt.
inline bool QuotientIsItsArctangent(float x, float yGiven) {
    return (yGiven == 0.0f) & (std::fabs(x) >= 0.25f);
}

// The direction, with no branch, so that a row of lanes takes it in a few
// instructions: straight up or down where x is 0 (no quotient to take);
// otherwise the arctangent, then A < 0 gains pi, then Y < 0 gains pi, each sum
// stored. Adding -0 instead leaves every float as it is.
inline float FinishPolar(float x, float yGiven, const PolarStart& start, double arctangent) {
    auto a = static_cast<float>(QuotientIsItsArctangent(x, yGiven) ? start.quotient : arctangent);
    a = static_cast<float>(a + (a < 0.0f ? static_cast<double>(Pi) : -0.0));
    a = static_cast<float>(a + (start.y < 0.0f ? static_cast<double>(Pi) : -0.0));
    const auto straight =
        static_cast<float>(start.y > 0.0f ? DegreesToRadians * 90.0 : DegreesToRadians * 270.0);
    return x == 0.0f ? straight : a;
}

// ToRectangular's angle: an exact zero is the guard.
inline double GuardedAngle(float a) {
    return static_cast<double>(a == 0.0f ? Guard : a);
}

inline float Times(float r, double value) {
    return static_cast<float>(r * value);
}

inline float AddAngle(float a, float b) {
    return static_cast<float>(a + static_cast<double>(b));
}

// The node's turn keeps the angle positive.
inline float AddNode(float a, float node) {
    a = AddAngle(a, node);
    return a < 0.0f ? static_cast<float>(a + static_cast<double>(FullCircle)) : a;
}

inline float Difference(float a, float b) {
    return static_cast<float>(static_cast<double>(a) - b);
}

inline double HalfDown(double x) {
    double below = Floor(x);
    return x - below > 0.5 ? -Floor(-x) : below;
}

// A longitude's whole degree within its sign, the sign and the minutes, as
// integers: the parts of a BodyPosition.
struct LongitudeParts {
    int degree, sign, minutes;
};

inline LongitudeParts SplitParts(float longitude) {
    double whole = Floor(static_cast<double>(longitude));
    int sign = static_cast<int>(Floor(whole / 30.0)) + 1;
    return {static_cast<int>(whole - 30.0 * (sign - 1)), sign,
            static_cast<int>(HalfDown((longitude - whole) * 60.0))};
}

inline BodyPosition Split(float longitude) {
    LongitudeParts parts = SplitParts(longitude);
    return {static_cast<std::uint8_t>(parts.degree), static_cast<std::uint8_t>(parts.sign),
            static_cast<std::uint8_t>(parts.minutes)};
}

// A geocentric direction in degrees, 0-360; the Sun's stands opposite the
// Earth's. Both are worked out, so that a row of lanes takes the one it needs
// without a branch.
inline float Longitude(float direction, bool sun) {
    auto longitude = static_cast<float>(direction * RadiansToDegrees);
    float opposite = Reduce(static_cast<float>(longitude + 180.0), 360.0f);
    return Reduce(sun ? opposite : longitude, 360.0f);
}

} // namespace
