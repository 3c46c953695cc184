// libmvec's eight-lane functions; this file is built with -mavx512f.
#include <immintrin.h>

#include <cstdint>

#include "ephemeris/vector_math_wide.h"

extern "C" {
__m512d _ZGVeN8v_sin(__m512d x);
__m512d _ZGVeN8v_atan(__m512d x);
void _ZGVeN8vvv_sincos(__m512d x, __m512i sines, __m512i cosines);
}

namespace {

// Eight lanes from 0, then lanes 8-11 with the first lane's argument in the
// four above them, which are stored nowhere.
__m512d High(const double* x) {
    return _mm512_mask_loadu_pd(_mm512_set1_pd(x[0]), 0x0F, x + 8);
}

void StoreHigh(double* result, __m512d value) {
    _mm512_mask_storeu_pd(result + 8, 0x0F, value);
}

// The addresses of eight lanes of a row, one for each result of sincos.
__m512i Addresses(double* p) {
    const auto first = static_cast<long long>(reinterpret_cast<std::intptr_t>(p));
    return _mm512_add_epi64(_mm512_set1_epi64(first),
                            _mm512_set_epi64(56, 48, 40, 32, 24, 16, 8, 0));
}

void Sin(const double* x, double* sine) {
    _mm512_storeu_pd(sine, _ZGVeN8v_sin(_mm512_loadu_pd(x)));
    StoreHigh(sine, _ZGVeN8v_sin(High(x)));
}

void SinCos(const double* x, double* sine, double* cosine) {
    _ZGVeN8vvv_sincos(_mm512_loadu_pd(x), Addresses(sine), Addresses(cosine));
    // The upper four results of the second call go to a scratch row.
    alignas(64) double sineHigh[8], cosineHigh[8];
    _ZGVeN8vvv_sincos(High(x), Addresses(sineHigh), Addresses(cosineHigh));
    for (int i = 0; i < 4; ++i) {
        sine[8 + i] = sineHigh[i];
        cosine[8 + i] = cosineHigh[i];
    }
}

void Atan(const double* x, double* arctangent) {
    _mm512_storeu_pd(arctangent, _ZGVeN8v_atan(_mm512_loadu_pd(x)));
    StoreHigh(arctangent, _ZGVeN8v_atan(High(x)));
}

} // namespace

const VectorMath Avx512Math = {Sin, SinCos, Atan};
