// Loading the largest map the grids hold, 250 x 250 cells with a graphic in
// every cell of all nine layers, as the client does on each map change;
// against reading the file alone and against parsing it without the model.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "platform/file_lookup.h"
#include "sampledata/map_writer.h"
#include "support/temp_folder.h"
#include "world/map_controller.h"
#include "world/map_file.h"
#include "world/map_harness.h"

namespace {

sampledata::MapSketch FullMap(bool everyCellSpecified) {
  sampledata::MapSketch map;
  map.name = "Full map";
  map.width = world::kMapLargestCoordinate;
  map.height = world::kMapLargestCoordinate;
  map.fillTile = 1;
  for (int layer = 0; layer < 9; ++layer)
    for (int y = 0; y < world::kMapSide; ++y)
      for (int x = 0; x < world::kMapSide; ++x)
        map.layers[layer].push_back({x, y, 1 + (x * 7 + y * 3 + layer) % 400});
  if (everyCellSpecified)
    for (int y = 0; y < world::kMapSide; ++y)
      for (int x = 0; x < world::kMapSide; ++x) map.specs.push_back({x, y, 10 + (x + y) % 4});
  return map;
}

// A map model over a folder holding one map file.
struct Harness {
  explicit Harness(const sampledata::MapSketch& sketch) : bytes(sampledata::EncodeMapFile(sketch)) {
    folder.Write("maps/00001.qmf", bytes);
  }
  std::string bytes;
  test_support::TempFolder folder;
  world::MapHarness model{folder.Path() / "maps"};
};

void BM_LoadFullMap(benchmark::State& state) {
  Harness h(FullMap(state.range(0) != 0));
  for (auto _ : state) {
    h.model.map.LoadMap(1);
    benchmark::DoNotOptimize(h.model.map.Layer(8).At(249, 249));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * h.bytes.size()));
}
BENCHMARK(BM_LoadFullMap)
    ->ArgName("everyCellSpecified")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_ReadFullMapFile(benchmark::State& state) {
  Harness h(FullMap(false));
  for (auto _ : state) {
    const std::optional<std::string> bytes =
        platform::ReadWholeFile(h.folder.Path() / "maps/00001.qmf");
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * h.bytes.size()));
}
BENCHMARK(BM_ReadFullMapFile)->Unit(benchmark::kMillisecond);

void BM_ParseFullMap(benchmark::State& state) {
  const std::string bytes = sampledata::EncodeMapFile(FullMap(false));
  for (auto _ : state) {
    const std::optional<world::MapFileData> map = world::MapFile::Read(bytes);
    benchmark::DoNotOptimize(map);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseFullMap)->Unit(benchmark::kMillisecond);

}  // namespace
