// The sine, cosine and arctangent of a row of lanes at once, for the orbits
// computed side by side. Each form gives the functions of the C library or of
// its vector library (libmvec) for one width of the processor's registers.
#pragma once

constexpr int MathLanes = 16; // room for two calls of the widest form, eight lanes each
constexpr int UsedLanes = 9;  // the first lanes hold the orbits; the rest are room

enum class MathForm {
    Scalar, // the C library's sin, sincos and atan, one lane at a time, on any processor
    Sse,    // libmvec, two lanes a call (SSE2; SSE4.1 inside when the processor has it)
    Avx2,   // libmvec, four lanes a call (AVX2 and FMA)
    Avx512, // libmvec, eight lanes a call (AVX-512F)
    FormCount
};

// Every array has MathLanes doubles. The first UsedLanes of the results are
// the functions' values; the lanes after them hold whatever the form leaves.
struct VectorMath {
    void (*sin)(const double* x, double* sine);
    void (*sincos)(const double* x, double* sine, double* cosine);
    void (*atan)(const double* x, double* arctangent);
};

// Whether this build has the form and this processor can run it.
bool MathFormAvailable(MathForm form);
const VectorMath& MathOf(MathForm form);
// The fastest available form whose positions are those of the scalar one.
MathForm FastestMathForm();
const char* MathFormName(MathForm form);
