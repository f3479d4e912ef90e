#pragma once

#include "graphics/sprite_cache.h"

namespace graphics {

// The shadows of graphics file 22 (bitmap g + 100), blended onto the map.
using BlendGraphics = SpriteCache<CacheKind{22, 1, 100, 1000, 0}>;

}  // namespace graphics
