// One drawn frame's cache work: Request and Get of every cell of the view
// window (57 by 57 cells, all nine layers) over a map with 300 distinct
// graphics per layer, then the ageing of every cache. The budget is 0.3 ms a
// frame. The reference looks each graphic up by scanning its list, which is
// what the caches' index by graphic number spares them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "graphics/blend_graphics.h"
#include "graphics/mask_graphics.h"
#include "graphics/object_graphics.h"
#include "graphics/surface_cache.h"
#include "graphics/tile_graphics.h"
#include "graphics/top_graphics.h"
#include "graphics/wall_graphics.h"
#include "support/fake_cache_loader.h"

namespace {

constexpr int kColumns = 57;
constexpr int kGraphicsPerLayer = 300;
constexpr int kLayers = 9;

// The graphic of a cell of a layer: 300 distinct ones per layer, spread
// over the window so that every one is drawn.
std::uint16_t GraphicAt(int layer, int x, int y) {
  return static_cast<std::uint16_t>(1 + (x * 7 + y * 13 + layer * 31) % kGraphicsPerLayer);
}

// Each layer's cache as the view frame uses them: the ground and its overlay
// share the tiles, 2 and 3 the walls, 5 and 8 the masks.
struct Caches {
  test_support::FakeCacheLoader loader;
  graphics::SurfaceCache tiles{graphics::TileGraphics::kKind, loader, {}};
  graphics::SurfaceCache tops{graphics::TopGraphics::kKind, loader, {}};
  graphics::SurfaceCache walls{graphics::WallGraphics::kKind, loader, {}};
  graphics::SurfaceCache objects{graphics::ObjectGraphics::kKind, loader, {}};
  graphics::SurfaceCache masks{graphics::MaskGraphics::kKind, loader, {}};
  graphics::SurfaceCache blends{graphics::BlendGraphics::kKind, loader, {}};
  std::array<graphics::SurfaceCache*, kLayers> byLayer{&tiles, &tops,  &walls,  &walls, &objects,
                                                       &masks, &tiles, &blends, &masks};

  // Every graphic of the window listed and loaded.
  Caches() {
    for (int g = 1; g <= kGraphicsPerLayer; ++g) loader.Add(100 + g, 1, 1);
    for (int layer = 0; layer < kLayers; ++layer)
      for (int y = 0; y < kColumns; ++y)
        for (int x = 0; x < kColumns; ++x) byLayer[layer]->Request(GraphicAt(layer, x, y));
    for (graphics::SurfaceCache* cache : byLayer)
      while (cache->Pending() > 0) cache->LoadNext();
  }
  void AgeAll() {
    for (graphics::SurfaceCache* cache : {&tiles, &tops, &walls, &objects, &masks, &blends})
      cache->AgeEntries();
  }
};

void BM_RequestAndGetEveryCell(benchmark::State& state) {
  Caches caches;
  for (auto _ : state) {
    int drawn = 0;
    for (int y = 0; y < kColumns; ++y)
      for (int x = 0; x < kColumns; ++x)
        for (int layer = 0; layer < kLayers; ++layer) {
          graphics::SurfaceCache& cache = *caches.byLayer[layer];
          const std::uint16_t g = GraphicAt(layer, x, y);
          if (cache.Request(g) && cache.Get(g)) ++drawn;
        }
    caches.AgeAll();
    benchmark::DoNotOptimize(drawn);
  }
  state.SetItemsProcessed(state.iterations() * kColumns * kColumns * kLayers);
}
BENCHMARK(BM_RequestAndGetEveryCell)->Unit(benchmark::kMicrosecond);

// The reference: each lookup scans a list of the same length for the graphic.
void BM_ScanEveryCell(benchmark::State& state) {
  Caches caches;
  std::array<std::vector<std::uint16_t>, kLayers> lists;
  for (int layer = 0; layer < kLayers; ++layer)
    for (const graphics::CacheEntry& entry : caches.byLayer[layer]->Entries())
      lists[static_cast<std::size_t>(layer)].push_back(entry.graphic);
  for (auto _ : state) {
    int found = 0;
    for (int y = 0; y < kColumns; ++y)
      for (int x = 0; x < kColumns; ++x)
        for (int layer = 0; layer < kLayers; ++layer) {
          const std::vector<std::uint16_t>& list = lists[static_cast<std::size_t>(layer)];
          found += std::find(list.begin(), list.end(), GraphicAt(layer, x, y)) != list.end();
        }
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * kColumns * kColumns * kLayers);
}
BENCHMARK(BM_ScanEveryCell)->Unit(benchmark::kMicrosecond);

}  // namespace
