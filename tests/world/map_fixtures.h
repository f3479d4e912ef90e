#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_lookup.h"
#include "sampledata/map_writer.h"
#include "support/temp_folder.h"
#include "table_fixtures.h"
#include "world/map_controller.h"
#include "world/map_file.h"
#include "world/map_harness.h"
#include "world/npc_values.h"
#include "world/players.h"

namespace world {

// A map of the given largest x and y, filled with tile 42 and nothing else.
inline sampledata::MapSketch Room(int width = 20, int height = 20) {
  sampledata::MapSketch map;
  map.name = "Room";
  map.width = width;
  map.height = height;
  map.fillTile = 42;
  return map;
}

// A map model over a temporary maps folder, with a character list holding
// the own character and an NPC table whose NPC 4 is a boss.
class MapFixture : public testing::Test {
 protected:
  static constexpr std::int32_t kOwnId = 77;
  static constexpr std::int32_t kBossNpc = 4;

  MapFixture() { harness.ownId = kOwnId; }

  static NpcValues MakeNpcs() {
    std::vector<NpcValue> npcs = fixtures::NamedRecords<NpcValue>(5);
    npcs[kBossNpc - 1].boss = 2;
    return fixtures::LoadedFrom<NpcValues>({fixtures::OnePiece(npcs, 5)});
  }

  std::filesystem::path MapsFolder() const { return folder.Path() / "maps"; }
  std::filesystem::path PathOf(std::int32_t number) const {
    return MapFile::PathOf(MapsFolder(), number);
  }
  void WriteMap(std::int32_t number, const std::string& bytes) const {
    folder.Write(std::filesystem::path("maps") / PathOf(number).filename(), bytes);
  }
  void Load(const sampledata::MapSketch& sketch, std::int32_t number = 1) {
    WriteMap(number, sampledata::EncodeMapFile(sketch));
    map.LoadMap(number);
  }
  std::string FileBytes(std::int32_t number) const {
    return platform::ReadWholeFile(PathOf(number)).value_or("<missing>");
  }

  void PlaceOwnCharacter(std::int32_t x, std::int32_t y) {
    players.Clear();
    CharacterEntry own;
    own.id = kOwnId;
    own.x = x;
    own.y = y;
    players.Add(own);
  }

  test_support::TempFolder folder;
  MapHarness harness{MapsFolder(), MakeNpcs()};
  MapController& map = harness.map;
  FakeMusic& music = harness.music;
  Players& players = harness.players;
};

}  // namespace world
