#include "ephemeris/vector_math.h"

#include <cmath>
#include <cstdint>

#if ZODIKON_LIBMVEC
#include <immintrin.h>

#include "ephemeris/vector_math_wide.h"
#endif

namespace {

// The lanes after the orbits' take the first lane's result.
void RepeatFirst(double* result, int from) {
    for (int i = from; i < MathLanes; ++i)
        result[i] = result[0];
}

void ScalarSin(const double* x, double* sine) {
    for (int i = 0; i < UsedLanes; ++i)
        sine[i] = std::sin(x[i]);
    RepeatFirst(sine, UsedLanes);
}

void ScalarSinCos(const double* x, double* sine, double* cosine) {
    for (int i = 0; i < UsedLanes; ++i) {
#if defined(__GLIBC__)
        sincos(x[i], &sine[i], &cosine[i]); // one call for both, the same values as sin and cos
#else
        sine[i] = std::sin(x[i]);
        cosine[i] = std::cos(x[i]);
#endif
    }
    RepeatFirst(sine, UsedLanes);
    RepeatFirst(cosine, UsedLanes);
}

void ScalarAtan(const double* x, double* arctangent) {
    for (int i = 0; i < UsedLanes; ++i)
        arctangent[i] = std::atan(x[i]);
    RepeatFirst(arctangent, UsedLanes);
}

constexpr VectorMath Scalar = {ScalarSin, ScalarSinCos, ScalarAtan};

} // namespace

#if ZODIKON_LIBMVEC

// libmvec's entry points, named by the vector function ABI: b two lanes
// (SSE), d four (AVX2), e eight (AVX-512); v a vector argument. sincos takes
// a vector of pointers for each of its results. Each entry point chooses its
// code for the processor when it is first called. The four- and eight-lane
// forms are in files of their own, built for AVX2 and AVX-512F: only there
// do all compilers pass the wide arguments in registers, as libmvec takes them.
extern "C" {
__m128d _ZGVbN2v_sin(__m128d x);
__m128d _ZGVbN2v_atan(__m128d x);
void _ZGVbN2vvv_sincos(__m128d x, __m128i sines, __m128i cosines);
}

namespace {

long long Address(double* p) {
    return static_cast<long long>(reinterpret_cast<std::intptr_t>(p));
}

void SseSin(const double* x, double* sine) {
    for (int i = 0; i < UsedLanes; i += 2)
        _mm_storeu_pd(sine + i, _ZGVbN2v_sin(_mm_loadu_pd(x + i)));
    RepeatFirst(sine, UsedLanes + 1);
}

void SseSinCos(const double* x, double* sine, double* cosine) {
    for (int i = 0; i < UsedLanes; i += 2)
        _ZGVbN2vvv_sincos(_mm_loadu_pd(x + i),
                          _mm_set_epi64x(Address(sine + i + 1), Address(sine + i)),
                          _mm_set_epi64x(Address(cosine + i + 1), Address(cosine + i)));
    RepeatFirst(sine, UsedLanes + 1);
    RepeatFirst(cosine, UsedLanes + 1);
}

void SseAtan(const double* x, double* arctangent) {
    for (int i = 0; i < UsedLanes; i += 2)
        _mm_storeu_pd(arctangent + i, _ZGVbN2v_atan(_mm_loadu_pd(x + i)));
    RepeatFirst(arctangent, UsedLanes + 1);
}

constexpr VectorMath Sse = {SseSin, SseSinCos, SseAtan};

} // namespace

bool MathFormAvailable(MathForm form) {
    switch (form) {
        case MathForm::Scalar:
        case MathForm::Sse:
            return true;
        case MathForm::Avx2:
            return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
        case MathForm::Avx512:
            return __builtin_cpu_supports("avx512f");
        default:
            return false;
    }
}

const VectorMath& MathOf(MathForm form) {
    switch (form) {
        case MathForm::Sse:
            return Sse;
        case MathForm::Avx2:
            return Avx2Math;
        case MathForm::Avx512:
            return Avx512Math;
        default:
            return Scalar;
    }
}

#else

bool MathFormAvailable(MathForm form) {
    return form == MathForm::Scalar;
}

const VectorMath& MathOf(MathForm) {
    return Scalar;
}

#endif

MathForm FastestMathForm() {
    return MathFormAvailable(MathForm::Avx2) ? MathForm::Avx2 : MathForm::Scalar;
}

const char* MathFormName(MathForm form) {
    switch (form) {
        case MathForm::Scalar:
            return "scalar";
        case MathForm::Sse:
            return "sse";
        case MathForm::Avx2:
            return "avx2";
        case MathForm::Avx512:
            return "avx512";
        default:
            return "?";
    }
}
