#pragma once

#include <functional>
#include <utility>

#include "graphics/surface_cache.h"

namespace graphics {

// The ground tiles of graphics file 3. A tile from 250 pixels wide is
// animated; above that width it is a strip of four frames.
class TileGraphics final : private SurfaceCache {
 public:
  static constexpr CacheKind kKind{3, 1, 100, 1000, 250};

  TileGraphics(CacheLoader& loader, std::function<bool()> mayList)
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
