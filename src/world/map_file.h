#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace world {

// One map file as read: texts plain, numbers as decoded, entries in file
// order, layers by the model's layer numbers. Coordinates are as the file
// gives them (the map model drops those its grids do not hold).
struct MapFileData {
  struct Header {
    std::string name;  // plain, at most 23 characters
    std::int32_t revision1 = 0;
    std::int32_t revision2 = 0;
    std::int32_t type = 0;
    std::int32_t effect = 0;
    std::int32_t music = 0;
    std::int32_t musicControl = 0;
    std::int32_t ambientSound = 0;
    std::int32_t width = 0;   // the largest x
    std::int32_t height = 0;  // the largest y
    std::int32_t fillTile = 0;
    std::int32_t minimapFlag = 0;
    std::int32_t itemFlag = 0;
  };
  // A door or a chest and the key it needs.
  struct Keyed {
    std::int32_t x;
    std::int32_t y;
    std::int32_t key;
  };
  struct Spec {
    std::int32_t x;
    std::int32_t y;
    std::int32_t d;
  };
  struct Warp {
    std::int32_t x;
    std::int32_t y;
    std::int32_t targetMap;
    std::int32_t targetX;
    std::int32_t targetY;
    std::int32_t level;
    std::int32_t door;  // 0 none, 1 without key, k > 1 needs key k
  };
  struct Graphic {
    std::int16_t x;
    std::int16_t y;
    std::int32_t graphic;
  };
  struct Sign {
    std::int32_t x;
    std::int32_t y;
    std::string text;  // plain
  };

  Header header;
  std::vector<std::int32_t> spawnNpcIds;
  std::vector<Keyed> doors;
  std::vector<Keyed> chests;
  std::vector<Spec> specs;
  std::vector<Warp> warps;
  std::array<std::vector<Graphic>, 9> layers;
  std::vector<Sign> signs;
};

// The map file format: where a map's file lies and how its bytes read.
class MapFile {
 public:
  static constexpr std::string_view kMagic = "QMF";
  static constexpr std::size_t kHeaderSize = 46;
  static constexpr std::size_t kNameSize = 24;
  static constexpr std::size_t kNameLength = 23;
  // The model's layer numbers in the order the file stores the layers.
  static constexpr std::array<int, 9> kFileLayerOrder = {0, 4, 5, 2, 3, 1, 6, 7, 8};

  // "<folder>/00007.qmf": the number padded to five digits, never cut.
  static std::filesystem::path PathOf(const std::filesystem::path& mapsFolder,
                                      std::int32_t mapNumber);

  static bool HasMagic(std::string_view bytes) { return bytes.starts_with(kMagic); }

  // The whole map, or nothing when the bytes are not a whole map file: no
  // magic, or cut anywhere before the end of the last layer or inside the
  // signs. A cut file yields nothing at all rather than records made of the
  // zeros past its end.
  static std::optional<MapFileData> Read(std::string_view bytes);

  struct Revisions {
    std::uint16_t first = 0;
    std::uint16_t second = 0;
  };
  // The two revision numbers of a file's header; both 0 when the bytes do
  // not begin with the magic, nothing when they are too short to tell.
  static std::optional<Revisions> ReadRevisions(std::string_view bytes);
};

}  // namespace world
