// The click walk's search on an open 30 x 30 field for a cell 13 steps away:
// twelve whole generations, some 32,000 nodes (a cell is queued once per
// shortest route to it), and no path at the end. It must stay within 1 ms.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "sampledata/map_writer.h"
#include "support/temp_folder.h"
#include "world/map_file.h"
#include "world/map_harness.h"
#include "world/path_finder.h"

namespace {

void BM_FindPathThirteenStepsAway(benchmark::State& state) {
  test_support::TempFolder folder;
  sampledata::MapSketch field;
  field.name = "open field";
  field.width = 30;
  field.height = 30;
  folder.Write(std::filesystem::path("maps") / world::MapFile::PathOf("", 1).filename(),
               sampledata::EncodeMapFile(field));
  world::MapHarness harness(folder.Path() / "maps");
  harness.map.LoadMap(1);
  world::CharacterEntry own;
  own.id = harness.ownId;
  own.x = 15;
  own.y = 15;
  harness.players.Add(own);
  world::PathFinder& paths = harness.map.GetPathFinder();
  paths.Connect({[&harness] { return harness.ownId; }, nullptr, nullptr, nullptr, nullptr});
  for (auto _ : state) benchmark::DoNotOptimize(paths.FindPath(28, 15));
  if (paths.HasPath()) state.SkipWithError("a path 13 steps long was found");
}
BENCHMARK(BM_FindPathThirteenStepsAway);

}  // namespace
