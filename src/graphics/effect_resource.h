#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/hook.h"
#include "graphics/cache_resource.h"

namespace graphics {

// The pictures of one spell effect: up to three layers drawn over one
// another, each a horizontal strip of the effect's frames, from bitmaps
// 3e + 101, 3e + 102 and 3e + 103 of graphics file 24. Which layers an effect
// has, and its frame count, come from the spell effect table.
class EffectResource final : public CacheResource {
 public:
  static constexpr int kLayerCount = 3;
  // A strip this wide or narrower is drawn whole, whatever the frame.
  static constexpr int kWholeStripWidth = 80;

  // countDrawError counts a layer whose surface could not be drawn into.
  explicit EffectResource(std::function<void()> countDrawError) : CacheResource(0) {
    // Assigned, not initialised, so that the hook keeps its member's name.
    countDrawError_ = std::move(countDrawError);
  }

  // Loads the effect's present layers from bitmap n = 3e + 101 on: the frame
  // width and the strip height of the last present layer, or -1, -1 when a
  // present layer's bitmap is missing or the effect has no layer.
  platform::Size Load(CacheLoader& loader, const platform::ResourceModule* module,
                      std::int64_t n) override;
  platform::Rect GetFrameRect(int frame) const override;

  const platform::Surface& Layer(int i) const { return layers_[static_cast<std::size_t>(i)]; }
  std::int32_t FrameCount() const { return frameCount_; }

 private:
  core::Hook<void()> countDrawError_{"graphics::EffectResource::countDrawError_"};
  std::array<platform::Surface, kLayerCount> layers_;
  // Of the last layer loaded.
  platform::Rect source_;
  std::int32_t frameCount_ = 0;
};

}  // namespace graphics
