// One picture of the map view on a busy map: every layer of every cell
// filled, fifty characters, thirty NPCs and twenty spell effects, drawn with
// the client's canvas from the sample graphics (all loaded beforehand). The
// NPCs are the map's NPC list, drawn through the frame's NPC adapter with
// their picture cache.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "graphics/effects.h"
#include "graphics/gfx_controller.h"
#include "graphics/magic_mapper.h"
#include "graphics/npc_graphics.h"
#include "graphics/sound_mapper.h"
#include "graphics/weapon_mapper.h"
#include "sample_graphics.h"
#include "sampledata/map_writer.h"
#include "ui/game_frame_canvas.h"
#include "ui/game_renderer.h"
#include "ui/interface_controller.h"
#include "ui/world_frame_npcs.h"
#include "world/item_values.h"
#include "world/map_controller.h"
#include "world/map_file.h"
#include "world/npc_values.h"
#include "world/npcs.h"
#include "world/players.h"

namespace {

constexpr int kMapSide = 60;
constexpr int kCentre = 30;

// A map of the sample graphics with all nine layers filled.
sampledata::MapSketch BusyMap() {
  using namespace sampledata;
  MapSketch map;
  map.name = "Busy";
  map.width = kMapSide - 1;
  map.height = kMapSide - 1;
  map.fillTile = kGround;
  const int layerGraphics[9] = {kPaving, kRoof,   kWallAlongX, kWallAlongY, kChestGraphic,
                                kGlint,  kGround, kShadow,     kGlint};
  for (int layer = 1; layer < 9; ++layer)
    for (int y = 0; y < kMapSide; ++y)
      for (int x = 0; x < kMapSide; ++x)
        map.layers[static_cast<std::size_t>(layer)].push_back({x, y, layerGraphics[layer]});
  return map;
}

struct Frame {
  Frame() {
    graphics::GfxController& gfx = *g.gfx;
    g.config->SetShowShadows(true);
    gfx.CreateGameGraphics();
    gfx.LoadGameGraphics();
    players = std::make_unique<world::Players>(
        world::PlayersServices{g.drawing.get(), nullptr, *g.config, [] {}, [] { return 1; }});
    std::filesystem::create_directories("maps");
    map = std::make_unique<world::MapController>(
        world::MapServices{music, *players, [] { return 1; }, npcTable, "maps"});
    std::ofstream(world::MapFile::PathOf("maps", 9), std::ios::binary)
        << sampledata::EncodeMapFile(BusyMap());
    map->LoadMap(9);
    map->SetViewTile(kCentre, kCentre);
    // At rest on the centre cell.
    map->SetViewPixel(0, -32 * kCentre);
    gfx.Sprites().SetViewPixel([m = map.get()] {
      return platform::Point{m->ViewPixelX(), m->ViewPixelY()};
    });
    for (std::int32_t id = 1; id <= 50; ++id) {
      world::CharacterEntry entry;
      entry.id = id;
      entry.x = kCentre - 12 + (id * 5) % 24;
      entry.y = kCentre - 8 + id / 3;
      entry.gender = id % 2;
      entry.skin = id % 12;
      entry.hairStyle = 4;
      entry.equipment[8] = 3;
      entry.equipment[12] = 5;
      players->Add(entry);
    }
    for (int pass = 0; pass < 20; ++pass) players->ComposeSprites();
    for (int i = 0; i < 20; ++i) effects.Add(kCentre - 9 + i, kCentre - 5 + i % 10, i % 10);
    // Thirty NPCs of the sample graphics 1 to 13 among the characters.
    for (int i = 0; i < 30; ++i)
      npcs.AddOrUpdate(i, 1, 1 + i % 13, "npc", kCentre - 10 + (i * 7) % 20, kCentre - 6 + i / 3,
                       i % 4);
    canvas = std::make_unique<ui::GameFrameCanvas>(gfx, g.screen, *g.blender, *g.fonts);
    frameNpcs = std::make_unique<ui::WorldFrameNpcs>(npcs, gfx, *canvas);
    ui::GameRendererServices services{*map,
                                      *players,
                                      items,
                                      effects,
                                      gfx,
                                      ui,
                                      *g.config,
                                      weapons,
                                      g.random,
                                      *canvas,
                                      [] { return 1; },
                                      [] { return 0; },
                                      [] { return true; },
                                      [] { return true; },
                                      [] {},
                                      [] {},
                                      {},
                                      {}};
    services.npcs = frameNpcs.get();
    renderer = std::make_unique<ui::GameRenderer>(std::move(services));
    // Every picture the view asks for, loaded.
    for (int round = 0; round < 40; ++round) {
      renderer->DrawFrame();
      for (int n = 0; n < 20; ++n) {
        gfx.Tiles().LoadNext();
        gfx.Walls().LoadNext();
        gfx.Objects().LoadNext();
        gfx.Masks().LoadNext();
        gfx.Tops().LoadNext();
        gfx.Blends().LoadNext();
        gfx.Effects().LoadNext();
        gfx.Npcs().LoadNext();
      }
    }
    for (int i = 0; i < npcs.Count(); ++i) {
      const graphics::NpcWrapper* entry = gfx.Npcs().FindEntry(npcs.GetAt(i).graphic);
      if (!entry || !entry->loaded) npcPicturesMissing = true;
    }
  }

  bench::SampleGraphics g{"frame"};
  std::unique_ptr<world::Players> players;
  bench::SilentMusic music;
  world::NpcValues npcTable{"unused", false};
  world::ItemValues items{"unused", false};
  std::unique_ptr<world::MapController> map;
  graphics::MagicMapper magic;
  graphics::SoundMapper sounds{{}, {}};
  graphics::WeaponMapper weapons;
  graphics::Effects effects{{magic, sounds, {}, {}}};
  world::Npcs npcs{
      world::NpcsServices{{},
                          {},
                          nullptr,
                          &magic,
                          [this] {
                            return platform::Point{map->ViewPixelX(), map->ViewPixelY()};
                          },
                          [this] {
                            return platform::Point{map->ViewTileX(), map->ViewTileY()};
                          },
                          [this] {
                            return platform::Point{map->Width(), map->Height()};
                          }}};
  ui::InterfaceController ui{{{}, &g.random, {}}};
  std::unique_ptr<ui::GameFrameCanvas> canvas;
  std::unique_ptr<ui::WorldFrameNpcs> frameNpcs;
  std::unique_ptr<ui::GameRenderer> renderer;
  bool npcPicturesMissing = false;
};

void BM_BusyFrame(benchmark::State& state) {
  static Frame frame;
  if (frame.npcPicturesMissing) state.SkipWithError("the NPC pictures did not load");
  for (auto _ : state) {
    frame.renderer->DrawFrame();
    benchmark::DoNotOptimize(frame.g.screen.Pixels());
  }
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
