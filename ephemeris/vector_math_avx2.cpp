// libmvec's four-lane functions; this file is built with -mavx2.
#include <immintrin.h>

#include <cstdint>

#include "ephemeris/vector_math_wide.h"

extern "C" {
__m256d _ZGVdN4v_sin(__m256d x);
__m256d _ZGVdN4v_atan(__m256d x);
void _ZGVdN4vvv_sincos(__m256d x, __m256i sines, __m256i cosines);
}

namespace {

// The addresses of four lanes of a row, one for each result of sincos.
__m256i Addresses(double* p) {
    const auto first = static_cast<long long>(reinterpret_cast<std::intptr_t>(p));
    return _mm256_add_epi64(_mm256_set1_epi64x(first), _mm256_set_epi64x(24, 16, 8, 0));
}

void Sin(const double* x, double* sine) {
    for (int i = 0; i < UsedLanes; i += 4)
        _mm256_storeu_pd(sine + i, _ZGVdN4v_sin(_mm256_loadu_pd(x + i)));
}

void SinCos(const double* x, double* sine, double* cosine) {
    for (int i = 0; i < UsedLanes; i += 4)
        _ZGVdN4vvv_sincos(_mm256_loadu_pd(x + i), Addresses(sine + i), Addresses(cosine + i));
}

void Atan(const double* x, double* arctangent) {
    for (int i = 0; i < UsedLanes; i += 4)
        _mm256_storeu_pd(arctangent + i, _ZGVdN4v_atan(_mm256_loadu_pd(x + i)));
}

} // namespace

const VectorMath Avx2Math = {Sin, SinCos, Atan};
