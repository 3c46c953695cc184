#include "ephemeris/positions.h"

#include <cmath>

BodyPosition PositionList[PositionCount];

namespace {

enum Element { MeanAnomaly, Eccentricity, Perihelion, Node, Inclination, ElementCount };
constexpr int OrbitCount = 9; // Earth, Mercury, ..., Pluto

// c0, c1, c2 of each element: value = c0 + c1 T + c2 T^2, degrees for angles.
const float ElementTable[OrbitCount][ElementCount][3] = {
    {{358.4758f, 35999.05f, -0.0002f},
     {0.01675f, -0.00004f, 0.0f},
     {101.22083f, 1.71918f, 0.00045f},
     {0.0f, 0.0f, 0.0f},
     {0.0f, 0.0f, 0.0f}},
    {{102.27938f, 149472.52f, 0.0f},
     {0.205614f, 0.00002f, 0.0f},
     {28.75375f, 0.37028f, 0.0012f},
     {47.14594f, 1.1852f, 0.00017f},
     {7.00288f, 0.00186f, -0.00001f}},
    {{212.60323f, 58517.805f, 0.00129f},
     {0.00682f, -0.00004f, 0.0f},
     {54.38419f, 0.50819f, -0.00139f},
     {75.77965f, 0.89985f, 0.00041f},
     {3.39363f, 0.001f, 0.0f}},
    {{319.5293f, 19139.86f, 0.0018f},
     {0.09331f, 0.00009f, 0.0f},
     {285.43176f, 1.06977f, 0.00013f},
     {48.78644f, 0.77099f, 0.0f},
     {1.85033f, -0.00068f, 0.00001f}},
    {{225.4928f, 3033.688f, 0.0f},
     {0.04838f, -0.00002f, 0.0f},
     {273.393f, 1.3383f, 0.0f},
     {99.4198f, 1.0583f, 0.0f},
     {1.3097f, -0.0052f, 0.0f}},
    {{174.2153f, 1223.5079f, 0.0f},
     {0.05423f, -0.0002f, 0.0f},
     {338.9117f, -0.3167f, 0.0f},
     {112.8261f, 0.8259f, 0.0f},
     {2.4908f, -0.0047f, 0.0f}},
    {{74.1757f, 427.2742f, 0.0f},
     {0.04682f, -0.00042f, 0.0f},
     {95.6863f, 2.0508f, 0.0f},
     {73.5222f, 0.5242f, 0.0f},
     {0.7726f, 0.0001f, 0.0f}},
    {{30.13294f, 240.45515f, 0.0f},
     {0.00913f, -0.00127f, 0.0f},
     {284.1683f, -21.6329f, 0.0f},
     {130.68414f, 1.1005f, 0.0f},
     {1.7794f, -0.0098f, 0.0f}},
    {{229.781f, 145.1781f, 0.0f},
     {0.24797f, 0.002898f, 0.0f},
     {113.5366f, 0.2086f, 0.0f},
     {108.944f, 1.3739f, 0.0f},
     {17.1514f, -0.0161f, 0.0f}},
};

const float SemiMajorAxes[OrbitCount] = {1.0000001f, 0.387098f, 0.723332f, 1.52369f, 5.202561f,
                                         9.55475f,   19.21814f, 30.10957f, 39.51774f};

constexpr double DegreesToRadians = static_cast<double>(Pi) / 180.0;
constexpr double RadiansToDegrees = 180.0 / static_cast<double>(Pi);

// Stands in for an exact zero, so that no direction is left undefined.
constexpr float Guard = 1.7e-9f;

// The power function with exponent 0.5. The correctly rounded square root
// differs from the library's pow(x, 0.5) in the last bit of a double at most,
// about once in a thousand calls, and never in the single-precision value
// stored from it; it costs a third of the time.
double SquareRoot(double x) {
    return std::sqrt(x);
}

// How many of the count items from first go through one batch: the bodies'
// computations are done for a batch at a time, in fixed-size tables.
int BatchSize(int first, int count) {
    return count - first < OrbitCount ? count - first : OrbitCount;
}

float PolynomialAt(int body, int element, float t) {
    const float* c = ElementTable[body][element];
    return static_cast<float>((c[1] * static_cast<double>(t) + c[0]) +
                              c[2] * static_cast<double>(t) * t);
}

} // namespace

// Never inlined: GCC 12 vectorizes several inlined copies together and then
// multiplies the unrounded polynomial, dropping its rounding to single
// precision, which moves a minute of arc on some days (the test of every
// day's positions catches it).
[[gnu::noinline]] float ElementAt(int body, int element, float t) {
    float value = PolynomialAt(body, element, t);
    if (element == Eccentricity)
        return value;
    return static_cast<float>(value * DegreesToRadians);
}

float ReduceAngle(float x, float modulus) {
    auto reduced = static_cast<float>(x - std::floor(static_cast<double>(x) / modulus) * modulus);
    // Rounding to single precision can land a value just below the modulus on
    // the modulus itself; that is the start of the circle.
    return reduced >= modulus ? 0.0f : reduced;
}

Polar ToPolar(float x, float y) {
    bool onXAxis = y == 0.0f;
    if (onXAxis)
        y = Guard;
    Polar p;
    p.r = static_cast<float>(SquareRoot(static_cast<double>(x) * x + static_cast<double>(y) * y));
    if (x == 0.0f) {
        // Straight up or straight down: no quotient to take.
        p.a = static_cast<float>(y > 0.0f ? DegreesToRadians * 90.0 : DegreesToRadians * 270.0);
        return p;
    }
    double quotient = static_cast<double>(y) / x;
    // On the X axis, from |x| = 1/4 on, the guard's quotient is below 2^-27, where
    // the arctangent equals its argument to the last bit of a double (the library
    // agrees for every such x); this saves an arctangent in every tilt.
    p.a = static_cast<float>(onXAxis && std::fabs(x) >= 0.25f ? quotient : std::atan(quotient));
    // A < 0 gains pi, then Y < 0 gains pi, each sum stored. Adding -0 instead
    // leaves every float as it is, and a table makes the choice without a
    // branch that the processor would mispredict for half the directions.
    static constexpr double HalfTurnIf[2] = {-0.0, static_cast<double>(Pi)};
    p.a = static_cast<float>(p.a + HalfTurnIf[p.a < 0.0f]);
    p.a = static_cast<float>(p.a + HalfTurnIf[y < 0.0f]);
    return p;
}

Rectangular ToRectangular(float r, float a) {
    if (a == 0.0f)
        a = Guard;
    return {static_cast<float>(r * std::cos(static_cast<double>(a))),
            static_cast<float>(r * std::sin(static_cast<double>(a)))};
}

// The items of a batch go through each step together: their computations are
// independent, so the processor overlaps one item's library calls with the
// next one's instead of waiting out each item's chain of sines and
// arctangents in turn.
namespace {

// Five fixed-point steps each. A step that gives its anomaly back unchanged
// has found the fixed point, and the remaining steps would only repeat it.
void SolveKeplerBatch(const float m[], const float e[], float anomaly[], int count) {
    bool settled[OrbitCount];
    for (int i = 0; i < count; ++i) {
        anomaly[i] = m[i];
        settled[i] = false;
    }
    for (int step = 0; step < 5; ++step) {
        for (int i = 0; i < count; ++i) {
            if (settled[i])
                continue;
            auto next = static_cast<float>(e[i] * std::sin(static_cast<double>(anomaly[i])) + m[i]);
            settled[i] = next == anomaly[i];
            anomaly[i] = next;
        }
    }
}

void OrbitToEclipticBatch(const Rectangular plane[], const OrbitOrientation orbit[],
                          Ecliptic ecliptic[], int count) {
    // Turn by the argument of perihelion within the orbital plane.
    Polar p[OrbitCount];
    for (int i = 0; i < count; ++i)
        p[i] = ToPolar(plane[i].x, plane[i].y);
    Rectangular turned[OrbitCount];
    for (int i = 0; i < count; ++i)
        turned[i] = ToRectangular(
            p[i].r, static_cast<float>(p[i].a + static_cast<double>(orbit[i].perihelion)));
    // Tilt the plane by the inclination about the line of nodes: the tilted
    // point is (r cos a, r sin a) in the ecliptic's Y and Z.
    for (int i = 0; i < count; ++i) {
        p[i] = ToPolar(turned[i].y, 0.0f);
        p[i].a = static_cast<float>(p[i].a + static_cast<double>(orbit[i].inclination));
    }
    for (int i = 0; i < count; ++i) {
        Rectangular tilted = ToRectangular(p[i].r, p[i].a);
        ecliptic[i] = {turned[i].x, tilted.x, tilted.y};
    }
    // Turn by the longitude of the node about the ecliptic pole.
    for (int i = 0; i < count; ++i)
        p[i] = ToPolar(ecliptic[i].x, ecliptic[i].y);
    for (int i = 0; i < count; ++i) {
        auto a = static_cast<float>(p[i].a + static_cast<double>(orbit[i].node));
        if (a < 0.0f)
            a = static_cast<float>(a + static_cast<double>(FullCircle));
        Rectangular around = ToRectangular(p[i].r, a);
        ecliptic[i].x = around.x;
        ecliptic[i].y = around.y;
    }
}

} // namespace

void SolveKepler(const float m[], const float e[], float anomaly[], int count) {
    for (int first = 0; first < count; first += OrbitCount)
        SolveKeplerBatch(m + first, e + first, anomaly + first, BatchSize(first, count));
}

void OrbitToEcliptic(const Rectangular plane[], const OrbitOrientation orbit[], Ecliptic ecliptic[],
                     int count) {
    for (int first = 0; first < count; first += OrbitCount)
        OrbitToEclipticBatch(plane + first, orbit + first, ecliptic + first,
                             BatchSize(first, count));
}

double RoundHalfDown(double x) {
    double fraction = x - std::floor(x);
    return fraction > 0.5 ? std::ceil(x) : std::floor(x);
}

BodyPosition SplitLongitude(float longitude) {
    double whole = std::floor(static_cast<double>(longitude));
    int sign = static_cast<int>(std::floor(whole / 30.0)) + 1;
    BodyPosition position;
    position.sign = static_cast<std::uint8_t>(sign);
    position.degree = static_cast<std::uint8_t>(whole - 30.0 * (sign - 1));
    position.minutes = static_cast<std::uint8_t>(RoundHalfDown((longitude - whole) * 60.0));
    return position;
}

namespace {

// The heliocentric ecliptic vectors of the Earth and the planets at T.
void Heliocentric(float t, Ecliptic ecliptic[OrbitCount]) {
    float m[OrbitCount], e[OrbitCount], anomaly[OrbitCount];
    for (int body = 0; body < OrbitCount; ++body) {
        m[body] = ReduceAngle(ElementAt(body, MeanAnomaly, t), FullCircle);
        e[body] = ElementAt(body, Eccentricity, t);
    }
    SolveKepler(m, e, anomaly, OrbitCount);

    // The position in the orbital plane, and the orbit's orientation.
    Rectangular plane[OrbitCount];
    OrbitOrientation orbit[OrbitCount];
    for (int body = 0; body < OrbitCount; ++body) {
        auto E = static_cast<double>(anomaly[body]);
        float a = SemiMajorAxes[body];
        plane[body].x = static_cast<float>(a * (std::cos(E) - e[body]));
        plane[body].y = static_cast<float>(
            a * std::sin(E) * SquareRoot(1.0 - static_cast<double>(e[body]) * e[body]));
        orbit[body] = {ElementAt(body, Perihelion, t), ElementAt(body, Inclination, t),
                       ElementAt(body, Node, t)};
    }
    OrbitToEcliptic(plane, orbit, ecliptic, OrbitCount);
}

} // namespace

void ComputePositions(float t) {
    Ecliptic v[OrbitCount];
    Heliocentric(t, v);
    for (int body = 0; body < OrbitCount; ++body) {
        if (body != 0) { // seen from the Earth
            v[body].x = static_cast<float>(static_cast<double>(v[body].x) - v[0].x);
            v[body].y = static_cast<float>(static_cast<double>(v[body].y) - v[0].y);
        }
        auto longitude = static_cast<float>(ToPolar(v[body].x, v[body].y).a * RadiansToDegrees);
        if (body == 0) // the Sun stands opposite the Earth
            longitude = ReduceAngle(static_cast<float>(longitude + 180.0), 360.0f);
        longitude = ReduceAngle(longitude, 360.0f);
        PositionList[body] = SplitLongitude(longitude);
    }
}
