// The game view on a busy map (every layer of every cell filled) with its
// characters, NPCs and spell effects, drawn with the client's canvas from the
// sample graphics, all loaded beforehand:
// - BM_MapViewSize: the same view on maps of 60 and 250 rows (the cost must
//   not follow the map);
// - BM_MapViewCrowd: the view with 50, 200 and 500 characters (the cost per
//   character must stay flat);
// - BM_GameFrame: the whole frame of the game state, as the client's render
//   pass draws it after a game step: the map view with the minimap overlay,
//   the game bars, two open popups and the bottom panel, then the present
//   through SDL's dummy driver at SCALE 1 and 2. Its budget is 1 ms with 50
//   characters, 30 NPCs and 20 effects, 2 ms with 500, 300 and 200.
// BM_Present is the present alone at SCALE 1 to 4.
//
// The two map view benchmarks compare scenes: they draw them in turn in one
// loop and report each one's median frame as counters, so that what the
// machine does meanwhile (other processes' load, the caches they share,
// which drifts over seconds) falls on every scene alike. Benchmarks run one
// after another differed by more than the costs they were to compare.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <tuple>
#include <vector>

#include "graphics/effects.h"
#include "graphics/gfx_controller.h"
#include "graphics/interface_graphics.h"
#include "graphics/magic_mapper.h"
#include "graphics/npc_graphics.h"
#include "graphics/sound_mapper.h"
#include "graphics/weapon_mapper.h"
#include "platform/clock.h"
#include "platform/sdl/window.h"
#include "sample_graphics.h"
#include "sampledata/map_writer.h"
#include "ui/bottom_panel_renderer.h"
#include "ui/game_bar_graphics.h"
#include "ui/game_bars.h"
#include "ui/game_frame_canvas.h"
#include "ui/game_popups.h"
#include "ui/game_renderer.h"
#include "ui/game_windows.h"
#include "ui/interface_controller.h"
#include "ui/minimap_graphics.h"
#include "ui/overhead_pass.h"
#include "ui/status_controller.h"
#include "ui/world_frame_npcs.h"
#include "windows/popup_graphics.h"
#include "windows/popup_window.h"
#include "world/item_values.h"
#include "world/map_controller.h"
#include "world/map_file.h"
#include "world/npc_values.h"
#include "world/npcs.h"
#include "world/players.h"

namespace {

constexpr int kMapWidth = 60;
constexpr int kCentre = 30;
constexpr std::int32_t kOwnId = 1;

struct Crowd {
  int characters;
  int npcs;
  int effects;
};

// A map of the sample graphics, kMapWidth cells wide, with all nine layers
// filled.
sampledata::MapSketch BusyMap(int rows) {
  using namespace sampledata;
  MapSketch map;
  map.name = "Busy";
  map.width = kMapWidth - 1;
  map.height = rows - 1;
  map.fillTile = kGround;
  const int layerGraphics[9] = {kPaving, kRoof,   kWallAlongX, kWallAlongY, kChestGraphic,
                                kGlint,  kGround, kShadow,     kGlint};
  for (int layer = 1; layer < 9; ++layer)
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < kMapWidth; ++x)
        map.layers[static_cast<std::size_t>(layer)].push_back({x, y, layerGraphics[layer]});
  return map;
}

// The sample graphics with the game screen's, shared by every scene: the
// working folder holds them and the scenes' maps.
bench::SampleGraphics& Graphics() {
  static bench::SampleGraphics& graphics = []() -> bench::SampleGraphics& {
    static bench::SampleGraphics g{"frame"};
    g.config->SetShowShadows(true);
    g.gfx->CreateGameGraphics();
    g.gfx->LoadGameGraphics();
    return g;
  }();
  return graphics;
}

// One map with its crowd around the view's centre, and the game frame's
// drawers over it.
class Scene {
 public:
  Scene(int rows, Crowd crowd) : g_(Graphics()) {
    graphics::GfxController& gfx = *g_.gfx;
    players_ = std::make_unique<world::Players>(world::PlayersServices{
        g_.drawing.get(), nullptr, *g_.config, [] {}, [] { return kOwnId; }});
    std::filesystem::create_directories("maps");
    const int mapNumber = rows;
    map_ = std::make_unique<world::MapController>(
        world::MapServices{music_, *players_, [] { return 1; }, npcTable_, "maps"});
    std::ofstream(world::MapFile::PathOf("maps", mapNumber), std::ios::binary)
        << sampledata::EncodeMapFile(BusyMap(rows));
    map_->LoadMap(mapNumber);
    map_->SetViewTile(kCentre, kCentre);
    // At rest on the centre cell.
    map_->SetViewPixel(0, -32 * kCentre);
    Show();
    // Spread over the cells in view, several to a cell in a large crowd.
    for (std::int32_t id = 1; id <= crowd.characters; ++id) {
      world::CharacterEntry entry;
      entry.id = id;
      entry.x = kCentre - 12 + (id * 5) % 24;
      entry.y = kCentre - 8 + (id * 7) % 17;
      entry.gender = id % 2;
      entry.skin = id % 12;
      entry.hairStyle = 4;
      entry.equipment[8] = 3;
      entry.equipment[12] = 5;
      players_->Add(entry);
    }
    players_->Sort();
    for (int pass = 0; pass < crowd.characters; ++pass) players_->ComposeSprites();
    for (int i = 0; i < crowd.effects; ++i)
      effects_.Add(kCentre - 9 + i % 19, kCentre - 5 + (i * 3) % 11, i % 10);
    // NPCs of the sample graphics 1 to 13 among the characters.
    for (int i = 0; i < crowd.npcs; ++i)
      npcs_.AddOrUpdate(i, 1, 1 + i % 13, "npc", kCentre - 10 + (i * 7) % 20,
                        kCentre - 6 + (i * 5) % 13, i % 4);
    canvas_ = std::make_unique<ui::GameFrameCanvas>(gfx, g_.screen, *g_.blender, *g_.fonts);
    frameNpcs_ = std::make_unique<ui::WorldFrameNpcs>(npcs_, gfx, *canvas_);
    mapView_ = std::make_unique<ui::GameRenderer>(Services());
    MakeGameFrame();
    LoadEverything();
  }

  // Places the characters, whose drawing all scenes share, on this scene's
  // view: before drawing a scene after another.
  void Show() {
    g_.gfx->Sprites().SetViewPixel([m = map_.get()] {
      return platform::Point{m->ViewPixelX(), m->ViewPixelY()};
    });
  }

  // The map view alone.
  void DrawMapView() { mapView_->DrawFrame(); }

  // One render pass of the game state after a game step, with the view and
  // the whole panel to draw.
  void DrawGameFrame() {
    ui_.RequestPanelRepaint();
    gameFrame_->Render();
  }

  // The NPC pictures all loaded: a scene that shows them.
  bool Loaded() const {
    for (int i = 0; i < npcs_.Count(); ++i) {
      const graphics::NpcWrapper* entry = g_.gfx->Npcs().FindEntry(npcs_.GetAt(i).graphic);
      if (!entry || !entry->loaded) return false;
    }
    return true;
  }

  const platform::Surface& Screen() const { return g_.screen; }

 private:
  ui::GameRendererServices Services() {
    ui::GameRendererServices services{*map_,
                                      *players_,
                                      items_,
                                      effects_,
                                      *g_.gfx,
                                      ui_,
                                      *g_.config,
                                      weapons_,
                                      g_.random,
                                      *canvas_,
                                      [] { return kOwnId; },
                                      [] { return 0; },
                                      [] { return true; },
                                      [] { return true; },
                                      [] {},
                                      [] {},
                                      {},
                                      {}};
    services.npcs = frameNpcs_.get();
    return services;
  }

  // The parts of the frame the client's assembly adds to the view.
  void MakeGameFrame() {
    graphics::GfxController& gfx = *g_.gfx;
    gfx.Interface()->SetMinimap(graphics::InterfaceGraphics::kMinimapOverlay);
    minimap_ = std::make_unique<ui::MinimapGraphics>(ui::MinimapServices{
        *canvas_, *map_, *players_, &npcs_, &npcTable_, [] { return kOwnId; }, [] { return false; },
        [] {
          return ui::MinimapSettings{true, false, 0, true};
        }});
    overhead_ = std::make_unique<ui::OverheadPass>(
        ui::OverheadPassServices{*players_, gfx, ui_, *canvas_,
                                 [m = map_.get()] {
                                   return platform::Point{m->ViewPixelX(), m->ViewPixelY()};
                                 },
                                 [] { return kOwnId; }, [] { return 0; }, &npcs_, nullptr});
    bars_.ShowAll();
    barGraphics_ = std::make_unique<ui::GameBarGraphics>(*canvas_, bars_, status_, 0xFFFFFF);
    popups_.ShowMessage(1, 0, "Harbour", "The tide comes in at noon.");
    popups_.OpenQuestion(2, 0, "Ferry", "Take the ferry to the island?");
    popupGraphics_ = std::make_unique<windows::PopupGraphics>(
        popups_, g_.screen, *g_.fonts, gfx,
        windows::PopupGraphicsServices{
            nullptr, nullptr, [](std::int32_t) { return "Yes"; }, {}, {}});
    windows_ = std::make_unique<ui::GameWindows>(*canvas_);
    for (const ui::GameWindows::Row row :
         {ui::GameWindows::kQuestion, ui::GameWindows::kMessageBox}) {
      popupWindows_.push_back(
          std::make_unique<windows::PopupWindow>(row, popups_, *popupGraphics_));
      windows_->Attach(row, popupWindows_.back().get());
    }
    panel_ = std::make_unique<ui::BottomPanelRenderer>(
        ui::BottomPanelServices{.gfx = gfx,
                                .ui = ui_,
                                .canvas = *canvas_,
                                .config = *g_.config,
                                .clock = clock_,
                                .players = *players_,
                                .textColour = 0xFFFFFF,
                                .subState = [] { return ui::BottomPanelRenderer::kChatTab; },
                                .raisePresent = [] {},
                                .counterStartTime = [] { return 0; },
                                .ownId = [] { return kOwnId; }});

    ui::GameRendererServices services = Services();
    ui::GameFrameParts& parts = services.parts;
    parts.minimap = [this] { minimap_->Draw(g_.gfx->Interface()); };
    parts.overheadPass = [this] { overhead_->DrawOverheadPass(); };
    parts.invalidateGameBars = [this] { bars_.Invalidate(); };
    parts.gameBarLevels = [this] { return bars_.Levels(); };
    parts.gameBars = [this] { barGraphics_->Draw(g_.gfx->Interface()); };
    parts.windows = [this] { windows_->Draw(); };
    parts.bottomPanel = [this] { panel_->Render(); };
    parts.leaveButton = [this] { panel_->DrawLeaveButton(); };
    gameFrame_ = std::make_unique<ui::GameRenderer>(std::move(services));
  }

  // Every picture the frame asks for, loaded.
  void LoadEverything() {
    graphics::GfxController& gfx = *g_.gfx;
    for (int round = 0; round < 40; ++round) {
      DrawGameFrame();
      for (int n = 0; n < 20; ++n) {
        gfx.Tiles().LoadNext();
        gfx.Walls().LoadNext();
        gfx.Objects().LoadNext();
        gfx.Masks().LoadNext();
        gfx.Tops().LoadNext();
        gfx.Blends().LoadNext();
        gfx.Effects().LoadNext();
        gfx.Npcs().LoadNext();
        gfx.Items().LoadNext();
        gfx.Icons().LoadPending();
      }
    }
  }

  bench::SampleGraphics& g_;
  std::unique_ptr<world::Players> players_;
  bench::SilentMusic music_;
  world::NpcValues npcTable_{"unused", false};
  world::ItemValues items_{"unused", false};
  std::unique_ptr<world::MapController> map_;
  graphics::MagicMapper magic_;
  graphics::SoundMapper sounds_{{}, {}};
  graphics::WeaponMapper weapons_;
  graphics::Effects effects_{{magic_, sounds_, {}, {}}};
  world::Npcs npcs_{
      world::NpcsServices{{},
                          {},
                          nullptr,
                          &magic_,
                          [this] {
                            return platform::Point{map_->ViewPixelX(), map_->ViewPixelY()};
                          },
                          [this] {
                            return platform::Point{map_->ViewTileX(), map_->ViewTileY()};
                          },
                          [this] {
                            return platform::Point{map_->Width(), map_->Height()};
                          }}};
  ui::InterfaceController ui_{{{}, &g_.random, {}}};
  platform::SystemClock clock_;
  ui::GameBars bars_;
  ui::StatusController status_;
  ui::GamePopups popups_;
  std::unique_ptr<ui::GameFrameCanvas> canvas_;
  std::unique_ptr<ui::WorldFrameNpcs> frameNpcs_;
  std::unique_ptr<ui::GameRenderer> mapView_;
  std::unique_ptr<ui::MinimapGraphics> minimap_;
  std::unique_ptr<ui::OverheadPass> overhead_;
  std::unique_ptr<ui::GameBarGraphics> barGraphics_;
  std::unique_ptr<windows::PopupGraphics> popupGraphics_;
  std::vector<std::unique_ptr<windows::PopupWindow>> popupWindows_;
  std::unique_ptr<ui::GameWindows> windows_;
  std::unique_ptr<ui::BottomPanelRenderer> panel_;
  std::unique_ptr<ui::GameRenderer> gameFrame_;
};

// The scene of a map and crowd. Only the last one asked for is kept: each
// benchmark draws in a process holding its own scene's pictures alone, not
// those of every scene before it.
Scene& SceneOf(int rows, Crowd crowd) {
  static std::tuple<int, int, int, int> key;
  static std::unique_ptr<Scene> scene;
  const std::tuple<int, int, int, int> wanted{rows, crowd.characters, crowd.npcs, crowd.effects};
  if (!scene || key != wanted) {
    scene.reset();
    scene = std::make_unique<Scene>(rows, crowd);
    key = wanted;
  }
  scene->Show();
  return *scene;
}

// The client's window on SDL's dummy driver, at a scale.
class DummyWindow {
 public:
  explicit DummyWindow(int scale) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    window_ = std::make_unique<platform::Window>("bench", platform::Size{640 * scale, 480 * scale});
    window_->Show();
  }
  bool Present(const platform::Surface& picture) {
    return window_->Present(picture, {0, 0, 640, 480});
  }

 private:
  std::unique_ptr<platform::Window> window_;
};

// The crowd of a benchmark's arguments 1 to 3.
Crowd CrowdOf(const benchmark::State& state) {
  return {static_cast<int>(state.range(1)), static_cast<int>(state.range(2)),
          static_cast<int>(state.range(3))};
}

// The median map view of each scene, in milliseconds, drawn in turn: each
// turn draws a scene untimed until its pictures are back in the caches as
// any frame after the one before finds them, then times a few.
std::vector<double> MedianViews(benchmark::State& state, const std::vector<Scene*>& scenes) {
  constexpr int kUntimedPerTurn = 2;
  constexpr int kTimedPerTurn = 6;
  std::vector<std::vector<double>> times(scenes.size());
  for (const Scene* scene : scenes)
    if (!scene->Loaded()) state.SkipWithError("the NPC pictures did not load");
  for (auto _ : state) {
    for (std::size_t i = 0; i < scenes.size(); ++i) {
      scenes[i]->Show();
      for (int n = 0; n < kUntimedPerTurn; ++n) scenes[i]->DrawMapView();
      for (int n = 0; n < kTimedPerTurn; ++n) {
        const auto start = std::chrono::steady_clock::now();
        scenes[i]->DrawMapView();
        benchmark::DoNotOptimize(scenes[i]->Screen().Pixels());
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        times[i].push_back(took.count());
      }
    }
  }
  std::vector<double> medians;
  for (std::vector<double>& frames : times) {
    if (frames.empty()) return std::vector<double>(scenes.size(), 0.0);
    const auto middle = frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2);
    std::nth_element(frames.begin(), middle, frames.end());
    medians.push_back(*middle);
  }
  return medians;
}

// The same view and crowd on maps of 60 and 250 rows; "difference" is the
// larger map's frame over the smaller's, in percent.
void BM_MapViewSize(benchmark::State& state) {
  constexpr Crowd kCrowd{50, 30, 20};
  Scene small(60, kCrowd);
  Scene large(250, kCrowd);
  const std::vector<double> ms = MedianViews(state, {&small, &large});
  state.counters["rows60_ms"] = ms[0];
  state.counters["rows250_ms"] = ms[1];
  state.counters["difference_pct"] = ms[0] > 0 ? 100.0 * (ms[1] / ms[0] - 1.0) : 0.0;
}
BENCHMARK(BM_MapViewSize)->Unit(benchmark::kMillisecond)->Iterations(60);

// The view with 50, 200 and 500 characters (30 NPCs, 20 effects); the cost
// of each character added from 50 to 200 and from 200 to 500, in
// microseconds, and "growth", the second over the first: about 1 when the
// cost is linear, above it when each character costs more in a larger crowd.
void BM_MapViewCrowd(benchmark::State& state) {
  constexpr int kCharacters[] = {50, 200, 500};
  std::vector<std::unique_ptr<Scene>> scenes;
  std::vector<Scene*> drawn;
  for (const int characters : kCharacters) {
    scenes.push_back(std::make_unique<Scene>(60, Crowd{characters, 30, 20}));
    drawn.push_back(scenes.back().get());
  }
  const std::vector<double> ms = MedianViews(state, drawn);
  const auto perCharacter = [&](std::size_t from, std::size_t to) {
    return 1000.0 * (ms[to] - ms[from]) / (kCharacters[to] - kCharacters[from]);
  };
  for (std::size_t i = 0; i < ms.size(); ++i)
    state.counters["c" + std::to_string(kCharacters[i]) + "_ms"] = ms[i];
  state.counters["us_each_50_200"] = perCharacter(0, 1);
  state.counters["us_each_200_500"] = perCharacter(1, 2);
  state.counters["growth"] = perCharacter(0, 1) > 0 ? perCharacter(1, 2) / perCharacter(0, 1) : 0;
}
BENCHMARK(BM_MapViewCrowd)->Unit(benchmark::kMillisecond)->Iterations(60);

// Arguments: SCALE, characters, NPCs, effects.
void BM_GameFrame(benchmark::State& state) {
  DummyWindow window(static_cast<int>(state.range(0)));
  Scene& scene = SceneOf(60, CrowdOf(state));
  if (!scene.Loaded()) state.SkipWithError("the NPC pictures did not load");
  for (auto _ : state) {
    scene.DrawGameFrame();
    if (!window.Present(scene.Screen())) state.SkipWithError("the window did not present");
  }
}
BENCHMARK(BM_GameFrame)
    ->ArgNames({"scale", "characters", "npcs", "effects"})
    ->Args({1, 50, 30, 20})
    ->Args({2, 50, 30, 20})
    ->Args({1, 500, 300, 200})
    ->Args({2, 500, 300, 200})
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(0.2);

// A changed picture presented at SCALE 1 to 4 on the dummy driver. The
// picture is written whole first, as a drawn frame is: the pages of one never
// written are all the system's one zero page, which the caches hold at once.
void BM_Present(benchmark::State& state) {
  DummyWindow window(static_cast<int>(state.range(0)));
  platform::Surface picture(640, 480);
  platform::Pixel* pixels = picture.Pixels();
  for (std::uint32_t i = 0; i < 640u * 480u; ++i) pixels[i] = (i * 2654435761u) & 0xFFFFFFu;
  for (auto _ : state) {
    picture.SetPixel(0, 0, picture.GetPixel(0, 0) + 1);
    if (!window.Present(picture)) state.SkipWithError("the window did not present");
  }
}
BENCHMARK(BM_Present)
    ->ArgName("scale")
    ->DenseRange(1, 4)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(0.2);

}  // namespace
