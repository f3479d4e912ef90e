/*
 * Keeps the map's spell effects sorted for drawing and steps their animations. Add copies each
 * effect's frame mark, loops and layers from the magic mapper once; Tick uses only those stored
 * numbers; finished effects stay listed, unplayed, until RemoveFinished drops them.
 */
#include "graphics/effects.h"

#include <algorithm>
#include <utility>

#include "graphics/magic_mapper.h"
#include "graphics/sound_mapper.h"

namespace graphics {

namespace {

bool SortsBefore(const MapEffect& a, const MapEffect& b) {
  return a.y < b.y || (a.y == b.y && a.x < b.x);
}

}  // namespace

Effects::Effects(EffectsServices services) : services_(std::move(services)) {}

void Effects::Add(std::int32_t x, std::int32_t y, std::int32_t effect) {
  // The number indexes the 240-entry layer tables; it comes from the server.
  if (effect < 0 || effect >= kEffectCount) return;
  MapEffect added;
  added.x = x;
  added.y = y;
  added.effect = effect;
  // With 5 frames the mark is 3: Tick shows frames 0 to 4, then wraps at frame 4.
  added.lastFrameMark = services_.magic.FrameCount(effect) - 2;
  added.loopsLeft = services_.magic.LoopCount(effect);
  added.layers = services_.magic.EffectLayerFlags(effect);
  // After every effect that does not sort after it: equal cells keep the
  // order they came in.
  const auto at = std::upper_bound(effects_.begin(), effects_.end(), added, SortsBefore);
  effects_.insert(at, added);
}

void Effects::Tick() {
  if (effects_.empty()) return;
  // Raised whenever the list is non-empty, even if every effect has finished.
  if (services_.raiseViewportRedraw) services_.raiseViewportRedraw();
  for (MapEffect& effect : effects_) {
    if (effect.finished != 0) continue;
    if (effect.soundPending != 0) {
      const std::int32_t attenuation =
          services_.distanceAttenuation ? services_.distanceAttenuation(effect.x, effect.y) : 0;
      services_.sounds.EffectSound(effect.effect, attenuation);
      effect.soundPending = 0;
    }
    if (effect.frame > effect.lastFrameMark) {
      --effect.loopsLeft;
      effect.frame = 0;
      // One loop left finishes the effect after its first pass.
      if (effect.loopsLeft <= 0) effect.finished = 1;
    } else {
      ++effect.frame;
    }
  }
}

void Effects::RemoveFinished() {
  std::erase_if(effects_, [](const MapEffect& effect) { return effect.finished != 0; });
}

}  // namespace graphics
