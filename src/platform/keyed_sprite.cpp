#include "platform/keyed_sprite.h"

#include <algorithm>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/keyed_copy.h"
#include "platform/keyed_row.h"

namespace platform {

namespace {

// What one row of a sprite puts into the target: the pixels of its span that
// lie inside the part drawn, and where the first of them goes (mirrored, the
// last of them).
struct RowCopy {
  const Pixel* from;
  Pixel* to;
  int count;
};

// line is the target row's pixel where the part's row begins.
template <typename Span>
[[gnu::always_inline]] inline RowCopy RowOf(const Span& span, const Pixel* pixels, Pixel* line,
                                            const Rect& part, bool mirrored) {
  const int first = std::max<int>(span.left, part.left);
  const int end = std::min<int>(span.left + span.width, part.right);
  if (first >= end) return {nullptr, nullptr, 0};
  return {pixels + span.offset + (first - span.left),
          line + (mirrored ? part.right - end : first - part.left), end - first};
}

// Asks for all the pixels the part's rows hold at once: a crowd's sprites
// come from beyond the caches, and the rows one by one would wait for each
// of their lines in turn.
template <typename Span>
[[gnu::always_inline]] inline void Prefetch(const Span* spans, const Pixel* pixels,
                                            const Rect& part) {
  constexpr int kLine = 64;
  const Span& last = spans[part.bottom - 1];
  const char* end = reinterpret_cast<const char*>(pixels + last.offset + last.width);
  for (const char* line = reinterpret_cast<const char*>(pixels + spans[part.top].offset);
       line < end; line += kLine)
    __builtin_prefetch(line);
}

void BackwardRow(const Pixel* from, Pixel* to, int count) {
  for (int i = 0; i < count; ++i) {
    const Pixel p = from[count - 1 - i];
    if (!IsColourKey(p)) to[i] = p;
  }
}

template <typename Span>
void DrawRowsPlain(const Span* spans, const Pixel* pixels, Pixel* target, std::ptrdiff_t stride,
                   const Rect& part, bool mirrored) {
  Prefetch(spans, pixels, part);
  for (int row = part.top; row < part.bottom; ++row, target += stride) {
    const RowCopy copy = RowOf(spans[row], pixels, target, part, mirrored);
    if (mirrored)
      BackwardRow(copy.from, copy.to, copy.count);
    else
      KeyedRow(copy.from, copy.to, copy.count, [](auto s, auto) { return s; });
  }
}

#if defined(__x86_64__)
// Each pixel is stored only where it is not the key; a row's last step takes
// the lanes left, the others reading as nothing and storing nothing.
__attribute__((target("avx512f"))) inline __mmask16 Lanes(int count) {
  return count >= 16 ? __mmask16{0xFFFF} : static_cast<__mmask16>((1u << count) - 1);
}

template <typename Span>
__attribute__((target("avx512f"))) void DrawRowsAvx512(const Span* spans, const Pixel* pixels,
                                                       Pixel* target, std::ptrdiff_t stride,
                                                       const Rect& part, bool mirrored) {
  const __m512i colourBits = _mm512_set1_epi32(0xFFFFFF);
  // Lane j takes lane 15 - j: a full step read right to left.
  const __m512i reversed = _mm512_set_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  Prefetch(spans, pixels, part);
  for (int row = part.top; row < part.bottom; ++row, target += stride) {
    const RowCopy copy = RowOf(spans[row], pixels, target, part, mirrored);
    for (int i = 0; i < copy.count; i += 16) {
      const int step = std::min(16, copy.count - i);
      const __mmask16 lanes = Lanes(step);
      __m512i s;
      if (mirrored) {
        // The step's pixels are the span's last ones not yet drawn, lane j
        // taking the one step - 1 - j places on.
        s = _mm512_maskz_loadu_epi32(lanes, copy.from + copy.count - i - step);
        s = _mm512_maskz_permutexvar_epi32(
            lanes, _mm512_sub_epi32(reversed, _mm512_set1_epi32(16 - step)), s);
      } else {
        s = _mm512_maskz_loadu_epi32(lanes, copy.from + i);
      }
      _mm512_mask_storeu_epi32(copy.to + i, lanes & _mm512_test_epi32_mask(s, colourBits), s);
    }
  }
  _mm256_zeroupper();
}
#endif

}  // namespace

KeyedSprite::KeyedSprite(const Surface& source, const Rect& rect) {
  if (rect.IsEmpty() || !rect.Within(source.Bounds()) || rect.Width() > kMaxWidth ||
      static_cast<std::int64_t>(rect.Width()) * rect.Height() > kMaxPixels)
    return;
  width_ = rect.Width();
  rows_.reserve(static_cast<std::size_t>(rect.Height()));
  for (int y = rect.top; y < rect.bottom; ++y) {
    const Pixel* row = source.Row(y) + rect.left;
    const Pixel* end = row + width_;
    const Pixel* first = std::find_if_not(row, end, IsColourKey);
    Span span;
    span.offset = static_cast<std::uint32_t>(pixels_.size());
    if (first != end) {
      const Pixel* last = std::find_if_not(std::make_reverse_iterator(end),
                                           std::make_reverse_iterator(first), IsColourKey)
                              .base();
      span.left = static_cast<std::uint16_t>(first - row);
      span.width = static_cast<std::uint16_t>(last - first);
      pixels_.insert(pixels_.end(), first, last);
    }
    rows_.push_back(span);
  }
  pixels_.shrink_to_fit();
}

bool KeyedSprite::Draw(Surface& to, int x, int y, const Rect& part, bool mirrored,
                       KeyedLanes lanes) const {
  if (to.IsEmpty() || part.IsEmpty() || !part.Within({0, 0, Width(), Height()})) return false;
  if (!Rect::FromSize(x, y, part.Width(), part.Height()).Within(to.Bounds())) return false;
  Pixel* target = to.Row(y) + x;
#if defined(__x86_64__)
  if (lanes == KeyedLanes::k16) {
    DrawRowsAvx512(rows_.data(), pixels_.data(), target, to.Width(), part, mirrored);
    return true;
  }
#endif
  DrawRowsPlain(rows_.data(), pixels_.data(), target, to.Width(), part, mirrored);
  return true;
}

}  // namespace platform
