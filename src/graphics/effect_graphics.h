#pragma once

#include <functional>

#include "graphics/effect_resource.h"
#include "graphics/surface_cache.h"

namespace graphics {

// The spell effects' pictures of graphics file 24, by effect number. Never
// cleared, neither on a map change nor on leaving the game: an effect's
// pictures leave only by ageing.
class EffectGraphics final : private SurfaceCache {
 public:
  static constexpr CacheKind kKind{24, 3, 101, 1000, 0};
  // The size of the spell effect tables.
  static constexpr int kEffectCount = 240;

  EffectGraphics(CacheLoader& loader, std::function<bool()> mayList,
                 std::function<void()> countDrawError);

  // An effect number outside the tables is refused: false, nothing listed.
  bool Request(int effect);
  // The effect's pictures when loaded, marked used; null otherwise.
  const EffectResource* Get(int effect);
  // One frame's width and the strip's height; 0, 0 when not listed.
  platform::Size GetSize(int effect) const;

  using SurfaceCache::AgeEntries;
  using SurfaceCache::Entries;
  using SurfaceCache::LoadNext;
  using SurfaceCache::Pending;
  using SurfaceCache::Trim;

 private:
  static bool InTables(int effect) { return effect >= 0 && effect < kEffectCount; }
};

}  // namespace graphics
