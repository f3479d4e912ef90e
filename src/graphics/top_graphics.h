#pragma once

#include <functional>
#include <utility>

#include "graphics/surface_cache.h"

namespace graphics {

// The tops of graphics file 7.
class TopGraphics final : private SurfaceCache {
 public:
  static constexpr CacheKind kKind{7, 1, 100, 500, 0};

  TopGraphics(CacheLoader& loader, std::function<bool()> mayList)
      : SurfaceCache(kKind, loader, std::move(mayList)) {}

  using SurfaceCache::AgeEntries;
  using SurfaceCache::Clear;
  using SurfaceCache::Entries;
  using SurfaceCache::Get;
  using SurfaceCache::LoadNext;
  using SurfaceCache::Pending;
  using SurfaceCache::Request;
  using SurfaceCache::Trim;
};

}  // namespace graphics
