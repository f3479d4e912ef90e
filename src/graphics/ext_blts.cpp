#include "graphics/ext_blts.h"

#include <algorithm>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/keyed_row.h"

namespace graphics {

namespace {

using platform::Pixel;
using platform::Rect;
using platform::Surface;

bool CanLock(const Surface& surface, const Rect& rect) {
  return !surface.IsEmpty() && !rect.IsEmpty() && rect.Within(surface.Bounds());
}

// d + floor(a * (s - d) / 256) on every channel at once. Written as
// (d * (256 - a) + s * a) >> 8, which is the same number and never negative,
// so red and blue share one multiply without borrowing across channels.
inline Pixel Mix(Pixel s, Pixel d, std::uint32_t a) {
  const std::uint32_t na = 256 - a;
  const std::uint32_t rb = ((d & 0xFF00FFu) * na + (s & 0xFF00FFu) * a) >> 8 & 0xFF00FFu;
  const std::uint32_t g = ((d & 0x00FF00u) * na + (s & 0x00FF00u) * a) >> 8 & 0x00FF00u;
  return rb | g;
}

inline Pixel Half(Pixel s, Pixel d) {
  return (d >> 1 & 0x7F7F7Fu) + (s >> 1 & 0x7F7F7Fu);
}

// The two blends, each on one pixel and, where the processor has SSE2, on four
// at once, with AVX2 on eight, with AVX-512 on sixteen, with the same result bit for bit (see
// platform::KeyedRow).
struct AlphaMix {
  std::uint32_t a;
  Pixel operator()(Pixel s, Pixel d) const { return Mix(s, d, a); }
#if defined(__SSE2__)
  // Each channel widened to 16 bits: d * (256 - a) + s * a is at most
  // 255 * 256, so the products and their sum fit a 16-bit lane unsigned.
  __m128i operator()(__m128i s, __m128i d) const {
    const __m128i zero = _mm_setzero_si128();
    const __m128i sa = _mm_set1_epi16(static_cast<short>(a));
    const __m128i da = _mm_set1_epi16(static_cast<short>(256 - a));
    const auto half = [&](__m128i s16, __m128i d16) {
      return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(d16, da), _mm_mullo_epi16(s16, sa)), 8);
    };
    const __m128i low = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i high = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    // The unused byte comes out 0, as from the one-pixel form.
    return _mm_and_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(0xFFFFFF));
  }
#endif
#if defined(__x86_64__)
  // The same per 128-bit lane: unpack and pack keep to their lane.
  __attribute__((target("avx2"))) __m256i operator()(__m256i s, __m256i d) const {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i sa = _mm256_set1_epi16(static_cast<short>(a));
    const __m256i da = _mm256_set1_epi16(static_cast<short>(256 - a));
    const __m256i low =
        _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), da),
                                           _mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), sa)),
                          8);
    const __m256i high =
        _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), da),
                                           _mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), sa)),
                          8);
    return _mm256_and_si256(_mm256_packus_epi16(low, high), _mm256_set1_epi32(0xFFFFFF));
  }
  __attribute__((target("avx512f,avx512bw"))) __m512i operator()(__m512i s, __m512i d) const {
    const __m512i zero = _mm512_setzero_si512();
    const __m512i sa = _mm512_set1_epi16(static_cast<short>(a));
    const __m512i da = _mm512_set1_epi16(static_cast<short>(256 - a));
    const __m512i low =
        _mm512_srli_epi16(_mm512_add_epi16(_mm512_mullo_epi16(_mm512_unpacklo_epi8(d, zero), da),
                                           _mm512_mullo_epi16(_mm512_unpacklo_epi8(s, zero), sa)),
                          8);
    const __m512i high =
        _mm512_srli_epi16(_mm512_add_epi16(_mm512_mullo_epi16(_mm512_unpackhi_epi8(d, zero), da),
                                           _mm512_mullo_epi16(_mm512_unpackhi_epi8(s, zero), sa)),
                          8);
    return _mm512_and_si512(_mm512_packus_epi16(low, high), _mm512_set1_epi32(0xFFFFFF));
  }
#endif
};

struct HalfMix {
  Pixel operator()(Pixel s, Pixel d) const { return Half(s, d); }
#if defined(__SSE2__)
  __m128i operator()(__m128i s, __m128i d) const {
    const __m128i bits = _mm_set1_epi32(0x7F7F7F);
    return _mm_add_epi32(_mm_and_si128(_mm_srli_epi32(d, 1), bits),
                         _mm_and_si128(_mm_srli_epi32(s, 1), bits));
  }
#endif
#if defined(__x86_64__)
  __attribute__((target("avx2"))) __m256i operator()(__m256i s, __m256i d) const {
    const __m256i bits = _mm256_set1_epi32(0x7F7F7F);
    return _mm256_add_epi32(_mm256_and_si256(_mm256_srli_epi32(d, 1), bits),
                            _mm256_and_si256(_mm256_srli_epi32(s, 1), bits));
  }
  __attribute__((target("avx512f"))) __m512i operator()(__m512i s, __m512i d) const {
    const __m512i bits = _mm512_set1_epi32(0x7F7F7F);
    return _mm512_add_epi32(_mm512_and_si512(_mm512_srli_epi32(d, 1), bits),
                            _mm512_and_si512(_mm512_srli_epi32(s, 1), bits));
  }
#endif
};

// Runs op over the rows of a blend whose rectangles have been checked; black
// source pixels keep the destination.
template <typename Op>
void BlendRowsPlain(int x, int y, Surface& destination, const Surface& source,
                    const Rect& sourceRect, Op op) {
  for (int row = 0; row < sourceRect.Height(); ++row)
    platform::KeyedRow(source.Row(sourceRect.top + row) + sourceRect.left,
                       destination.Row(y + row) + x, sourceRect.Width(), op);
}

#if defined(__x86_64__)
// Eight pixels at a time, the rest of each row one by one. The upper halves
// of the registers are cleared at the end: code without AVX that runs next
// (pixman's, the C library's) would otherwise pay for them on every
// instruction.
template <typename Op>
__attribute__((target("avx2"))) void BlendRowsAvx2(int x, int y, Surface& destination,
                                                   const Surface& source, const Rect& sourceRect,
                                                   Op op) {
  const __m256i colourBits = _mm256_set1_epi32(0xFFFFFF);
  const __m256i keys = _mm256_set1_epi32(static_cast<int>(platform::kColourKey & 0xFFFFFFu));
  const int width = sourceRect.Width();
  for (int row = 0; row < sourceRect.Height(); ++row) {
    const Pixel* from = source.Row(sourceRect.top + row) + sourceRect.left;
    Pixel* to = destination.Row(y + row) + x;
    int i = 0;
    for (; i + 8 <= width; i += 8) {
      const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
      const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to + i));
      const __m256i keyed = _mm256_cmpeq_epi32(_mm256_and_si256(s, colourBits), keys);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i),
                          _mm256_blendv_epi8(op(s, d), d, keyed));
    }
    for (; i < width; ++i)
      if (!platform::IsColourKey(from[i])) to[i] = op(from[i], to[i]);
  }
  _mm256_zeroupper();
}

// Sixteen pixels at a time, each stored only where the source is not the key;
// the end of a row is one masked step.
template <typename Op>
__attribute__((target("avx512f,avx512bw"))) void BlendRowsAvx512(int x, int y, Surface& destination,
                                                                 const Surface& source,
                                                                 const Rect& sourceRect, Op op) {
  const __m512i colourBits = _mm512_set1_epi32(0xFFFFFF);
  const int width = sourceRect.Width();
  const auto tail = static_cast<__mmask16>((1u << (width % 16)) - 1);
  for (int row = 0; row < sourceRect.Height(); ++row) {
    const Pixel* from = source.Row(sourceRect.top + row) + sourceRect.left;
    Pixel* to = destination.Row(y + row) + x;
    int i = 0;
    for (; i + 16 <= width; i += 16) {
      const __m512i s = _mm512_loadu_si512(from + i);
      const __m512i d = _mm512_loadu_si512(to + i);
      _mm512_mask_storeu_epi32(to + i, _mm512_test_epi32_mask(s, colourBits), op(s, d));
    }
    if (tail != 0) {
      // The lanes past the row read as 0, the key, so they store nothing.
      const __m512i s = _mm512_maskz_loadu_epi32(tail, from + i);
      const __m512i d = _mm512_maskz_loadu_epi32(tail, to + i);
      _mm512_mask_storeu_epi32(to + i, _mm512_test_epi32_mask(s, colourBits), op(s, d));
    }
  }
  _mm256_zeroupper();
}
#endif

template <typename Op>
void BlendRows(platform::KeyedLanes lanes, int x, int y, Surface& destination,
               const Surface& source, const Rect& sourceRect, Op op) {
#if defined(__x86_64__)
  if (lanes == platform::KeyedLanes::k16)
    return BlendRowsAvx512(x, y, destination, source, sourceRect, op);
  if (lanes == platform::KeyedLanes::k8)
    return BlendRowsAvx2(x, y, destination, source, sourceRect, op);
#endif
  BlendRowsPlain(x, y, destination, source, sourceRect, op);
}

}  // namespace

ExtBlts::ExtBlts(const Surface& offscreen, platform::KeyedLanes lanes)
    : ExtBlts(offscreen.Format(), lanes) {}

ExtBlts::ExtBlts(const platform::PixelFormat& format, platform::KeyedLanes lanes) : lanes_(lanes) {
  switch (format.bitsPerPixel) {
    case 32:
      format_ = kFormat32;
      break;
    case 24:
      format_ = kFormat24;
      break;
    case 16:
      format_ = kFormat16;
      if (format.redMask == 0xF800 && format.greenMask == 0x07E0 && format.blueMask == 0x001F)
        format_ = kFormat565;
      else if (format.redMask == 0x7C00 && format.greenMask == 0x03E0 && format.blueMask == 0x001F)
        format_ = kFormat555;
      break;
    default:
      format_ = 0;
  }
  available_ = format_ != 0;
  red_ = MeasureMask(format.redMask);
  green_ = MeasureMask(format.greenMask);
  blue_ = MeasureMask(format.blueMask);
}

ExtBlts::Mask ExtBlts::MeasureMask(std::uint32_t mask) {
  Mask m;
  while (m.shift < 32 && (mask >> m.shift & 1u) == 0) ++m.shift;
  while (m.shift + m.width < 32 && (mask >> (m.shift + m.width) & 1u) != 0) ++m.width;
  return m;
}

Pixel ExtBlts::PackColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) const {
  // An empty mask has shift 32; shifting a 32-bit value that far is undefined,
  // so the arithmetic runs in 64 bits and such a channel adds nothing.
  const auto pack = [](std::uint8_t c, Mask m) -> std::uint64_t {
    return ((std::uint64_t{c} << m.width) >> 8) << m.shift;
  };
  return static_cast<Pixel>(pack(red, red_) | pack(green, green_) | pack(blue, blue_));
}

std::uint32_t ExtBlts::ReadPixel(int x, int y, const Surface& surface) {
  if (surface.Bounds().Contains({x, y})) lastSample_ = surface.Row(y)[x] & 0xFFFFFFu;
  return lastSample_;
}

int ExtBlts::AlphaBlt(int x, int y, Surface& destination, const Surface& source,
                      const Rect& sourceRect, int alpha) {
  const std::uint32_t a = static_cast<std::uint32_t>(std::clamp(alpha, 0, 255));
  const Rect target = Rect::FromSize(x, y, sourceRect.Width(), sourceRect.Height());
  if (format_ != kFormat32 || !CanLock(source, sourceRect) || !CanLock(destination, target))
    return 0;
  BlendRows(lanes_, x, y, destination, source, sourceRect, AlphaMix{a});
  return 0;
}

int ExtBlts::HalfBlend(int x, int y, Surface& destination, const Surface& source,
                       const Rect& sourceRect) {
  const Rect target = Rect::FromSize(x, y, sourceRect.Width(), sourceRect.Height());
  if (format_ != kFormat32 || !CanLock(source, sourceRect) || !CanLock(destination, target))
    return 0;
  BlendRows(lanes_, x, y, destination, source, sourceRect, HalfMix{});
  return 0;
}

int ExtBlts::TintCorner(Surface& surface, int corner, int level, Pixel colour) {
  if (level < 1) return -1;
  level = std::min(level, 100);
  if (corner < 1 || corner > 4) return 0;
  const platform::Point at = kTintCorners[corner - 1];
  const Rect square = Rect::FromSize(at.x, at.y, kTintSide, kTintSide);
  if (format_ != kFormat32 || !CanLock(surface, square)) return 0;
  for (int i = 0; i < kTintSide; ++i) {
    Pixel* row = surface.Row(at.y + i) + at.x;
    for (int j = 0; j < kTintSide; ++j) {
      int reach = 0;  // how far inside the corner's triangle the pixel lies
      switch (corner) {
        case 1:
          reach = kTintSide - i - j;
          break;
        case 2:
          reach = j - i;
          break;
        case 3:
          reach = i - j;
          break;
        default:
          reach = i + j - kTintSide;
      }
      if (reach <= 0) continue;
      // The factor is level * 2.55 / 120; taken as the exact fraction
      // level * 255 / 12000 so that level 100 gives alpha 255 at the corner.
      const int a = reach * level * 255 / 12000;
      row[j] = Mix(colour, row[j], static_cast<std::uint32_t>(a));
    }
  }
  return 0;
}

}  // namespace graphics
