#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "world/map_file.h"
#include "world/map_grid.h"
#include "world/npc_values.h"
#include "world/players.h"
#include "world/world_services.h"

namespace world {

// A special cell of the special-cell list (value: the listed value) or of
// the chest list (value: the key the chest needs, 0 none).
struct MapObject {
  std::uint16_t x = 0;
  std::uint16_t y = 0;
  std::uint16_t value = 0;
};

struct MapDoor {
  std::uint16_t x = 0;
  std::uint16_t y = 0;
  std::uint16_t key = 0;  // 0: no key needed
  std::int16_t open = 0;
  std::int32_t savedGraphic = 0;   // the wall graphic the cell had before the door opened
  std::int32_t openCountdown = 0;  // in 120 ms map ticks
};

struct MapWarp {
  std::uint16_t x = 0;
  std::uint16_t y = 0;
  std::int32_t targetMap = 0;
  std::int32_t level = 0;  // the level a character needs to use it
  std::int16_t targetX = 0;
  std::int16_t targetY = 0;
};

struct MapSign {
  std::uint16_t x = 0;
  std::uint16_t y = 0;
  std::string text;  // plain: a 1-byte title length, the title, the message
};

// A light for the lighting of the game view. Nothing adds one: the list
// stays empty.
struct MapGlow {
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  std::uint8_t type = 0;
  std::uint8_t strength = 0;
  std::uint8_t size = 0;
};

// What the map calls outside itself.
struct MapServices {
  MapMusicService& music;
  // The own character's cell, for the seats, comes from the character list.
  const Players& players;
  // The own character's id, given by the server when the connection starts.
  std::function<std::int32_t()> getOwnId;
  // The NPC table tells which spawns are bosses.
  const NpcValues& npcs;
  // The folder of the map files ("./maps").
  std::filesystem::path mapsFolder;
};

// The current map: its grids, the lists of its special cells, the header
// values of its file and the queries on them.
class MapController {
 public:
  static constexpr int kLayerCount = 9;
  // The edge grids, by the side of the cell they tell about.
  enum Edge : int { kEdgeXMinus, kEdgeYMinus, kEdgeXPlus, kEdgeYPlus, kEdgeCount };
  // What the warp-kind grid holds.
  enum WarpKind : std::uint8_t { kNoWarp, kWarp, kWarpWithLevel, kSign };

  explicit MapController(const MapServices& services);
  MapController(const MapController&) = delete;
  MapController& operator=(const MapController&) = delete;

  // The map file. A cut or foreign file loads nothing: the model keeps the
  // previous map apart from the map number.
  void LoadMap(std::int32_t mapNumber);
  void ReadHeaderId(std::int32_t mapNumber);
  // Writes the transfer bytes as the file of the map. Refuses bytes that
  // are no map file (no magic, or a 0 byte, which the number code never
  // makes), so a damaged transfer never replaces a good file. True when the
  // file was written.
  bool SaveMapFile(std::int32_t mapNumber);
  std::filesystem::path MapPath(std::int32_t mapNumber) const;
  // The map a chosen character enters, before its file is loaded.
  void SetMapId(std::int32_t mapNumber) { mapId_ = mapNumber; }
  // The size the server gave for a map file it is about to send.
  void SetExpectedSize(std::int32_t size) { expectedSize_ = size; }
  std::int32_t ExpectedSize() const { return expectedSize_; }

  // The last warp request or the received map file.
  const std::string& TransferBytes() const { return transferBytes_; }
  void SetTransferBytes(std::string bytes) { transferBytes_ = std::move(bytes); }
  std::uint16_t LocalRevision1() const { return localRevision1_; }
  std::uint16_t LocalRevision2() const { return localRevision2_; }
  // -1 when the file could not be read.
  std::int32_t LocalFileSize() const { return localFileSize_; }

  // Empties the grids (not the edge grids) and the cell, warp and sign lists.
  void ClearMap();
  void ClearCellLists();
  void ClearWarps() { warps_.clear(); }
  void ClearSigns() { signs_.clear(); }
  // Entries for cells outside the grids are not stored.
  void AddSpec(std::int32_t x, std::int32_t y, std::int32_t listedValue);
  void AddWarp(std::int32_t x, std::int32_t y, std::int32_t targetMap, std::int32_t level,
               std::int32_t targetX, std::int32_t targetY);
  void AddSign(std::int32_t x, std::int32_t y, const std::string& text);
  // A door already listed at the cell only takes a key above 0.
  void AddDoor(std::int32_t x, std::int32_t y, std::int32_t key);
  // A chest already listed at the cell takes the key, also 0.
  void SetChestKey(std::int32_t x, std::int32_t y, std::int32_t key);
  void ComputeEdgeFlags();

  // Outside the map (0 to width, 0 to height) nothing blocks.
  bool IsBlocked(std::int32_t x, std::int32_t y) const;
  bool IsWallCell(std::int32_t x, std::int32_t y) const;

  // -1 where nothing is listed; cells outside the grids hold nothing.
  std::int32_t SpecAt(std::int32_t x, std::int32_t y) const;
  std::int32_t ListedSpecAt(std::int32_t x, std::int32_t y) const;
  std::int32_t ChairSpecAt(std::int32_t x, std::int32_t y) const;
  std::int32_t ObjectValueAt(std::int32_t x, std::int32_t y) const;
  std::int32_t DoorKeyAt(std::int32_t x, std::int32_t y) const;
  std::int32_t WarpLevelAt(std::int32_t x, std::int32_t y) const;
  // In hundredths of a decibel; -3000 when no flash cell is near.
  std::int32_t AmbientAttenuation() const;

  // The special cell under a point of the logical screen: its cell, or
  // {-1, -1} (an empty text) when none.
  std::string SignTextAt(std::int32_t px, std::int32_t py) const;
  platform::Point Spec15At(std::int32_t px, std::int32_t py) const;
  platform::Point Spec8At(std::int32_t px, std::int32_t py) const;
  platform::Point Spec19To26At(std::int32_t px, std::int32_t py) const;
  platform::Point Spec27At(std::int32_t px, std::int32_t py) const;
  platform::Point Spec7At(std::int32_t px, std::int32_t py) const;

  const std::string& MapName() const { return mapName_; }
  std::int32_t MapType() const { return mapType_; }
  std::int32_t MapEffect() const { return mapEffect_; }
  std::int32_t MusicId() const { return musicId_; }
  std::int32_t MusicControl() const { return musicControl_; }
  void ClearMusic() {
    musicId_ = 0;
    musicControl_ = 0;
  }
  std::int32_t CurrentMusic() const { return currentMusic_; }
  std::int32_t AmbientSound() const { return ambientSound_; }
  std::int32_t MapId() const { return mapId_; }
  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  bool MinimapDisabled() const { return minimapDisabled_; }
  bool Type4ItemsRefused() const { return type4ItemsRefused_; }
  bool HasSpecialNpc() const { return bossSpawn_; }

  // The view's centre cell and pixel position, kept by the map view.
  void SetViewTile(std::int32_t x, std::int32_t y) {
    viewTileX_ = x;
    viewTileY_ = y;
  }
  std::int32_t ViewTileX() const { return viewTileX_; }
  std::int32_t ViewTileY() const { return viewTileY_; }
  void SetViewPixel(std::int32_t x, std::int32_t y) {
    viewPixelX_ = x;
    viewPixelY_ = y;
  }

  // Layer numbers are 0 to 8; any other reads layer 0.
  const MapGrid<std::uint16_t>& Layer(int layer) const;
  const MapGrid<std::uint8_t>& WallGrid() const { return wall_; }
  const MapGrid<std::uint8_t>& BlockGrid() const { return block_; }
  const MapGrid<std::uint8_t>& SpecGrid() const { return spec_; }
  const MapGrid<std::uint8_t>& WarpKindGrid() const { return warpKind_; }
  const MapGrid<std::uint8_t>& EdgeGrid(Edge side) const;

  const std::vector<MapObject>& Specs() const { return specs_; }
  const std::vector<MapObject>& Chests() const { return chests_; }
  const std::vector<MapDoor>& Doors() const { return doors_; }
  const std::vector<MapWarp>& Warps() const { return warps_; }
  const std::vector<MapSign>& Signs() const { return signs_; }
  const std::vector<MapGlow>& Glows() const { return glows_; }

 private:
  void Apply(const MapFileData& map);
  void ApplySpec(std::int32_t x, std::int32_t y, std::int32_t d);
  void ApplyWarp(const MapFileData::Warp& warp);
  void StartMusic();
  bool OwnCharacterCanUseSeat(std::int32_t x, std::int32_t y, std::int32_t seat) const;
  // The first entry of the special-cell list at the cell whose listed
  // value passes the test, as a screen hit test asks.
  template <typename Accept>
  platform::Point SpecHitAt(std::int32_t px, std::int32_t py, const platform::Rect& area,
                            Accept accept) const;
  // The point lies in the area, taken relative to the cell's place on screen.
  bool CellHit(std::int32_t x, std::int32_t y, std::int32_t px, std::int32_t py,
               const platform::Rect& area) const;

  MapServices services_;

  bool type4ItemsRefused_ = false;
  std::string transferBytes_;
  std::uint16_t localRevision1_ = 0;
  std::uint16_t localRevision2_ = 0;
  std::int32_t localFileSize_ = 0;
  std::int32_t expectedSize_ = 0;

  std::array<MapGrid<std::uint16_t>, kLayerCount> layers_;
  MapGrid<std::uint8_t> wall_;
  MapGrid<std::uint8_t> block_;
  MapGrid<std::uint8_t> spec_;
  MapGrid<std::uint8_t> warpKind_;
  std::array<MapGrid<std::uint8_t>, kEdgeCount> edges_;

  std::vector<MapObject> specs_;
  std::vector<MapObject> chests_;
  std::vector<MapDoor> doors_;
  std::vector<MapWarp> warps_;
  std::vector<MapSign> signs_;
  std::vector<MapGlow> glows_;

  std::string mapName_;
  std::int32_t mapType_ = 0;
  std::int32_t mapEffect_ = 0;
  std::int32_t musicId_ = 0;
  std::int32_t currentMusic_ = 0;
  std::int32_t musicControl_ = 0;
  std::int32_t ambientSound_ = 0;
  std::int32_t mapId_ = 0;
  bool minimapDisabled_ = false;
  std::int32_t height_ = 0;
  std::int32_t width_ = 0;

  std::int32_t viewTileX_ = 0;
  std::int32_t viewTileY_ = 0;
  std::int32_t viewPixelX_ = 0;
  std::int32_t viewPixelY_ = 0;

  bool bossSpawn_ = false;
};

}  // namespace world
