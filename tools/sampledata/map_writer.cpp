#include "sampledata/map_writer.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "protocol/number_code.h"
#include "protocol/packet_scrambler.h"
#include "world/map_file.h"

namespace sampledata {
namespace {

// Layers in the order the file stores them, by the client's layer numbers.
constexpr int kFileLayerOrder[9] = {0, 4, 5, 2, 3, 1, 6, 7, 8};
constexpr std::size_t kNameSize = 24;
constexpr int kLargestCount = 252;

void Number(std::string& out, int value, int width) {
  protocol::NumberCode::AppendNumber(out, static_cast<std::uint32_t>(value), width);
}

void Count(std::string& out, std::size_t count) {
  if (count > kLargestCount) throw std::invalid_argument("map section too long for its count");
  Number(out, static_cast<int>(count), 1);
}

// The client unscrambles a stored text by moving every byte but 128 by 128;
// the same step scrambles a plain text that holds no byte 0.
std::string Scrambled(std::string_view plain) {
  return protocol::PacketScrambler::FlipHighBits(plain);
}

// A row section: entries grouped by y, each entry's bytes beginning with its x.
class Rows {
 public:
  void Add(int x, int y, const std::string& rest) {
    auto row = std::find_if(rows_.begin(), rows_.end(), [y](const Row& r) { return r.y == y; });
    if (row == rows_.end()) row = rows_.insert(rows_.end(), Row{y, {}});
    std::string entry;
    Number(entry, x, 1);
    row->entries.push_back(entry + rest);
  }
  void AppendTo(std::string& out) const {
    Count(out, rows_.size());
    for (const Row& row : rows_) {
      Number(out, row.y, 1);
      Count(out, row.entries.size());
      for (const std::string& entry : row.entries) out += entry;
    }
  }

 private:
  struct Row {
    int y;
    std::vector<std::string> entries;
  };
  std::vector<Row> rows_;
};

void AppendHeader(std::string& out, const MapSketch& map) {
  out += "QMF";
  Number(out, map.revision1, 2);
  Number(out, map.revision2, 2);
  // Names shorter than the field end with byte 255.
  std::string name = map.name.substr(0, kNameSize);
  name.resize(kNameSize, static_cast<char>(255));
  out += Scrambled(name);
  Number(out, map.type, 1);
  Number(out, map.effect, 1);
  Number(out, map.music, 1);
  Number(out, map.musicControl, 1);
  Number(out, map.ambientSound, 2);
  Number(out, map.width, 1);
  Number(out, map.height, 1);
  Number(out, map.fillTile, 2);
  Number(out, map.minimapFlag, 1);
  Number(out, map.itemFlag, 1);
  Number(out, 0, 3);
}

}  // namespace

std::string EncodeMapFile(const MapSketch& map) {
  std::string out;
  AppendHeader(out, map);

  Count(out, map.spawnNpcIds.size());
  for (int npc : map.spawnNpcIds) {
    Number(out, 0, 2);
    Number(out, npc, 2);
    Number(out, 0, 4);
  }
  Count(out, map.doors.size());
  for (const auto& door : map.doors) {
    Number(out, door.x, 1);
    Number(out, door.y, 1);
    Number(out, door.key, 2);
  }
  Count(out, map.chests.size());
  for (const auto& chest : map.chests) {
    Number(out, chest.x, 1);
    Number(out, chest.y, 1);
    Number(out, chest.key, 2);
    Number(out, 0, 8);
  }

  Rows specs;
  for (const auto& spec : map.specs) {
    std::string rest;
    Number(rest, spec.d, 1);
    specs.Add(spec.x, spec.y, rest);
  }
  specs.AppendTo(out);

  Rows warps;
  for (const auto& warp : map.warps) {
    std::string rest;
    Number(rest, warp.targetMap, 2);
    Number(rest, warp.targetX, 1);
    Number(rest, warp.targetY, 1);
    Number(rest, warp.level, 1);
    Number(rest, warp.door, 2);
    warps.Add(warp.x, warp.y, rest);
  }
  warps.AppendTo(out);

  for (int layer : kFileLayerOrder) {
    Rows graphics;
    for (const auto& g : map.layers[layer]) {
      std::string rest;
      Number(rest, g.graphic, 2);
      graphics.Add(g.x, g.y, rest);
    }
    graphics.AppendTo(out);
  }

  if (map.signs.empty()) return out;
  Count(out, map.signs.size());
  for (const auto& sign : map.signs) {
    // A sign's plain text: the title's length as a 1-byte number, the title,
    // the message.
    std::string plain;
    Number(plain, sign.titleLength.value_or(static_cast<int>(sign.title.size())), 1);
    plain += sign.title + sign.message;
    Number(out, sign.x, 1);
    Number(out, sign.y, 1);
    Number(out, static_cast<int>(plain.size()), 2);
    out += Scrambled(plain);
  }
  return out;
}

namespace {

// Kinds D as the file gives them.
enum SampleSpec : int {
  kWall = 0,
  kSeatFromLeft = 2,  // listed 1: used from x - 1
  kSeatAnySide = 7,   // listed 6
  kDoorSpec = 8,
  kChestSpec = 9,
  kLockerSpec = 16,
  kVoid = 18,
  kBoardSpec = 20,  // board 0
  kJukeboxSpec = 28,
  kJumpSpec = 29,        // listed 28
  kStepEffectSpec = 30,  // listed 29
  kTrapSpec = 32,        // listed 31
  kFlashSpec = 34,
};

// Walls along y = 0 and x = 0 of a map, leaving out the given cells.
void AddWalls(MapSketch& map, std::initializer_list<std::pair<int, int>> gaps) {
  const auto isGap = [&](int x, int y) {
    return std::find(gaps.begin(), gaps.end(), std::pair{x, y}) != gaps.end();
  };
  for (int x = 0; x <= map.width; ++x) {
    if (isGap(x, 0)) continue;
    map.specs.push_back({x, 0, kWall});
    map.layers[2].push_back({x, 0, kWallAlongX});
  }
  for (int y = 1; y <= map.height; ++y) {
    if (isGap(0, y)) continue;
    map.specs.push_back({0, y, kWall});
    map.layers[3].push_back({0, y, kWallAlongY});
  }
}

MapSketch Harbour() {
  MapSketch map;
  map.name = "Harbour square";
  map.width = 15;
  map.height = 15;
  map.fillTile = kGround;
  map.music = 1;
  map.musicControl = 0;
  map.spawnNpcIds = {1, 5};

  AddWalls(map, {{7, 0}, {0, 7}, {3, 0}});
  // A flag waving on the top wall.
  map.specs.push_back({3, 0, kWall});
  map.layers[2].push_back({3, 0, kFlag});
  // Gaps in the top and the left wall, each with a door just inside: an open
  // one and a locked one (key 1). Doors stand at coordinates of 1 or more,
  // where a press opens them.
  map.specs.push_back({7, 1, kDoorSpec});
  map.layers[2].push_back({7, 1, kDoorGraphic});
  map.doors.push_back({1, 7, 1});
  map.specs.push_back({1, 7, kDoorSpec});
  map.layers[3].push_back({1, 7, kDoorGraphic});

  map.chests.push_back({3, 3, 0});
  map.specs.push_back({3, 3, kChestSpec});
  map.layers[4].push_back({3, 3, kChestGraphic});

  map.specs.push_back({10, 4, kSeatFromLeft});
  map.specs.push_back({11, 4, kSeatAnySide});
  map.layers[4].push_back({10, 4, kChairGraphic});
  map.layers[4].push_back({11, 4, kChairGraphic});

  map.specs.push_back({2, 10, kLockerSpec});
  map.layers[4].push_back({2, 10, kLockerGraphic});
  map.specs.push_back({8, 10, kBoardSpec});
  map.layers[4].push_back({8, 10, kBoardGraphic});
  map.specs.push_back({9, 10, kJukeboxSpec});
  map.layers[4].push_back({9, 10, kJukeboxGraphic});
  map.specs.push_back({6, 12, kFlashSpec});
  // Near where characters enter (7, 7): a jump, a cell that shows an effect
  // when stepped on, and a trap.
  map.specs.push_back({7, 6, kJumpSpec});
  map.specs.push_back({5, 8, kStepEffectSpec});
  map.specs.push_back({3, 6, kTrapSpec});
  map.layers[8].push_back({6, 12, kGlint});

  // The far corner is void: the map's edge bends around it.
  for (auto [x, y] : {std::pair{15, 15}, {14, 15}, {15, 14}}) map.specs.push_back({x, y, kVoid});

  map.warps.push_back({12, 12, 2, 3, 3});
  map.layers[4].push_back({12, 12, kWarpGraphic});
  // A warp behind a door without a key.
  map.warps.push_back({15, 3, 2, 8, 5, 0, 1});
  // A warp for level 20 and above, in the open east of where characters enter.
  map.warps.push_back({13, 7, 2, 5, 5, 20});
  map.layers[4].push_back({13, 7, kWarpGraphic});
  map.layers[2].push_back({15, 3, kDoorGraphic});

  map.signs.push_back({5, 5, "Harbour", "Boats leave at dawn."});
  map.layers[4].push_back({5, 5, kSignGraphic});

  // A paved walk in the ground, a roof over the chest and its shadow.
  for (int x = 4; x <= 12; ++x) map.layers[0].push_back({x, 8, kPaving});
  map.layers[1].push_back({3, 3, kRoof});
  map.layers[7].push_back({4, 3, kShadow});
  // Rippling water along the bottom edge and a pier drawn whole over four cells.
  for (int x = 1; x <= 6; ++x) map.layers[0].push_back({x, 14, kWater});
  map.layers[0].push_back({8, 14, kPier});
  return map;
}

MapSketch TideCave() {
  MapSketch map;
  map.name = "Tide cave";
  map.revision1 = 2;
  map.type = 3;
  map.effect = 1;
  map.width = 9;
  map.height = 9;
  map.fillTile = kCaveFloor;
  map.music = 2;
  map.musicControl = 3;
  map.ambientSound = 1;
  map.minimapFlag = 0;
  map.itemFlag = 0;
  map.spawnNpcIds = {1, 4};

  AddWalls(map, {});
  map.warps.push_back({2, 2, 1, 11, 12, 5});
  map.layers[4].push_back({2, 2, kWarpGraphic});
  map.specs.push_back({6, 6, kSeatAnySide});
  map.layers[4].push_back({6, 6, kChairGraphic});
  // A sign without a title.
  map.signs.push_back({4, 4, "", "Mind the tide."});
  map.layers[4].push_back({4, 4, kSignGraphic});
  return map;
}

}  // namespace

std::vector<std::pair<int, MapSketch>> SampleMaps() {
  return {{1, Harbour()}, {2, TideCave()}};
}

void WriteMaps(const SampleFolder& folder) {
  // The client's own path rule, so the two always agree.
  for (const auto& [number, map] : SampleMaps())
    folder.Write(world::MapFile::PathOf("maps", number), EncodeMapFile(map));
}

}  // namespace sampledata
