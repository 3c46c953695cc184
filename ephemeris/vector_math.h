// The sine, cosine and arctangent of a row of lanes at once, for the orbits
// computed side by side. Each form gives the functions of the C library or of
// its vector library (libmvec) for one width of the processor's registers.
#pragma once

// Nine lanes hold the orbits; three more, which repeat the first lane, make
// the row three registers of four.
constexpr int UsedLanes = 9;
constexpr int MathLanes = 12;

enum class MathForm {
    Scalar, // the C library's sin, sincos and atan, one lane at a time, on any processor
    Sse,    // libmvec, two lanes a call (SSE2; SSE4.1 inside when the processor has it)
    Avx2,   // libmvec, four lanes a call (AVX2 and FMA)
    Avx512, // libmvec, eight lanes a call (AVX-512F)
    FormCount
};

// Every array has MathLanes doubles, and the lanes from UsedLanes on hold the
// first lane's argument again; so do their results, whichever lane computed them.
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
