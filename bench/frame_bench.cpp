// One picture of the map view on a busy map: every layer of every cell
// filled, fifty characters, thirty NPCs and twenty spell effects, drawn with
// the client's canvas from the sample graphics (all loaded beforehand).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/config.h"
#include "core/file_controller.h"
#include "graphics/character_drawing.h"
#include "graphics/effects.h"
#include "graphics/ext_blts.h"
#include "graphics/fonts.h"
#include "graphics/gfx_controller.h"
#include "graphics/magic_mapper.h"
#include "graphics/sound_mapper.h"
#include "graphics/weapon_mapper.h"
#include "platform/random_source.h"
#include "sampledata/map_writer.h"
#include "sampledata/sample_data_set.h"
#include "ui/game_frame_canvas.h"
#include "ui/game_renderer.h"
#include "ui/interface_controller.h"
#include "world/item_values.h"
#include "world/map_controller.h"
#include "world/map_file.h"
#include "world/npc_values.h"
#include "world/players.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMapSide = 60;
constexpr int kCentre = 30;

// NPCs drawn as a sprite of their size each, standing in for the NPC drawing.
class BenchNpcs final : public ui::FrameNpcs {
 public:
  explicit BenchNpcs(graphics::GfxController& gfx) : gfx_(gfx), sprite_(48, 64) {
    sprite_.Clear(0x705030);
    for (int i = 0; i < 30; ++i) {
      ui::NpcView npc;
      npc.index = i;
      npc.graphic = 1 + i % 5;
      npc.x = kCentre - 10 + (i * 7) % 20;
      npc.y = kCentre - 6 + i / 3;
      npcs_.push_back(npc);
    }
    std::sort(npcs_.begin(), npcs_.end(), [](const ui::NpcView& a, const ui::NpcView& b) {
      return a.y < b.y || (a.y == b.y && a.x < b.x);
    });
  }
  std::int32_t Count() const override { return static_cast<std::int32_t>(npcs_.size()); }
  ui::NpcView At(std::int32_t i) const override { return npcs_[static_cast<std::size_t>(i)]; }
  bool TakeRedraw() override { return false; }
  bool IsNpcAt(std::int32_t, std::int32_t) const override { return false; }
  bool RequestImage(std::int32_t) override { return true; }
  void Draw(const ui::NpcView&, int x, int y, int, int) override {
    gfx_.Game()->Blit(x - 24, y - 64, sprite_, sprite_.Bounds());
  }
  void AgeImages() override {}

 private:
  graphics::GfxController& gfx_;
  platform::Surface sprite_;
  std::vector<ui::NpcView> npcs_;
};

// A map of the sample graphics with all nine layers filled.
sampledata::MapSketch BusyMap() {
  using namespace sampledata;
  MapSketch map;
  map.name = "Busy";
  map.width = kMapSide - 1;
  map.height = kMapSide - 1;
  map.fillTile = kGround;
  const int layerGraphics[9] = {kPaving, kRoof, kWallAlongX, kWallAlongY, kChestGraphic,
                                kGlint,  kGround, kShadow,   kGlint};
  for (int layer = 1; layer < 9; ++layer)
    for (int y = 0; y < kMapSide; ++y)
      for (int x = 0; x < kMapSide; ++x)
        map.layers[static_cast<std::size_t>(layer)].push_back({x, y, layerGraphics[layer]});
  return map;
}

struct Frame {
  Frame() {
    folder = fs::temp_directory_path() / ("quarvel-frame-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder / "maps");
    sampledata::WriteSampleDataSet(folder);
    fs::current_path(folder);
    config = std::make_unique<core::Config>(core::Config::Mode::Client, ".");
    config->SetShowShadows(true);
    files = std::make_unique<core::FileController>(random);
    modules = std::make_unique<graphics::GfxVault>(*config, *files);
    transfers = std::make_unique<graphics::GfxTransfers>(*config);
    blender = std::make_unique<graphics::ExtBlts>(screen);
    fonts = std::make_unique<graphics::Fonts>(true, screen);
    gfx = std::make_unique<graphics::GfxController>(screen, *modules, *transfers, *blender, *fonts,
                                                    random);
    gfx->LoadGlobalSprites();
    gfx->CreateGameGraphics();
    gfx->LoadGameGraphics();
    drawing = std::make_unique<graphics::CharacterDrawing>(
        gfx->Sprites(), *modules, *transfers, *fonts, *config,
        [g = gfx.get()] { return g->Game(); });
    players = std::make_unique<world::Players>(world::PlayersServices{
        drawing.get(), nullptr, *config, [] {}, [] { return 1; }});
    map = std::make_unique<world::MapController>(
        world::MapServices{music, *players, [] { return 1; }, npcTable, "maps"});
    std::ofstream(world::MapFile::PathOf("maps", 9), std::ios::binary)
        << sampledata::EncodeMapFile(BusyMap());
    map->LoadMap(9);
    map->SetViewTile(kCentre, kCentre);
    map->SetViewPixel(32 * (kCentre - kCentre), -16 * (2 * kCentre));
    gfx->Sprites().SetViewPixel(
        [m = map.get()] { return platform::Point{m->ViewPixelX(), m->ViewPixelY()}; });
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
    for (int i = 0; i < 20; ++i)
      effects.Add(kCentre - 9 + i, kCentre - 5 + i % 10, i % 10);
    canvas = std::make_unique<ui::GameFrameCanvas>(*gfx, screen, *blender, *fonts);
    npcs = std::make_unique<BenchNpcs>(*gfx);
    ui::GameRendererServices services{*map,       *players, items,  effects, *gfx, ui, *config,
                                      weapons,    random,   *canvas, [] { return 1; },
                                      [] { return 0; },      [] { return true; },
                                      [] { return true; },   [] {}, [] {}, {}, {}};
    services.npcs = npcs.get();
    renderer = std::make_unique<ui::GameRenderer>(std::move(services));
    // Every picture the view asks for, loaded.
    for (int round = 0; round < 40; ++round) {
      renderer->DrawFrame();
      for (int n = 0; n < 20; ++n) {
        gfx->Tiles().LoadNext();
        gfx->Walls().LoadNext();
        gfx->Objects().LoadNext();
        gfx->Masks().LoadNext();
        gfx->Tops().LoadNext();
        gfx->Blends().LoadNext();
        gfx->Items().LoadNext();
        gfx->Effects().LoadNext();
      }
    }
  }
  ~Frame() {
    std::error_code ignored;
    fs::current_path(fs::temp_directory_path(), ignored);
    fs::remove_all(folder, ignored);
  }

  class Music final : public world::MapMusicService {
   public:
    void RequestMusic(std::int32_t) override {}
    bool IsMusicPlaying() const override { return false; }
    void StopMusic() override {}
  };

  fs::path folder;
  platform::SeededRandom random{5};
  platform::Surface screen{640, 480};
  std::unique_ptr<core::Config> config;
  std::unique_ptr<core::FileController> files;
  std::unique_ptr<graphics::GfxVault> modules;
  std::unique_ptr<graphics::GfxTransfers> transfers;
  std::unique_ptr<graphics::ExtBlts> blender;
  std::unique_ptr<graphics::Fonts> fonts;
  std::unique_ptr<graphics::GfxController> gfx;
  std::unique_ptr<graphics::CharacterDrawing> drawing;
  std::unique_ptr<world::Players> players;
  Music music;
  world::NpcValues npcTable{"unused", false};
  world::ItemValues items{"unused", false};
  std::unique_ptr<world::MapController> map;
  graphics::MagicMapper magic;
  graphics::SoundMapper sounds{{}, {}};
  graphics::WeaponMapper weapons;
  graphics::Effects effects{{magic, sounds, {}, {}}};
  ui::InterfaceController ui{{{}, &random, {}}};
  std::unique_ptr<ui::GameFrameCanvas> canvas;
  std::unique_ptr<BenchNpcs> npcs;
  std::unique_ptr<ui::GameRenderer> renderer;
};

void BM_BusyFrame(benchmark::State& state) {
  static Frame frame;
  for (auto _ : state) {
    frame.renderer->DrawFrame();
    benchmark::DoNotOptimize(frame.screen.Pixels());
  }
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
