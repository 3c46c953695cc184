// The orbits side by side. This file is compiled once for the baseline and,
// through orbit_lanes_avx2.cpp, once more for AVX2; ORBIT_LANES names the
// result. Each loop does for every lane what orbit_steps.h does for one value.
#include "ephemeris/orbit_lanes.h"
#include "ephemeris/orbit_elements.h"
#include "ephemeris/orbit_steps.h"

#ifndef ORBIT_LANES
#define ORBIT_LANES BaselineLanes
#endif

namespace {

// Every lane: the nine orbits and three more that repeat the Earth's.
constexpr int Used = MathLanes;
using DoubleLanes = double[MathLanes];

// The element table turned into lanes: coefficient k of element n for each orbit.
struct LaneTable {
    float c[ElementCount][3][MathLanes];
    float semiMajorAxis[MathLanes];
};

constexpr LaneTable MakeLaneTable() {
    LaneTable table{};
    for (int lane = 0; lane < MathLanes; ++lane) {
        const int orbit = lane < OrbitCount ? lane : 0;
        for (int n = 0; n < ElementCount; ++n)
            for (int k = 0; k < 3; ++k)
                table.c[n][k][lane] = ElementTable[orbit][n][k];
        table.semiMajorAxis[lane] = SemiMajorAxes[orbit];
    }
    return table;
}

alignas(64) constexpr LaneTable Lanes = MakeLaneTable();

void SolveKeplerLanes(const FloatLanes m, const FloatLanes e, FloatLanes anomaly,
                      const VectorMath& math) {
    alignas(64) DoubleLanes x, sine;
    for (int i = 0; i < Used; ++i)
        anomaly[i] = m[i];
    // Five steps; once a step moves no lane, the others would only repeat it.
    for (int step = 0; step < 5; ++step) {
        for (int i = 0; i < Used; ++i)
            x[i] = anomaly[i];
        math.sin(x, sine);
        int moved = 0;
        for (int i = 0; i < Used; ++i) {
            float next = KeplerStep(m[i], e[i], sine[i]);
            moved |= next != anomaly[i];
            anomaly[i] = next;
        }
        if (!moved)
            break;
    }
}

// ToPolar for every lane; an arctangent call only when a lane needs one.
void PolarLanes(const FloatLanes x, const FloatLanes y, FloatLanes r, FloatLanes a,
                const VectorMath& math) {
    alignas(64) DoubleLanes quotient, arctangent;
    alignas(64) FloatLanes guardedY;
    for (int i = 0; i < Used; ++i) {
        PolarStart start = StartPolar(x[i], y[i]);
        guardedY[i] = start.y;
        r[i] = start.r;
        quotient[i] = start.quotient;
    }
    int needed = 0;
    for (int i = 0; i < UsedLanes; ++i)
        needed |= x[i] != 0.0f && !QuotientIsItsArctangent(x[i], y[i]);
    if (needed != 0)
        math.atan(quotient, arctangent);
    for (int i = 0; i < Used; ++i)
        a[i] = FinishPolar(x[i], y[i], {guardedY[i], r[i], quotient[i]}, arctangent[i]);
}

// ToRectangular for every lane.
void RectangularLanes(const FloatLanes r, const FloatLanes a, FloatLanes x, FloatLanes y,
                      const VectorMath& math) {
    alignas(64) DoubleLanes angle, sine, cosine;
    for (int i = 0; i < Used; ++i)
        angle[i] = GuardedAngle(a[i]);
    math.sincos(angle, sine, cosine);
    for (int i = 0; i < Used; ++i) {
        x[i] = Times(r[i], cosine[i]);
        y[i] = Times(r[i], sine[i]);
    }
}

void ToEclipticLanes(const FloatLanes x, const FloatLanes y, const FloatLanes perihelion,
                     const FloatLanes inclination, const FloatLanes node, FloatLanes eclipticX,
                     FloatLanes eclipticY, FloatLanes eclipticZ, const VectorMath& math) {
    alignas(64) FloatLanes r, a, turnedX, turnedY;
    // Turn by the argument of perihelion within the orbital plane.
    PolarLanes(x, y, r, a, math);
    for (int i = 0; i < Used; ++i)
        a[i] = AddAngle(a[i], perihelion[i]);
    RectangularLanes(r, a, turnedX, turnedY, math);
    // Tilt the plane by the inclination about the line of nodes: the tilted
    // point is (r cos a, r sin a) in the ecliptic's Y and Z.
    alignas(64) constexpr FloatLanes OnTheAxis = {};
    PolarLanes(turnedY, OnTheAxis, r, a, math);
    for (int i = 0; i < Used; ++i)
        a[i] = AddAngle(a[i], inclination[i]);
    alignas(64) FloatLanes tiltedY;
    RectangularLanes(r, a, tiltedY, eclipticZ, math);
    // Turn by the longitude of the node about the ecliptic pole.
    PolarLanes(turnedX, tiltedY, r, a, math);
    for (int i = 0; i < Used; ++i)
        a[i] = AddNode(a[i], node[i]);
    RectangularLanes(r, a, eclipticX, eclipticY, math);
}

void PositionLanes(float t, BodyPosition positions[PositionCount], const VectorMath& math) {
    // The elements at T. Each is one loop over the lanes, which the loop
    // vectorizer takes with both roundings of PolynomialAt and InRadians.
    // (GCC 12's SLP vectorizer, packing several inlined copies of a single
    // element's function together, dropped the rounding between them; that
    // function was kept out of line for it before. The every-day test, in
    // every form, is what checks it.)
    alignas(64) FloatLanes value[ElementCount];
    for (int n = 0; n < ElementCount; ++n)
        for (int i = 0; i < Used; ++i)
            value[n][i] = PolynomialAt(Lanes.c[n][0][i], Lanes.c[n][1][i], Lanes.c[n][2][i], t);
    alignas(64) FloatLanes m, perihelion, inclination, node;
    for (int i = 0; i < Used; ++i) {
        m[i] = Reduce(InRadians(value[MeanAnomaly][i]), FullCircle);
        perihelion[i] = InRadians(value[Perihelion][i]);
        inclination[i] = InRadians(value[Inclination][i]);
        node[i] = InRadians(value[Node][i]);
    }
    const float* e = value[Eccentricity];

    // The position in the orbital plane.
    alignas(64) FloatLanes anomaly;
    SolveKeplerLanes(m, e, anomaly, math);
    alignas(64) DoubleLanes angle, sine, cosine;
    for (int i = 0; i < Used; ++i)
        angle[i] = anomaly[i];
    math.sincos(angle, sine, cosine);
    alignas(64) FloatLanes x, y;
    for (int i = 0; i < Used; ++i) {
        Rectangular plane = InPlane(Lanes.semiMajorAxis[i], e[i], sine[i], cosine[i]);
        x[i] = plane.x;
        y[i] = plane.y;
    }

    // Heliocentric, then seen from the Earth (lane 0).
    alignas(64) FloatLanes eclipticX, eclipticY, eclipticZ;
    ToEclipticLanes(x, y, perihelion, inclination, node, eclipticX, eclipticY, eclipticZ, math);
    const float earthX = eclipticX[0], earthY = eclipticY[0];
    for (int i = 0; i < Used; ++i) {
        // The Earth's lane, and those that repeat it, keep the Earth's vector.
        const bool earth = i == 0 || i >= UsedLanes;
        x[i] = earth ? earthX : Difference(eclipticX[i], earthX);
        y[i] = earth ? earthY : Difference(eclipticY[i], earthY);
    }
    alignas(64) FloatLanes r, direction;
    PolarLanes(x, y, r, direction, math);
    alignas(64) int degree[MathLanes], sign[MathLanes], minutes[MathLanes];
    for (int i = 0; i < Used; ++i) {
        LongitudeParts parts = SplitParts(Longitude(direction[i], i == 0));
        degree[i] = parts.degree;
        sign[i] = parts.sign;
        minutes[i] = parts.minutes;
    }
    for (int body = 0; body < PositionCount; ++body)
        positions[body] = {static_cast<std::uint8_t>(degree[body]),
                           static_cast<std::uint8_t>(sign[body]),
                           static_cast<std::uint8_t>(minutes[body])};
}

} // namespace

extern const OrbitLanes ORBIT_LANES;
const OrbitLanes ORBIT_LANES = {SolveKeplerLanes, ToEclipticLanes, PositionLanes};
