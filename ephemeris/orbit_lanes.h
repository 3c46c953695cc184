// The nine orbits computed side by side: each step of the model goes through
// all of them in one row of lanes, so that every sine, cosine and arctangent
// is one call of the vector math for all nine. Private to the ephemeris.
#pragma once

#include "ephemeris/positions.h"
#include "ephemeris/vector_math.h"

// One value of each orbit, lane by lane; the lanes from UsedLanes on are room.
using FloatLanes = float[MathLanes];

struct OrbitLanes {
    // Kepler's equation: anomaly from m and e.
    void (*solveKepler)(const FloatLanes m, const FloatLanes e, FloatLanes anomaly,
                        const VectorMath& math);
    // From the orbital plane into the ecliptic.
    void (*toEcliptic)(const FloatLanes x, const FloatLanes y, const FloatLanes perihelion,
                       const FloatLanes inclination, const FloatLanes node, FloatLanes eclipticX,
                       FloatLanes eclipticY, FloatLanes eclipticZ, const VectorMath& math);
    // The positions of the nine bodies at T.
    void (*positions)(float t, BodyPosition positions[PositionCount], const VectorMath& math);
};

// The same arithmetic compiled for the x86-64 baseline (or the architecture's
// own) and, on x86-64, for AVX2 (which has floor and wider registers); both
// give the same floats.
extern const OrbitLanes BaselineLanes;
#if defined(__x86_64__)
extern const OrbitLanes Avx2Lanes;
#endif
