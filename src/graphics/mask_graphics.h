#pragma once

#include "graphics/sprite_cache.h"

namespace graphics {

// The masks of graphics file 5 (bitmap g + 100).
using MaskGraphics = SpriteCache<CacheKind{5, 1, 100, 1000, 0}, SpriteCacheOps::kGetSize>;

}  // namespace graphics
