#pragma once

#include "platform/surface.h"

namespace graphics {

// The 13x14 scratch surface into which the face strip's overlay (armour,
// hair, hat) is cut while a character's faces are composed; black is its
// colour key.
class EmoteBuffer {
 public:
  static constexpr platform::Rect kRect{0, 0, 13, 14};

  EmoteBuffer() : surface_(kRect.right, kRect.bottom) {}

  platform::Surface& Surface() { return surface_; }
  const platform::Surface& Surface() const { return surface_; }

 private:
  platform::Surface surface_;
};

}  // namespace graphics
