#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/surface.h"

namespace platform {

inline bool IsColourKey(Pixel p) {
  return (p & 0xFFFFFFu) == kColourKey;
}

// Writes op(source, destination) over one row of width pixels and keeps the
// destination where the source is the colour key (black, unless a bitmap
// names its own transparent colour). Sprite art mixes key and
// colour pixels in short runs, which a branch per pixel mispredicts, so the
// pixels are selected with a mask: four at a time where the processor has
// SSE2 (every x86-64 does), op then taking and giving __m128i, and the rest of
// the row one by one, op taking and giving Pixel.
template <typename Op>
void KeyedRow(const Pixel* from, Pixel* to, int width, Op op, Pixel key = kColourKey) {
  key &= 0xFFFFFFu;
  int i = 0;
#if defined(__SSE2__)
  const __m128i colourBits = _mm_set1_epi32(0xFFFFFF);
  const __m128i keys = _mm_set1_epi32(static_cast<int>(key));
  for (; i + 4 <= width; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
    const __m128i keyed = _mm_cmpeq_epi32(_mm_and_si128(s, colourBits), keys);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                     _mm_or_si128(_mm_and_si128(keyed, d), _mm_andnot_si128(keyed, op(s, d))));
  }
#endif
  for (; i < width; ++i) {
    const Pixel s = from[i];
    const Pixel d = to[i];
    to[i] = (s & 0xFFFFFFu) == key ? d : op(s, d);
  }
}

}  // namespace platform
