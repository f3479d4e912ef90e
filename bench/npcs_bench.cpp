// The NPCs' two hot paths. Npcs::Tick for 30 NPCs walking, attacking, idling,
// talking and hovered, against a budget of 50 microseconds a step. The
// heaviest NpcGraphics::LoadNext call, the walking frames of a graphic of
// 96 x 96 frames (eight transfers out of a real module, four mirrored
// frames), against a budget of 1 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/file_controller.h"
#include "graphics/gfx_transfers.h"
#include "graphics/gfx_vault.h"
#include "graphics/module_cache_loader.h"
#include "graphics/npc_graphics.h"
#include "modulekit/dib_writer.h"
#include "modulekit/resource_module_writer.h"
#include "platform/random_source.h"
#include "platform/resource_module.h"
#include "world/npcs.h"

namespace {

// A 60 x 30 balloon whose Draw does nothing, so a shown balloon adds only its bookkeeping to the
// tick.
class QuietBalloon final : public graphics::Balloon {
 public:
  std::int32_t Width() const override { return 60; }
  std::int32_t Height() const override { return 30; }
  void Draw(std::int32_t, std::int32_t) override {}
};

// Every service is a stub returning a constant, so only Npcs' own work is timed. Walks, attacks
// and balloons are started on iterations where step % 4 == 0, while Tick runs on every iteration.
void NpcsTick(benchmark::State& state) {
  world::NpcsServices s;
  s.showBalloons = [] { return true; };
  s.npcColour = [] { return 0; };
  s.viewTile = [] { return platform::Point{10, 10}; };
  s.viewPixel = [] { return platform::Point{-320, -320}; };
  s.spriteSize = [](std::int32_t) { return platform::Size{48, 80}; };
  s.setNameLabel = [](const std::string&, std::int32_t, std::int32_t) {};
  s.playEffectFull = [](std::int32_t) {};
  s.raiseViewportRedraw = [] {};
  s.makeBalloon = [](const std::string&, const std::string&, std::int32_t) {
    return std::make_unique<QuietBalloon>();
  };
  world::Npcs npcs(std::move(s));
  // NPC i is placed at 4 + i % 10 and 4 + i / 3, so i = 25 lands at 9 and 12.
  for (int i = 0; i < 30; ++i)
    npcs.AddOrUpdate(i, 1, 1 + i % 13, "npc", 4 + i % 10, 4 + i / 3, i % 4);
  npcs.SetHover(320, 200);
  int step = 0;
  for (auto _ : state) {
    if (step % 4 == 0) {
      for (int i = 0; i < 30; i += 2)
        npcs.StartWalk(i, 4 + (i + step / 4) % 10, 4 + i / 3, (i + step) % 4);
      // Ids 1, 5, ..., 29 attack (eight NPCs), and ids 3, 9, 15, 21 and 27 get a balloon.
      for (int i = 1; i < 30; i += 4) npcs.StartAttack(i, i % 4);
      for (int i = 3; i < 30; i += 6) npcs.ShowBalloon(i, "Fresh fish, fresh fish!");
    }
    npcs.Tick();
    ++step;
  }
}
BENCHMARK(NpcsTick)->Unit(benchmark::kMicrosecond);

constexpr int kGraphic = 5;
constexpr int kFrame = 96;

// The module store's loader with one module held in memory for file 21.
class MemoryLoader final : public graphics::CacheLoader {
 public:
  // Builds one module in memory with 18 bitmap ids starting at FirstBitmap(kGraphic). Each is the
  // same 96 x 96 picture with a filled inner square, encoded as a 24-bit DIB.
  MemoryLoader() {
    modulekit::ResourceModuleWriter writer;
    platform::Surface picture(kFrame, kFrame);
    picture.Fill({8, 8, kFrame - 8, kFrame - 8}, 0x80A040);
    const std::int64_t b = graphics::NpcGraphics::FirstBitmap(kGraphic);
    for (std::int64_t n = b; n < b + 18; ++n)
      writer.AddBitmap(static_cast<std::uint32_t>(n), modulekit::EncodeDib(picture, {24}));
    module_ = platform::ResourceModule::FromBytes(writer.Build());
  }
  // The same module is returned whatever file number is asked for.
  graphics::ModuleHandle GetModule(int) override { return module_; }
  // The one module stays in memory for the whole benchmark.
  void Unload(int) override {}
  platform::Size Load(const platform::ResourceModule* module, std::int64_t bitmap,
                      platform::Surface& surface) override {
    return inner_.Load(module, bitmap, surface);
  }
  platform::Size Measure(const platform::ResourceModule* module, std::int64_t bitmap) override {
    return inner_.Measure(module, bitmap);
  }
  DrawResult DrawKeyed(const platform::ResourceModule* module, std::int64_t bitmap,
                       platform::Surface& surface, platform::Point at) override {
    return inner_.DrawKeyed(module, bitmap, surface, at);
  }

 private:
  // Members are initialised in declaration order, and vault_ and inner_ take references to the
  // members above them. Moving a line up would hand them unconstructed objects.
  core::Config config_{core::Config::Mode::Client, "/nonexistent/quarvel-bench"};
  platform::SeededRandom random_{1};
  core::FileController files_{random_};
  graphics::GfxVault vault_{config_, files_};
  graphics::GfxTransfers transfers_{config_};
  graphics::ModuleCacheLoader inner_{vault_, transfers_};
  graphics::ModuleHandle module_;
};

// Making the cache, the request and the first LoadNext happen with the timer paused, so only the
// second LoadNext is measured.
void NpcWalkingFramesLoad(benchmark::State& state) {
  MemoryLoader loader;
  for (auto _ : state) {
    state.PauseTiming();
    auto cache = std::make_unique<graphics::NpcGraphics>(loader, std::function<bool()>{});
    cache->Request(kGraphic);
    cache->LoadNext();
    state.ResumeTiming();
    cache->LoadNext();
    state.PauseTiming();
    // The timed call must leave the entry at stage 3; any other stage ends the run with an error.
    if (cache->FindEntry(kGraphic)->stage != 3) state.SkipWithError("not the walking frames");
    cache.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(NpcWalkingFramesLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
