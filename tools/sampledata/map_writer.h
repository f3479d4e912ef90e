#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sampledata/sample_folder.h"

namespace sampledata {

// A map to store as a map file, in plain terms: header values, special
// cells, and each layer's graphics by the client's layer numbers (the file
// keeps the layers in its own order). Row sections are formed by y, rows in
// the order their first entry appears here, entries in the order given.
struct MapSketch {
  struct Keyed {
    int x;
    int y;
    int key;
  };
  struct Spec {
    int x;
    int y;
    int d;
  };
  struct Warp {
    int x;
    int y;
    int targetMap;
    int targetX;
    int targetY;
    int level = 0;
    int door = 0;  // 0 none, 1 without key, k > 1 needs key k
  };
  struct Graphic {
    int x;
    int y;
    int graphic;
  };
  struct Sign {
    int x;
    int y;
    std::string title;
    std::string message;
    // The title's length as written, when not the title's own: a damaged
    // file's count may pass the end of the text.
    std::optional<int> titleLength = std::nullopt;
  };

  std::string name;
  int revision1 = 1;
  int revision2 = 1;
  int type = 0;
  int effect = 0;
  int music = 0;
  int musicControl = 0;
  int ambientSound = 0;
  int width = 0;  // the largest x
  int height = 0;
  int fillTile = 0;
  int minimapFlag = 1;
  int itemFlag = 1;
  std::vector<int> spawnNpcIds;
  std::vector<Keyed> doors;
  std::vector<Keyed> chests;
  std::vector<Spec> specs;
  std::vector<Warp> warps;
  std::array<std::vector<Graphic>, 9> layers;
  // The sign section is written only when there are signs.
  std::vector<Sign> signs;
};

// The graphics of the sample maps, in every graphics file they are drawn
// from (ground tiles, walls, objects, masks, tops, shadows); an opening door's
// wall turns into the next number.
enum SampleGraphic : int {
  kGround = 1,
  kPaving = 2,
  kWallAlongX = 3,
  kWallAlongY = 4,
  kDoorGraphic = 5,
  kChestGraphic = 6,
  kChairGraphic = 7,
  kWarpGraphic = 8,
  kSignGraphic = 9,
  kCaveFloor = 10,
  kRoof = 11,
  kShadow = 12,
  kLockerGraphic = 13,
  kBoardGraphic = 14,
  kJukeboxGraphic = 15,
  kGlint = 16,
  kWater = 17,  // a tile strip of four frames, 251 pixels wide
  kPier = 18,   // a tile 250 pixels wide: animated, yet drawn whole
  kFlag = 19,   // a wall strip of four frames, 121 pixels wide
};

// The bytes of the map file; throws std::invalid_argument for a count that
// a 1-byte field cannot hold.
std::string EncodeMapFile(const MapSketch& map);

// The sample maps by map number: two rooms joined by warps, with walls,
// doors, a chest, seats, signs and graphics on several layers.
std::vector<std::pair<int, MapSketch>> SampleMaps();

// Writes them into maps/.
void WriteMaps(const SampleFolder& folder);

}  // namespace sampledata
