// The orbits side by side, compiled for AVX2 (floor and conversions in single
// instructions, four doubles a register). No FMA: a multiplication and an
// addition stay two roundings.
#define ORBIT_LANES Avx2Lanes
#include "ephemeris/orbit_lanes.cpp"
