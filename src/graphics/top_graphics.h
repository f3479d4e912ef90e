#pragma once

#include "graphics/sprite_cache.h"

namespace graphics {

// The tops of graphics file 7 (bitmap g + 100), evicted soonest.
using TopGraphics = SpriteCache<CacheKind{7, 1, 100, 500, 0}>;

}  // namespace graphics
