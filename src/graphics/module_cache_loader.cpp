#include "graphics/module_cache_loader.h"

namespace graphics {

platform::Size ModuleCacheLoader::Load(const platform::ResourceModule* module, std::int64_t bitmap,
                                       platform::Surface& surface) {
  constexpr platform::Size kFailed{-1, -1};
  if (!transfers_.LoadBitmap(module, bitmap)) return kFailed;
  const platform::Size size{transfers_.Width(), transfers_.Height()};
  transfers_.CreateSurface(surface, size.width, size.height);
  // Black is every cache surface's colour key, which the keyed blit applies.
  if (!transfers_.BeginDraw(surface)) return kFailed;
  transfers_.Draw(surface);
  transfers_.EndDraw(surface);
  return size;
}

}  // namespace graphics
