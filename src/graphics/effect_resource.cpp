/*
 * Loads one spell effect's layers into surfaces and cuts frames from the strip.
 */
#include "graphics/effect_resource.h"

#include "graphics/spell_effect_table.h"

namespace graphics {

platform::Size EffectResource::Load(CacheLoader& loader, const platform::ResourceModule* module,
                                    std::int64_t n) {
  // Bitmap n = 3e + 101 gives effect e; n = 104 gives effect 1, layers from bitmaps 104 to 106.
  const auto effect = static_cast<std::int32_t>((n - 101) / 3);
  const SpellEffectRow& row = SpellEffect(effect);
  frameCount_ = row.frames;
  platform::Size result{-1, -1};
  for (int i = 0; i < kLayerCount; ++i) {
    if (row.layers[static_cast<std::size_t>(i)] == 0) continue;
    bool drawn = false;
    const platform::Size size =
        loader.LoadKeepingUndrawn(module, n + i, layers_[static_cast<std::size_t>(i)], drawn);
    // One missing present layer fails the whole effect.
    if (size.width < 0 || size.height < 0) return {-1, -1};
    source_ = {0, 0, size.width, size.height};
    // An undrawn layer does not fail the load: the effect shows without it.
    if (!drawn && countDrawError_) countDrawError_();
    result = size;
  }
  // Turns the strip width into one frame's width.
  if (result.width > 0) result.width /= frameCount_;
  return result;
}

platform::Rect EffectResource::GetFrameRect(int frame) const {
  const int r = source_.right;
  if (r <= kWholeStripWidth) return {0, 0, r, source_.bottom};
  const int q = r / frameCount_;
  // A 240 px strip of 6 frames gives q = 40, so frame 2 covers 80 to 120.
  return {frame * q, 0, frame * q + q, source_.bottom};
}

}  // namespace graphics
