/*
 * Builds keyed sprites of strip frames when first asked for and caches one per strip and frame. A
 * cached sprite is remade when the strip surface object or its generation differs from the
 * recorded one.
 */
#include "graphics/player_resources.h"

namespace graphics {

const platform::KeyedSprite& PlayerResources::KeyedStripFrame(Strip strip, int n) const {
  static const platform::KeyedSprite kNone;
  if ((strip != kFront && strip != kBack) || n < 0 || n >= kFrameCount) return kNone;
  KeyedFrame& frame = keyedFrames_[strip][static_cast<std::size_t>(n)];
  const platform::Surface& surface = StripSurface(strip);
  // A strip drawn on since the sprite was made, or replaced by another surface object, makes the
  // cached sprite stale.
  if (frame.strip != &surface || frame.generation != surface.Generation()) {
    frame.sprite = platform::KeyedSprite(surface, StripFrameRect(n));
    frame.strip = &surface;
    frame.generation = surface.Generation();
  }
  return frame.sprite;
}

}  // namespace graphics
