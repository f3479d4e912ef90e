#pragma once

#include <functional>
#include <utility>

#include "graphics/surface_cache.h"

namespace graphics {

// The map objects of graphics file 4.
class ObjectGraphics final : private SurfaceCache {
 public:
  static constexpr CacheKind kKind{4, 1, 100, 1000, 0};

  ObjectGraphics(CacheLoader& loader, std::function<bool()> mayList)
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
};

}  // namespace graphics
