#pragma once

#include "graphics/sprite_cache.h"

namespace graphics {

// The ground tiles of graphics file 3 (bitmap g + 100). A tile from 250
// pixels wide is animated; above that width it is a strip of four frames.
using TileGraphics = SpriteCache<CacheKind{3, 1, 100, 1000, 250}>;

}  // namespace graphics
