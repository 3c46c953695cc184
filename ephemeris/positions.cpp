/*
 * Computes the positions through a pair of choices, a set of lane routines and a table of math
 * functions, which Form() holds for the whole program. ComputePositions passes both to the lane
 * code, which is given PositionList to fill. SolveKepler and OrbitToEcliptic run caller data
 * through the same pair in batches of lanes, while the remaining step functions work on one value
 * at a time. A call to UsePositionsForm therefore affects every later batch and computation.
 */
#include "ephemeris/positions.h"

#include <cmath>

#include "ephemeris/orbit_elements.h"
#include "ephemeris/orbit_lanes.h"
#include "ephemeris/orbit_steps.h"
#include "ephemeris/vector_math.h"

BodyPosition PositionList[PositionCount];

namespace {

struct PositionsForm {
    const OrbitLanes* lanes;
    const VectorMath* math;
};

bool Avx2LanesAvailable() {
#if defined(__x86_64__)
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

// Pass true only after Avx2LanesAvailable() has said yes, as both callers ensure; nothing is
// checked here.
const OrbitLanes& LanesFor(bool avx2) {
#if defined(__x86_64__)
    if (avx2)
        return Avx2Lanes;
#else
    (void)avx2;
#endif
    return BaselineLanes;
}

// Chosen for the processor on the first computation, or by UsePositionsForm.
PositionsForm& Form() {
    // FastestMathForm picks only Avx2 or Scalar, so Sse and Avx512 come into use here only through
    // UsePositionsForm.
    static PositionsForm form = {&LanesFor(Avx2LanesAvailable()), &MathOf(FastestMathForm())};
    return form;
}

// Copies count items from first into lanes; the lanes after them repeat the first.
template <typename T, typename F>
void IntoLanes(const T items[], int count, FloatLanes lanes, F field) {
    // The count must be at least 1, since items[0] fills the spare lanes: with a count of 2, lanes
    // 2 to 11 all take items[0].
    for (int i = 0; i < MathLanes; ++i)
        lanes[i] = field(items[i < count ? i : 0]);
}

} // namespace

bool UsePositionsForm(MathForm math, bool avx2Lanes) {
    // Both halves are tested before either is stored, so a refusal leaves the earlier pair whole.
    if (!MathFormAvailable(math) || (avx2Lanes && !Avx2LanesAvailable()))
        return false;
    Form() = {&LanesFor(avx2Lanes), &MathOf(math)};
    return true;
}

bool Avx2PositionsAvailable() {
    return Avx2LanesAvailable();
}

float ElementAt(int body, int element, float t) {
    const float* c = ElementTable[body][element];
    float value = PolynomialAt(c[0], c[1], c[2], t);
    // Eccentricity is a plain ratio, so it alone skips the conversion to radians.
    return element == Eccentricity ? value : InRadians(value);
}

float ReduceAngle(float x, float modulus) {
    return Reduce(x, modulus);
}

Polar ToPolar(float x, float y) {
    PolarStart start = StartPolar(x, y);
    double arctangent =
        x == 0.0f || QuotientIsItsArctangent(x, y) ? 0.0 : std::atan(start.quotient);
    return {start.r, FinishPolar(x, y, start, arctangent)};
}

Rectangular ToRectangular(float r, float a) {
    double angle = GuardedAngle(a);
    return {Times(r, std::cos(angle)), Times(r, std::sin(angle))};
}

// The items go through the lanes nine at a time.
void SolveKepler(const float m[], const float e[], float anomaly[], int count) {
    for (int first = 0; first < count; first += UsedLanes) {
        // A count of 20 runs as batches of 9, 9 and 2; a count of zero or less does nothing.
        const int n = count - first < UsedLanes ? count - first : UsedLanes;
        alignas(64) FloatLanes mLanes, eLanes, result;
        IntoLanes(m + first, n, mLanes, [](float v) { return v; });
        IntoLanes(e + first, n, eLanes, [](float v) { return v; });
        Form().lanes->solveKepler(mLanes, eLanes, result, *Form().math);
        // Only the first n results are copied, which keeps the repeated lanes out of the caller's
        // array.
        for (int i = 0; i < n; ++i)
            anomaly[first + i] = result[i];
    }
}

void OrbitToEcliptic(const Rectangular plane[], const OrbitOrientation orbit[], Ecliptic ecliptic[],
                     int count) {
    for (int first = 0; first < count; first += UsedLanes) {
        const int n = count - first < UsedLanes ? count - first : UsedLanes;
        alignas(64) FloatLanes x, y, perihelion, inclination, node, eX, eY, eZ;
        IntoLanes(plane + first, n, x, [](const Rectangular& p) { return p.x; });
        IntoLanes(plane + first, n, y, [](const Rectangular& p) { return p.y; });
        IntoLanes(orbit + first, n, perihelion,
                  [](const OrbitOrientation& o) { return o.perihelion; });
        IntoLanes(orbit + first, n, inclination,
                  [](const OrbitOrientation& o) { return o.inclination; });
        IntoLanes(orbit + first, n, node, [](const OrbitOrientation& o) { return o.node; });
        Form().lanes->toEcliptic(x, y, perihelion, inclination, node, eX, eY, eZ, *Form().math);
        for (int i = 0; i < n; ++i)
            ecliptic[first + i] = {eX[i], eY[i], eZ[i]};
    }
}

double RoundHalfDown(double x) {
    return HalfDown(x);
}

BodyPosition SplitLongitude(float longitude) {
    return Split(longitude);
}

void ComputePositions(float t) {
    const PositionsForm& form = Form();
    form.lanes->positions(t, PositionList, *form.math);
}
