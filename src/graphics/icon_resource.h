#pragma once

#include <cstdint>

#include "graphics/cache_loader.h"
#include "platform/geometry.h"
#include "platform/surface.h"

namespace graphics {

// The picture of one spell or skill icon: two states side by side, each
// 34 x 32 pixels, the plain one and the lit one; black is its colour key.
class IconResource {
 public:
  static constexpr int kStateWidth = 34;
  static constexpr int kStateHeight = 32;

  // State 1 is the lit one; any other counts as 0.
  static constexpr platform::Rect SourceRect(int state) {
    const int s = state == 1 ? 1 : 0;
    return {kStateWidth * s, 0, kStateWidth * s + kStateWidth, kStateHeight};
  }

  // Makes the surface anew from a bitmap of the module; its size, or -1, -1.
  platform::Size Load(CacheLoader& loader, const platform::ResourceModule* module,
                      std::int64_t bitmap) {
    return loader.Load(module, bitmap, surface_);
  }
  const platform::Surface& Surface() const { return surface_; }

 private:
  platform::Surface surface_;
};

}  // namespace graphics
