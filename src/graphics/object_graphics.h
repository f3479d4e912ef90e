#pragma once

#include "graphics/sprite_cache.h"

namespace graphics {

// The map objects of graphics file 4 (bitmap g + 100).
using ObjectGraphics = SpriteCache<CacheKind{4, 1, 100, 1000, 0}, SpriteCacheOps::kGetSize>;

}  // namespace graphics
