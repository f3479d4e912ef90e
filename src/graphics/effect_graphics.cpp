/*
 * Guards effect numbers against the tables' range before passing them, narrowed to 16 bits, to the
 * shared surface cache.
 */
#include "graphics/effect_graphics.h"

#include <memory>
#include <utility>

namespace graphics {

EffectGraphics::EffectGraphics(CacheLoader& loader, std::function<bool()> mayList,
                               std::function<void()> countDrawError)
    : SurfaceCache(kKind, loader, std::move(mayList), [count = std::move(countDrawError)] {
        return std::make_unique<EffectResource>(count);
      }) {}

bool EffectGraphics::Request(int effect) {
  // The range check comes first, so the narrowing cast never wraps.
  return InTables(effect) && SurfaceCache::Request(static_cast<std::uint16_t>(effect));
}

const EffectResource* EffectGraphics::Get(int effect) {
  if (!InTables(effect)) return nullptr;
  const CacheEntry* entry = SurfaceCache::Get(static_cast<std::uint16_t>(effect));
  return entry ? static_cast<const EffectResource*>(entry->resource.get()) : nullptr;
}

platform::Size EffectGraphics::GetSize(int effect) const {
  if (!InTables(effect)) return {0, 0};
  return SurfaceCache::GetSize(static_cast<std::uint16_t>(effect));
}

}  // namespace graphics
