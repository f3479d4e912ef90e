#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.h"
#include "platform/keyed_copy.h"
#include "platform/surface.h"

namespace platform {

// A rectangle of sprite art kept as the part of each row from its first pixel
// that is not the colour key to its last, the rows packed one after another.
// Drawing it stores exactly the pixels a keyed copy of the rectangle stores,
// but reads only those spans: a character frame is four-fifths key, and a
// crowd's frames together outgrow the caches, so what is read is what costs.
class KeyedSprite {
 public:
  static constexpr int kMaxWidth = 0xFFFF;
  static constexpr std::int64_t kMaxPixels = 0xFFFFFFFF;

  KeyedSprite() = default;
  // The rectangle of the source, which must lie inside it and be at most
  // kMaxWidth wide and kMaxPixels large (an empty sprite otherwise).
  KeyedSprite(const Surface& source, const Rect& rect);

  int Width() const { return width_; }
  int Height() const { return static_cast<int>(rows_.size()); }

  // Draws the part of the sprite (in the sprite's own coordinates) at (x, y)
  // of the target, keyed, as Surface::BltFast does with the source rectangle,
  // or as Surface::BltMirrored does when mirrored. All-or-nothing like them:
  // false, and nothing drawn, when the part does not lie inside the sprite or
  // its place inside the target. The lanes are the way of copying (see
  // CopyKeyed): 16 takes AVX-512, any other the copy every processor has.
  bool Draw(Surface& to, int x, int y, const Rect& part, bool mirrored,
            KeyedLanes lanes = WidestKeyedLanes()) const;

 private:
  // A row's pixels from its first that is not the key to its last: where
  // they start in the row and in pixels_; none in a row all key. Eight bytes,
  // as the spans are read with the pixels.
  struct Span {
    std::uint16_t left = 0;
    std::uint16_t width = 0;
    std::uint32_t offset = 0;
  };

  int width_ = 0;
  std::vector<Span> rows_;
  std::vector<Pixel> pixels_;
};

}  // namespace platform
