#pragma once

#include "graphics/sprite_cache.h"

namespace graphics {

// The walls of graphics file 6 (bitmap g + 100), kept longest. A wall from
// 120 pixels wide is animated; above that width it is a strip of four frames.
using WallGraphics =
    SpriteCache<CacheKind{6, 1, 100, 2000, 120}, SpriteCacheOps::kGetSizeAndPreload>;

}  // namespace graphics
