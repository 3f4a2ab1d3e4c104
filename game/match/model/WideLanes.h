// Whether the processor runs AVX2: the match's block measures take eight lanes at a time where
// it does (x86-64's baseline is SSE2 only), in functions built for it alone.
#pragma once

#if defined(__x86_64__) && defined(__GNUC__)
#define TARNWICK_WIDE_LANES 1
#include <immintrin.h>
#else
#define TARNWICK_WIDE_LANES 0
#endif

namespace game::match {

#if TARNWICK_WIDE_LANES
// Asked of the processor once.
inline bool hasWideLanes() {
    static const bool wide = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return wide;
}

// core::approxDistance of eight lanes, given their magnitudes (javaAbs of the offsets), wrapping
// as it does.
[[gnu::target("avx2")]] inline __m256i octagonalNorm8(const __m256i ax, const __m256i ay) {
    const __m256i m = _mm256_min_epi32(ax, ay);
    return _mm256_add_epi32(_mm256_sub_epi32(_mm256_add_epi32(ax, ay), _mm256_srai_epi32(m, 1)),
                            _mm256_sub_epi32(_mm256_srai_epi32(m, 3), _mm256_srai_epi32(m, 2)));
}
#else
inline bool hasWideLanes() {
    return false;
}
#endif

} // namespace game::match
