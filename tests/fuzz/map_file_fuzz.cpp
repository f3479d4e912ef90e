// The map-file reader over arbitrary bytes after the magic, first on its own,
// then as the map model loads the same bytes from maps/00001.qmf.
#include <cstddef>
#include <cstdint>
#include <string>

#include "support/temp_folder.h"
#include "world/map_controller.h"
#include "world/map_file.h"
#include "world/map_harness.h"

namespace {

// One model for the whole run, as the client keeps one; its files go away
// when the fuzzer exits.
struct Harness {
  test_support::TempFolder folder;
  world::MapHarness model{folder.Path() / "maps"};
};

Harness& TheHarness() {
  static Harness harness;
  return harness;
}

template <typename Entry>
void CheckInGrid(const std::vector<Entry>& list) {
  for (const Entry& e : list)
    if (!world::MapGrid<std::uint8_t>::Contains(e.x, e.y)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes =
      std::string(world::MapFile::kMagic) + std::string(reinterpret_cast<const char*>(data), size);
  const auto parsed = world::MapFile::Read(bytes);
  if (parsed && parsed->header.name.size() > world::MapFile::kNameLength) __builtin_trap();
  world::MapFile::ReadRevisions(bytes);

  Harness& h = TheHarness();
  h.folder.Write("maps/00001.qmf", bytes);
  h.model.map.LoadMap(1);
  h.model.map.ReadHeaderId(1);
  world::MapController& map = h.model.map;
  if (map.Width() < 0 || map.Width() > world::kMapLargestCoordinate) __builtin_trap();
  if (map.Height() < 0 || map.Height() > world::kMapLargestCoordinate) __builtin_trap();
  CheckInGrid(map.Specs());
  CheckInGrid(map.Chests());
  CheckInGrid(map.Doors());
  CheckInGrid(map.Warps());
  CheckInGrid(map.Signs());
  // The queries at the corners of the map and just past them.
  for (std::int32_t x : {-1, 0, map.Width(), map.Width() + 1, 252})
    for (std::int32_t y : {-1, 0, map.Height(), map.Height() + 1, 252}) {
      map.IsBlocked(x, y);
      map.IsWallCell(x, y);
      map.ListedSpecAt(x, y);
      map.ChairSpecAt(x, y);
    }
  map.AmbientAttenuation();
  map.Spec7At(320, 200);
  map.SignTextAt(320, 200);
  return 0;
}
