#pragma once

#include <functional>
#include <utility>

#include "graphics/surface_cache.h"

namespace graphics {

// The walls of graphics file 6. A wall from 120 pixels wide is animated;
// above that width it is a strip of four frames.
class WallGraphics final : private SurfaceCache {
 public:
  static constexpr CacheKind kKind{6, 1, 100, 2000, 120};

  WallGraphics(CacheLoader& loader, std::function<bool()> mayList)
      : SurfaceCache(kKind, loader, std::move(mayList)) {}

  using SurfaceCache::AgeEntries;
  using SurfaceCache::Clear;
  using SurfaceCache::Entries;
  using SurfaceCache::Get;
  using SurfaceCache::LoadNext;
  using SurfaceCache::Pending;
  using SurfaceCache::Request;
  using SurfaceCache::Trim;
  using SurfaceCache::GetSize;
  // Lists and loads an opened door's graphic at once, so it shows in the
  // next frame.
  using SurfaceCache::Preload;
};

}  // namespace graphics
