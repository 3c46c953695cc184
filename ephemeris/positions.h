// Geocentric ecliptic longitudes of the Sun and the eight planets from a
// Keplerian model, computed in single precision as the program always has:
// every value carried from one step to the next is a float.
#pragma once

#include <cstdint>

// A longitude as a whole degree within a sign, the sign (1 Aries .. 12 Pisces)
// and minutes of arc (0-60; 60 is not carried into the degree).
struct BodyPosition {
    std::uint8_t degree;
    std::uint8_t sign;
    std::uint8_t minutes;
};

constexpr int PositionCount = 9; // Sun, Mercury, ..., Pluto

// The positions of the last ComputePositions, in Body order without the Moon.
extern BodyPosition PositionList[PositionCount];

void ComputePositions(float t);

enum class MathForm;
// How the positions are computed: the sines, cosines and arctangents of the
// nine orbits from the vector math form, and the side-by-side arithmetic
// compiled for AVX2 or for the baseline. Every form gives the same positions;
// the fastest that the processor has is chosen by itself. False, and nothing
// changed, when the processor lacks the form.
bool UsePositionsForm(MathForm math, bool avx2Lanes);
bool Avx2PositionsAvailable();

// The steps of the computation, for its tests.
constexpr float Pi = 3.1415927f;
constexpr float FullCircle = 6.2831855f;

struct Polar {
    float r;
    float a;
};
struct Rectangular {
    float x;
    float y;
};
struct Ecliptic {
    float x;
    float y;
    float z;
};

// The elements that turn an orbit's plane into the ecliptic, in radians.
struct OrbitOrientation {
    float perihelion; // the argument of perihelion
    float inclination;
    float node; // the longitude of the ascending node
};

float ElementAt(int body, int element, float t);
float ReduceAngle(float x, float modulus);
Polar ToPolar(float x, float y);
Rectangular ToRectangular(float r, float a);
// Kepler's equation E = e sin E + M by five fixed-point steps from E = M,
// for count orbits at once, through the form in use.
void SolveKepler(const float m[], const float e[], float anomaly[], int count);
// Points of orbital planes (x toward perihelion) in heliocentric ecliptic
// coordinates (X toward the vernal equinox, Z toward the north ecliptic pole),
// count points at once, through the same code as the positions.
void OrbitToEcliptic(const Rectangular plane[], const OrbitOrientation orbit[], Ecliptic ecliptic[],
                     int count);
BodyPosition SplitLongitude(float longitude);
double RoundHalfDown(double x);
