#pragma once

// The dispatcher on a 20 by 20 map with a jump cell (listed 28) at 5,5 and a
// step-effect cell (listed 29) at 7,7, with the game screen's recorder;
// characters are added by id and cell; a test may give its own cells. The character list's own id is 0,
// which is not listed, so attenuations count from cell 0,0.

#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

#include "dispatch/dispatch_fixture.h"
#include "dispatch/game_fakes.h"
#include "sampledata/map_writer.h"
#include "support/temp_folder.h"
#include "world/map_file.h"
#include "world/map_harness.h"

namespace dispatch::test {

struct MapFixture : DispatchFixture {
  explicit MapFixture(std::vector<sampledata::MapSketch::Spec> specs = {{5, 5, 29}, {7, 7, 30}}) {
    recorder.Connect(services);
    sampledata::MapSketch sketch;
    sketch.name = "moves";
    sketch.width = 20;
    sketch.height = 20;
    sketch.specs = std::move(specs);
    folder.Write(std::filesystem::path("maps") / world::MapFile::PathOf("", 1).filename(),
                 sampledata::EncodeMapFile(sketch));
    harness.map.LoadMap(1);
    services.map = &harness.map;
  }
  void Add(std::int32_t id, std::int32_t x, std::int32_t y) {
    world::CharacterEntry entry;
    entry.id = id;
    entry.x = x;
    entry.y = y;
    players.Add(entry);
  }

  RecordingGame recorder{log};
  test_support::TempFolder folder;
  world::MapHarness harness{folder.Path() / "maps"};
};

}  // namespace dispatch::test
