// Composing a character's strips from the sample sheets and parts, and
// drawing characters from their strips on the map view.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/config.h"
#include "core/file_controller.h"
#include "graphics/character_drawing.h"
#include "graphics/ext_blts.h"
#include "graphics/fonts.h"
#include "graphics/gfx_controller.h"
#include "platform/random_source.h"
#include "sample_graphics.h"
#include "world/players.h"
#include "world/sprite_composer.h"

namespace {

using Graphics = bench::SampleGraphics;

// One set of sample graphics, built on the first call and shared by all three benchmarks, so
// loading the sheets happens once, in setup, outside any timed loop.
Graphics& Shared() {
  static Graphics graphics("character");
  return graphics;
}

// A character wearing a part of every kind the sample set draws.
world::Player Dressed(std::int32_t skin) {
  world::Player record(0, 0, "bench", 1, skin, 4, 2, true);
  record.equipment[world::kEquipmentBoots] = 2;
  record.equipment[world::kEquipmentArmour] = 3;
  record.equipment[world::kEquipmentHat] = 1;
  record.equipment[world::kEquipmentShield] = 2;
  record.equipment[world::kEquipmentWeapon] = 5;
  return record;
}

// The six two-strip poses fill all eleven slots of both strips.
void BM_ComposeElevenSlots(benchmark::State& state) {
  Graphics& g = Shared();
  world::SpriteComposer composer(*g.drawing);
  world::Player record = Dressed(9);
  record.CreateResources(g.drawing.get());
  for (auto _ : state) {
    // Every iteration reloads and reselects the gender files and clears the strips, so each pass
    // composes all six poses into empty strips, and the timing includes the file selection.
    composer.LoadGenderFiles(record.gender);
    composer.SelectGenderFiles(record.gender);
    record.resources->ClearStrips();
    for (const world::PoseFlag pose :
         {world::kPoseStanding, world::kPoseSitting, world::kPoseWalkFirstHalf,
          world::kPoseWalkSecondHalf, world::kPoseAttack, world::kPoseCasting})
      composer.ComposePose(record, pose);
    benchmark::ClobberMemory();
  }
}

// One render tick's pass: four characters with a pose each.
void BM_ComposeFourPosesPerPass(benchmark::State& state) {
  Graphics& g = Shared();
  world::Players players(
      world::PlayersServices{g.drawing.get(), nullptr, *g.config, [] {}, [] { return 0; }});
  // Four entries with ids 1 to 4, each at its own x and with its own skin, all wearing the same
  // part numbers in slots 4, 8, 10, 11 and 12.
  for (std::int32_t id = 1; id <= 4; ++id) {
    world::CharacterEntry entry;
    entry.id = id;
    entry.x = id;
    entry.gender = 1;
    entry.skin = id;
    entry.hairStyle = 4;
    entry.equipment[4] = 2;
    entry.equipment[8] = 3;
    entry.equipment[10] = 1;
    entry.equipment[11] = 2;
    entry.equipment[12] = 5;
    players.Add(entry);
  }
  for (auto _ : state) {
    // Resetting the four sprite states is left out of the timing, so only ComposeSprites is
    // measured.
    state.PauseTiming();
    for (std::int32_t id = 1; id <= 4; ++id) players.ResetSpriteState(id);
    state.ResumeTiming();
    players.ComposeSprites();
  }
}

// Fifty characters standing, walking and attacking across the view.
void BM_DrawPlayer50(benchmark::State& state) {
  Graphics& g = Shared();
  world::SpriteComposer composer(*g.drawing);
  std::vector<world::Player> records;
  // The fifty stand in a 10 × 5 block: x = 5 + i % 10 runs 5 to 14 and y = 3 + i / 10 runs 3 to 7;
  // for i = 23 that is cell 8, 5, facing 3, not walking. Those with i % 3 == 1 (1, 4, …, 49,
  // seventeen of them) are given a walk.
  for (int i = 0; i < 50; ++i) {
    world::Player record = Dressed(i % 12);
    record.x = 5 + i % 10;
    record.y = 3 + i / 10;
    record.facing = i % 4;
    if (i % 3 == 1) record.walk = {false, true, i % 4, i % 4};
    record.CreateResources(g.drawing.get());
    composer.LoadGenderFiles(record.gender);
    composer.SelectGenderFiles(record.gender);
    for (const world::PoseFlag pose :
         {world::kPoseStanding, world::kPoseWalkFirstHalf, world::kPoseWalkSecondHalf})
      composer.ComposePose(record, pose);
    records.push_back(std::move(record));
  }
  std::vector<graphics::CharacterView> views;
  // Views are taken once before the loop, so the timed loop holds only the DrawPlayer calls.
  for (const world::Player& record : records) views.push_back(world::Players::ViewOf(record));
  graphics::SpriteGlobalGraphics& sprites = g.gfx->Sprites();
  // A constant view pixel, so every iteration draws against the same view.
  sprites.SetViewPixel([] { return platform::Point{-100, -120}; });
  for (auto _ : state) {
    for (const graphics::CharacterView& view : views) sprites.DrawPlayer(view, false, 0);
    benchmark::ClobberMemory();
  }
  // Items are characters: fifty drawn per iteration.
  state.SetItemsProcessed(state.iterations() * 50);
}

BENCHMARK(BM_ComposeElevenSlots)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposeFourPosesPerPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawPlayer50)->Unit(benchmark::kMicrosecond);

}  // namespace
