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

float PolynomialAt(int body, int element, float t) {
    const float* c = ElementTable[body][element];
    return static_cast<float>((c[1] * static_cast<double>(t) + c[0]) +
                              c[2] * static_cast<double>(t) * t);
}

} // namespace

float ElementAt(int body, int element, float t) {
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
    if (y == 0.0f)
        y = Guard;
    Polar p;
    p.r = static_cast<float>(SquareRoot(static_cast<double>(x) * x + static_cast<double>(y) * y));
    if (x == 0.0f) {
        // Straight up or straight down: no quotient to take.
        p.a = static_cast<float>(y > 0.0f ? DegreesToRadians * 90.0 : DegreesToRadians * 270.0);
        return p;
    }
    p.a = static_cast<float>(std::atan(static_cast<double>(y) / x));
    if (p.a < 0.0f)
        p.a = static_cast<float>(p.a + static_cast<double>(Pi));
    if (y < 0.0f)
        p.a = static_cast<float>(p.a + static_cast<double>(Pi));
    return p;
}

Rectangular ToRectangular(float r, float a) {
    if (a == 0.0f)
        a = Guard;
    return {static_cast<float>(r * std::cos(static_cast<double>(a))),
            static_cast<float>(r * std::sin(static_cast<double>(a)))};
}

Ecliptic OrbitToEcliptic(float x, float y, float perihelion, float inclination, float node) {
    // Turn by the argument of perihelion within the orbital plane.
    Polar p = ToPolar(x, y);
    Rectangular turned =
        ToRectangular(p.r, static_cast<float>(p.a + static_cast<double>(perihelion)));
    // Tilt the plane by the inclination about the line of nodes.
    p = ToPolar(turned.y, 0.0f);
    Rectangular tilted =
        ToRectangular(p.r, static_cast<float>(p.a + static_cast<double>(inclination)));
    Ecliptic e{turned.x, tilted.x, tilted.y};
    // Turn by the longitude of the node about the ecliptic pole.
    p = ToPolar(e.x, e.y);
    auto a = static_cast<float>(p.a + static_cast<double>(node));
    if (a < 0.0f)
        a = static_cast<float>(a + static_cast<double>(FullCircle));
    Rectangular around = ToRectangular(p.r, a);
    e.x = around.x;
    e.y = around.y;
    return e;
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

void ComputePositions(float t) {
    Ecliptic earth{0.0f, 0.0f, 0.0f};
    for (int body = 0; body < OrbitCount; ++body) {
        float m = ReduceAngle(ElementAt(body, MeanAnomaly, t), FullCircle);
        float e = ElementAt(body, Eccentricity, t);
        float anomaly = m; // Kepler's equation, five fixed-point steps
        for (int step = 0; step < 5; ++step)
            anomaly = static_cast<float>(e * std::sin(static_cast<double>(anomaly)) + m);
        float a = SemiMajorAxes[body];
        float perihelion = ElementAt(body, Perihelion, t);
        float node = ElementAt(body, Node, t);
        float inclination = ElementAt(body, Inclination, t);
        auto x = static_cast<float>(a * (std::cos(static_cast<double>(anomaly)) - e));
        auto y = static_cast<float>(a * std::sin(static_cast<double>(anomaly)) *
                                    SquareRoot(1.0 - static_cast<double>(e) * e));
        Ecliptic v = OrbitToEcliptic(x, y, perihelion, inclination, node);
        if (body == 0) {
            earth = v;
        } else {
            v.x = static_cast<float>(static_cast<double>(v.x) - earth.x);
            v.y = static_cast<float>(static_cast<double>(v.y) - earth.y);
        }
        Polar p = ToPolar(v.x, v.y);
        auto longitude = static_cast<float>(p.a * RadiansToDegrees);
        if (body == 0) // the Sun stands opposite the Earth
            longitude = ReduceAngle(static_cast<float>(longitude + 180.0), 360.0f);
        longitude = ReduceAngle(longitude, 360.0f);
        PositionList[body] = SplitLongitude(longitude);
    }
}
