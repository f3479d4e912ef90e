#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "graphics/surface_cache.h"
#include "platform/geometry.h"

namespace graphics {

// What a member of the family offers beyond the common operations.
enum class SpriteCacheOps {
  kCommon,
  kGetSize,
  // GetSize, and Preload for a door that opens.
  kGetSizeAndPreload,
};

// A cache of one kind of map sprite: the list model with the operations its
// drawers use.
template <CacheKind SpriteKind, SpriteCacheOps Ops = SpriteCacheOps::kCommon>
class SpriteCache final : private SurfaceCache {
 public:
  static constexpr CacheKind kKind = SpriteKind;

  SpriteCache(CacheLoader& loader, std::function<bool()> mayList)
      : SurfaceCache(kKind, loader, std::move(mayList)) {}

  using SurfaceCache::AgeEntries;
  using SurfaceCache::Clear;
  using SurfaceCache::Entries;
  using SurfaceCache::Get;
  using SurfaceCache::LoadNext;
  using SurfaceCache::Pending;
  using SurfaceCache::Request;
  using SurfaceCache::Trim;

  platform::Size GetSize(std::uint16_t g) const requires(Ops != SpriteCacheOps::kCommon) {
    return SurfaceCache::GetSize(g);
  }
  void Preload(std::uint16_t g) requires(Ops == SpriteCacheOps::kGetSizeAndPreload) {
    SurfaceCache::Preload(g);
  }
};

}  // namespace graphics
