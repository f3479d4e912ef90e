#pragma once

#include <cstdint>

#include "graphics/cache_loader.h"
#include "platform/geometry.h"
#include "platform/surface.h"

namespace graphics {

// The surface of one cached graphic and its source rectangle. Tiles and
// walls from a certain width on are animated: a strip of four frames.
class CacheResource {
 public:
  // animatedFrom: the width from which the bitmap counts as animated; 0 for
  // kinds that never are.
  explicit CacheResource(int animatedFrom) : animatedFrom_(animatedFrom) {}
  virtual ~CacheResource() = default;
  CacheResource(const CacheResource&) = delete;
  CacheResource& operator=(const CacheResource&) = delete;

  // Transfers the bitmap into the surface: its width and height, or -1, -1.
  virtual platform::Size Load(CacheLoader& loader, const platform::ResourceModule* module,
                              std::int64_t bitmap);
  // Frame n (0 to 3) of an animation strip; the whole bitmap unless it is
  // wider than the animated width.
  virtual platform::Rect GetFrameRect(int n) const;

  const platform::Surface& Surface() const { return surface_; }
  const platform::Rect& Source() const { return source_; }
  bool Animated() const { return animated_; }

 private:
  int animatedFrom_;
  platform::Surface surface_;
  platform::Rect source_;
  bool animated_ = false;
};

}  // namespace graphics
