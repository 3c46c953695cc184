// The four- and eight-lane forms of the vector math, each in a file built for
// its instruction set (AVX2, AVX-512F), so that every compiler passes their
// vector arguments to libmvec in registers. Call them only on a processor
// that has the set. Private to the ephemeris.
#pragma once

#include "ephemeris/vector_math.h"

extern const VectorMath Avx2Math;
extern const VectorMath Avx512Math;
