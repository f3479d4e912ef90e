#pragma once

#include <functional>
#include <utility>

#include "graphics/surface_cache.h"

namespace graphics {

// The masks of graphics file 5.
class MaskGraphics final : private SurfaceCache {
 public:
  static constexpr CacheKind kKind{5, 1, 100, 1000, 0};

  MaskGraphics(CacheLoader& loader, std::function<bool()> mayList)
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
