/*
 * Copies a rectangle of pixels row by row, leaving the destination where the source pixel counts
 * as the key, by one of three paths: KeyedRow's SSE2-or-scalar loop, an AVX2 blend of 8 lanes, or
 * an AVX-512 masked store of 16. WidestKeyedLanes probes the processor once and CopyKeyed
 * dispatches on the lanes it is given.
 */
#include "platform/keyed_copy.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/keyed_row.h"

namespace platform {

namespace {

// Passes KeyedRow an op returning the source, so each non-key pixel is copied unchanged.
void CopyKeyedPlain(const KeyedCopy& copy) {
  for (int row = 0; row < copy.height; ++row)
    KeyedRow(copy.from + row * copy.fromStride, copy.to + row * copy.toStride, copy.width,
             [](auto s, auto) { return s; });
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) void CopyKeyedAvx2(const KeyedCopy& copy) {
  const __m256i colourBits = _mm256_set1_epi32(0xFFFFFF);
  const __m256i zero = _mm256_setzero_si256();
  const int width = copy.width;
  for (int row = 0; row < copy.height; ++row) {
    const Pixel* from = copy.from + row * copy.fromStride;
    Pixel* to = copy.to + row * copy.toStride;
    int i = 0;
    // Two vectors per step, then one, then single pixels; width 27 runs one 16-pixel step, one
    // 8-pixel step and three single pixels.
    for (; i + 16 <= width; i += 16) {
      const __m256i s0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
      const __m256i s1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i + 8));
      const __m256i d0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to + i));
      const __m256i d1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to + i + 8));
      // A lane whose colour bits are all zero becomes all ones, and blendv then keeps the
      // destination there.
      const __m256i key0 = _mm256_cmpeq_epi32(_mm256_and_si256(s0, colourBits), zero);
      const __m256i key1 = _mm256_cmpeq_epi32(_mm256_and_si256(s1, colourBits), zero);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), _mm256_blendv_epi8(s0, d0, key0));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i + 8), _mm256_blendv_epi8(s1, d1, key1));
    }
    for (; i + 8 <= width; i += 8) {
      const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
      const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to + i));
      const __m256i key = _mm256_cmpeq_epi32(_mm256_and_si256(s, colourBits), zero);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), _mm256_blendv_epi8(s, d, key));
    }
    for (; i < width; ++i) to[i] = IsColourKey(from[i]) ? to[i] : from[i];
  }
  // Code without AVX that runs next would pay for the registers' upper
  // halves on every instruction.
  _mm256_zeroupper();
}

// Each pixel is stored only where it is not the key: the destination is never
// read, and the end of a row is one masked step instead of a pixel at a time.
__attribute__((target("avx512f"))) void CopyKeyedAvx512(const KeyedCopy& copy) {
  const __m512i colourBits = _mm512_set1_epi32(0xFFFFFF);
  const int width = copy.width;
  // The row's last width % 16 pixels, the same for every row: width 21 gives 5 lanes, 0x1F; a
  // multiple of 16 gives 0 and skips the tail.
  const auto tail = static_cast<__mmask16>((1u << (width % 16)) - 1);
  for (int row = 0; row < copy.height; ++row) {
    const Pixel* from = copy.from + row * copy.fromStride;
    Pixel* to = copy.to + row * copy.toStride;
    int i = 0;
    for (; i + 16 <= width; i += 16) {
      const __m512i s = _mm512_loadu_si512(from + i);
      // The mask has a lane set where any colour bit is set, so key pixels are never written.
      _mm512_mask_storeu_epi32(to + i, _mm512_test_epi32_mask(s, colourBits), s);
    }
    if (tail != 0) {
      // The lanes past the row read as 0, the key, so they store nothing.
      const __m512i s = _mm512_maskz_loadu_epi32(tail, from + i);
      _mm512_mask_storeu_epi32(to + i, _mm512_test_epi32_mask(s, colourBits), s);
    }
  }
  _mm256_zeroupper();
}
#endif

}  // namespace

KeyedLanes WidestKeyedLanes() {
#if defined(__x86_64__)
  // Probed on the first call only and kept in the static.
  static const KeyedLanes widest =
      __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") ? KeyedLanes::k16
      : __builtin_cpu_supports("avx2")                                        ? KeyedLanes::k8
                                                                              : KeyedLanes::k4;
  return widest;
#else
  return KeyedLanes::k4;
#endif
}

void CopyKeyed(const KeyedCopy& copy, KeyedLanes lanes) {
#if defined(__x86_64__)
  // Any other value, and any build off x86-64, falls through to the plain copy.
  if (lanes == KeyedLanes::k16) return CopyKeyedAvx512(copy);
  if (lanes == KeyedLanes::k8) return CopyKeyedAvx2(copy);
#endif
  CopyKeyedPlain(copy);
}

}  // namespace platform
