#include "ephemeris/vector_math.h"

#include <cmath>
#include <cstdint>

#if ZODIKON_LIBMVEC
#include <immintrin.h>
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
// code for the processor when it is first called.
extern "C" {
__m128d _ZGVbN2v_sin(__m128d x);
__m128d _ZGVbN2v_atan(__m128d x);
void _ZGVbN2vvv_sincos(__m128d x, __m128i sines, __m128i cosines);
[[gnu::target("avx2")]] __m256d _ZGVdN4v_sin(__m256d x);
[[gnu::target("avx2")]] __m256d _ZGVdN4v_atan(__m256d x);
[[gnu::target("avx2")]] void _ZGVdN4vvv_sincos(__m256d x, __m256i sines, __m256i cosines);
[[gnu::target("avx512f")]] __m512d _ZGVeN8v_sin(__m512d x);
[[gnu::target("avx512f")]] __m512d _ZGVeN8v_atan(__m512d x);
[[gnu::target("avx512f")]] void _ZGVeN8vvv_sincos(__m512d x, __m512i sines, __m512i cosines);
}

namespace {

auto Address(double* p) {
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

[[gnu::target("avx2")]] __m256i Addresses4(double* p) {
    return _mm256_add_epi64(_mm256_set1_epi64x(Address(p)), _mm256_set_epi64x(24, 16, 8, 0));
}

[[gnu::target("avx2")]] void Avx2Sin(const double* x, double* sine) {
    for (int i = 0; i < UsedLanes; i += 4)
        _mm256_storeu_pd(sine + i, _ZGVdN4v_sin(_mm256_loadu_pd(x + i)));
}

[[gnu::target("avx2")]] void Avx2SinCos(const double* x, double* sine, double* cosine) {
    for (int i = 0; i < UsedLanes; i += 4)
        _ZGVdN4vvv_sincos(_mm256_loadu_pd(x + i), Addresses4(sine + i), Addresses4(cosine + i));
}

[[gnu::target("avx2")]] void Avx2Atan(const double* x, double* arctangent) {
    for (int i = 0; i < UsedLanes; i += 4)
        _mm256_storeu_pd(arctangent + i, _ZGVdN4v_atan(_mm256_loadu_pd(x + i)));
}

// Eight lanes from 0, then lanes 8-11 with the first lane's argument in the
// four above them, which are stored nowhere.
[[gnu::target("avx512f")]] __m512d High(const double* x) {
    return _mm512_mask_loadu_pd(_mm512_set1_pd(x[0]), 0x0F, x + 8);
}

[[gnu::target("avx512f")]] void StoreHigh(double* result, __m512d value) {
    _mm512_mask_storeu_pd(result + 8, 0x0F, value);
}

[[gnu::target("avx512f")]] void Avx512Sin(const double* x, double* sine) {
    _mm512_storeu_pd(sine, _ZGVeN8v_sin(_mm512_loadu_pd(x)));
    StoreHigh(sine, _ZGVeN8v_sin(High(x)));
}

[[gnu::target("avx512f")]] void Avx512SinCos(const double* x, double* sine, double* cosine) {
    const __m512i step = _mm512_set_epi64(56, 48, 40, 32, 24, 16, 8, 0);
    _ZGVeN8vvv_sincos(_mm512_loadu_pd(x), _mm512_add_epi64(_mm512_set1_epi64(Address(sine)), step),
                      _mm512_add_epi64(_mm512_set1_epi64(Address(cosine)), step));
    // The upper four results of the second call go to a scratch row.
    alignas(64) double sineHigh[8], cosineHigh[8];
    _ZGVeN8vvv_sincos(High(x), _mm512_add_epi64(_mm512_set1_epi64(Address(sineHigh)), step),
                      _mm512_add_epi64(_mm512_set1_epi64(Address(cosineHigh)), step));
    for (int i = 0; i < 4; ++i) {
        sine[8 + i] = sineHigh[i];
        cosine[8 + i] = cosineHigh[i];
    }
}

[[gnu::target("avx512f")]] void Avx512Atan(const double* x, double* arctangent) {
    _mm512_storeu_pd(arctangent, _ZGVeN8v_atan(_mm512_loadu_pd(x)));
    StoreHigh(arctangent, _ZGVeN8v_atan(High(x)));
}

constexpr VectorMath Sse = {SseSin, SseSinCos, SseAtan};
constexpr VectorMath Avx2 = {Avx2Sin, Avx2SinCos, Avx2Atan};
constexpr VectorMath Avx512 = {Avx512Sin, Avx512SinCos, Avx512Atan};

} // namespace

bool MathFormAvailable(MathForm form) {
    switch (form) {
        case MathForm::Scalar:
        case MathForm::Sse:
            return true;
#if defined(__clang__)
        // Clang passes 256- and 512-bit vector arguments in memory unless the
        // whole file is built for AVX, whatever the calling function's
        // target: libmvec would look for them in registers (and write
        // through garbage pointers).
        case MathForm::Avx2:
        case MathForm::Avx512:
            return false;
#else
        case MathForm::Avx2:
            return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
        case MathForm::Avx512:
            return __builtin_cpu_supports("avx512f");
#endif
        default:
            return false;
    }
}

const VectorMath& MathOf(MathForm form) {
    switch (form) {
        case MathForm::Sse:
            return Sse;
        case MathForm::Avx2:
            return Avx2;
        case MathForm::Avx512:
            return Avx512;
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
