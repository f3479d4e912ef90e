// The full-map overlay of a 250 x 250 map and the radar, with fifty
// characters and thirty NPCs, drawn with the client's canvas from the sample
// minimap sheet. A game frame has 2 ms for everything it draws.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "graphics/interface_graphics.h"
#include "sample_graphics.h"
#include "sampledata/map_writer.h"
#include "ui/game_frame_canvas.h"
#include "ui/minimap_graphics.h"
#include "world/map_controller.h"
#include "world/map_file.h"
#include "world/npc_values.h"
#include "world/npcs.h"
#include "world/players.h"

namespace {

// The largest coordinate on both axes, so x and y run from 0 to 249: 250 cells a side, matching
// the loops' `<=` bounds.
constexpr int kLargest = 249;
constexpr int kCentre = 125;

// Walls along every fifth row, blocked cells and warps on the border.
sampledata::MapSketch LargeMap() {
  sampledata::MapSketch map;
  map.name = "Large";
  map.width = kLargest;
  map.height = kLargest;
  map.fillTile = sampledata::kGround;
  // Each even x gets one wall: for x = 10, x / 2 = 5 is a multiple of 5, so y = 5; for x = 12, y
  // falls back to 105 (kCentre - 20).
  for (int x = 0; x <= kLargest; x += 2)
    map.layers[2].push_back({x, (x / 2) % 5 == 0 ? x / 2 : kCentre - 20, sampledata::kWallAlongX});
  // i takes 0, 25, …, 225, so ten warps lie on column 0.
  for (int i = 0; i <= kLargest; i += 25) map.warps.push_back({0, i, 2, 1, 1});
  return map;
}

struct Minimaps {
  // The members are built before this body runs, so `g` already exists here. The players must
  // exist before the map that refers to them, and the canvas and minimaps come last because they
  // refer to everything else.
  Minimaps() {
    g.gfx->CreateGameGraphics();
    g.gfx->LoadGameGraphics();
    players = std::make_unique<world::Players>(
        world::PlayersServices{g.drawing.get(), nullptr, *g.config, [] {}, [] { return 1; }});
    std::filesystem::create_directories("maps");
    map = std::make_unique<world::MapController>(
        world::MapServices{music, *players, [] { return 1; }, npcTable, "maps"});
    // The temporary stream closes at the end of this statement, so the file is complete before
    // LoadMap reads map 9.
    std::ofstream(world::MapFile::PathOf("maps", 9), std::ios::binary)
        << sampledata::EncodeMapFile(LargeMap());
    map->LoadMap(9);
    map->SetViewTile(kCentre, kCentre);
    for (std::int32_t id = 1; id <= 50; ++id) {
      world::CharacterEntry entry;
      entry.id = id;
      // For id = 7: x = 113 + 35 % 24 = 124 and y = 117 + 7 / 3 = 119. All fifty fall within x
      // 113–136 and y 117–133, around the view's centre.
      entry.x = kCentre - 12 + (id * 5) % 24;
      entry.y = kCentre - 8 + id / 3;
      players->Add(entry);
    }
    for (int i = 0; i < 30; ++i)
      npcs.AddOrUpdate(i, 1, 1 + i % 13, "npc", kCentre - 10 + (i * 7) % 20, kCentre - 6 + i / 3,
                       i % 4);
    canvas = std::make_unique<ui::GameFrameCanvas>(*g.gfx, g.screen, *g.blender, *g.fonts);
    minimaps = std::make_unique<ui::MinimapGraphics>(ui::MinimapServices{
        *canvas, *map, *players, &npcs, &npcTable, [] { return 1; }, [] { return false; },
        [] { return ui::MinimapSettings{true, false, 0, true}; }});
  }

  bench::SampleGraphics g{"minimap"};
  std::unique_ptr<world::Players> players;
  bench::SilentMusic music;
  world::NpcValues npcTable{"unused", false};
  std::unique_ptr<world::MapController> map;
  world::Npcs npcs{world::NpcsServices{}};
  std::unique_ptr<ui::GameFrameCanvas> canvas;
  std::unique_ptr<ui::MinimapGraphics> minimaps;
};

// The map load and graphics loading happen on the first call, outside any timed loop, and both
// benchmarks reuse the result.
Minimaps& Shared() {
  static Minimaps minimaps;
  return minimaps;
}

void BM_DrawMapOverlay(benchmark::State& state) {
  Minimaps& m = Shared();
  graphics::InterfaceGraphics& sheets = *m.g.gfx->Interface();
  // The mode is set on every run because the shared sheets keep whichever mode the previous
  // benchmark left.
  sheets.SetMinimap(graphics::InterfaceGraphics::kMinimapOverlay);
  for (auto _ : state) {
    m.minimaps->DrawMapOverlay(sheets);
    benchmark::DoNotOptimize(m.g.screen.Pixels());
  }
}
BENCHMARK(BM_DrawMapOverlay)->Unit(benchmark::kMillisecond);

void BM_DrawRadar(benchmark::State& state) {
  Minimaps& m = Shared();
  graphics::InterfaceGraphics& sheets = *m.g.gfx->Interface();
  sheets.SetMinimap(graphics::InterfaceGraphics::kMinimapRadar);
  for (auto _ : state) {
    m.minimaps->DrawRadar(sheets);
    benchmark::DoNotOptimize(m.g.screen.Pixels());
  }
}
BENCHMARK(BM_DrawRadar)->Unit(benchmark::kMillisecond);

}  // namespace
