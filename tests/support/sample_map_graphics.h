#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "graphics/blend_graphics.h"
#include "graphics/mask_graphics.h"
#include "graphics/object_graphics.h"
#include "graphics/tile_graphics.h"
#include "graphics/top_graphics.h"
#include "graphics/wall_graphics.h"
#include "sampledata/map_writer.h"
#include "world/tile_kind.h"

namespace test_support {

// A graphic number and the cache that draws it.
struct CachedGraphic {
  graphics::CacheKind kind;
  int graphic;
  friend bool operator==(const CachedGraphic& a, const CachedGraphic& b) {
    return a.kind.file == b.kind.file && a.graphic == b.graphic;
  }
};

// The cache of each map layer, by layer number: ground and its overlay are
// tiles, 1 tops, 2 and 3 walls, 4 objects, 5 and 8 masks, 7 shadows.
inline const std::array<graphics::CacheKind, 9> kLayerKinds = {
    graphics::TileGraphics::kKind, graphics::TopGraphics::kKind,    graphics::WallGraphics::kKind,
    graphics::WallGraphics::kKind, graphics::ObjectGraphics::kKind, graphics::MaskGraphics::kKind,
    graphics::TileGraphics::kKind, graphics::BlendGraphics::kKind,  graphics::MaskGraphics::kKind};

// Every graphic a map draws: its fill tile, its layers' graphics and the
// open wall of each door, each once.
inline std::vector<CachedGraphic> SampleMapGraphics(const sampledata::MapSketch& map) {
  std::vector<CachedGraphic> graphics;
  const auto add = [&graphics](const graphics::CacheKind& kind, int g) {
    const CachedGraphic graphic{kind, g};
    if (std::find(graphics.begin(), graphics.end(), graphic) == graphics.end())
      graphics.push_back(graphic);
  };
  add(graphics::TileGraphics::kKind, map.fillTile);
  for (std::size_t layer = 0; layer < map.layers.size(); ++layer)
    for (const auto& cell : map.layers[layer]) {
      add(kLayerKinds[layer], cell.graphic);
      const bool door = std::any_of(map.specs.begin(), map.specs.end(), [&cell](const auto& s) {
        return s.x == cell.x && s.y == cell.y && s.d == world::TileKind::kDoor;
      });
      if (door && (layer == 2 || layer == 3)) add(kLayerKinds[layer], cell.graphic + 1);
    }
  return graphics;
}

}  // namespace test_support
