#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "platform/geometry.h"
#include "world/map_file.h"
#include "world/map_grid.h"
#include "world/npc_values.h"
#include "world/path_finder.h"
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
  core::Hook<std::int32_t()> getOwnId{"world::MapServices::getOwnId"};
  // The NPC table tells which spawns are bosses.
  const NpcValues& npcs;
  // The folder of the map files ("./maps").
  std::filesystem::path mapsFolder;
  // The ambient loop and the door sound; none: silent.
  core::ServicePtr<MapSoundService> sound{"world::MapServices::sound"};
  // The main window's viewport-redraw flag.
  core::Hook<void()> raiseViewportRedraw{"world::MapServices::raiseViewportRedraw"};
  // Loads a wall graphic into the wall cache at once.
  core::Hook<void(std::int32_t)> preloadWall{"world::MapServices::preloadWall"};
  // Sends the warp accept (Warp 2) with the map number and the warp id.
  core::Hook<void(std::int32_t, std::int32_t)> acceptWarp{"world::MapServices::acceptWarp"};
  // Stops typed keys from reaching the text boxes while a map downloads.
  core::Hook<void()> disableTyping{"world::MapServices::disableTyping"};
};

// The current map: its grids, the lists of its special cells, the header
// values of its file and the queries on them.
class MapController {
 public:
  static constexpr int kLayerCount = 9;
  static constexpr std::int32_t kWarpCountdownTicks = 20;
  static constexpr std::int32_t kLeaveWaitTicks = 10;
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
  std::int32_t ViewPixelX() const { return viewPixelX_; }
  std::int32_t ViewPixelY() const { return viewPixelY_; }
  // The offset of the gliding view, 0 at rest.
  std::int32_t ViewStepX() const { return viewStepX_; }
  std::int32_t ViewStepY() const { return viewStepY_; }

  // The cell under a point of the logical 640 x 480 screen; the point is
  // kept, so that the cell can be found again once the view has moved.
  void SetMousePosition(std::int32_t px, std::int32_t py);
  std::int32_t MouseTileX() const { return mouseTileX_; }
  std::int32_t MouseTileY() const { return mouseTileY_; }
  // Whether the pointer cell changed since the last call; clears it.
  bool TakeMouseTileChanged();

  // The view glides one cell in a direction (0 y + 1, 1 x - 1, 2 y - 1,
  // 3 x + 1) over the next four 120 ms ticks; other directions are ignored.
  void StartViewWalk(std::int32_t direction);
  bool IsViewWalking() const { return viewWalkRequested_ || viewWalking_; }
  // The pointer cell is stale until the tick after the walk.
  bool ViewWalkPending() const { return mouseTileStale_; }
  std::int32_t ViewWalkStep() const { return viewWalkStep_; }
  std::int32_t ViewWalkDirection() const { return viewWalkDirection_; }

  // Opens the closed door listed at the cell for 24 ticks.
  void OpenDoor(std::int32_t x, std::int32_t y);

  // Own-character actions wait until the second 120 ms tick after a lock,
  // while a warp is being loaded and while the leave wait runs.
  void LockActions();
  bool ActionsLocked() const;
  void SetLoading() { loading_ = true; }
  void ClearLoading() { loading_ = false; }
  // Set from a warp's start until the tick after the server's answer.
  bool WarpInProgress() const { return warpInProgress_; }
  // A map is being transferred or loaded: a warp request that comes now
  // waits for the count-down instead of being applied.
  bool IsBusy() const { return mapDownload_ || loading_; }

  // The warp request held in the transfer bytes, applied: kind 1 (a warp
  // within the map) or kind 2 (into another map, whose local file is
  // checked against the server's revisions and size) takes its numbers,
  // empties the transfer bytes, starts the warp and, for a map above 0,
  // sends the warp accept; a kind 2 whose file differs asks for the file
  // instead. Fewer than two bytes, or another kind, do nothing.
  void ApplyWarpRequest();
  // Warp 2 with the pending map number and the warp id.
  void SendWarpAccept();
  std::int32_t PendingMap() const { return pendingMap_; }
  std::int32_t WarpId() const { return warpId_; }
  // 1 while a warp request is being applied, 2 once its map file came.
  void SetTransferKind(std::int32_t kind) { transferKind_ = kind; }
  std::int32_t TransferKind() const { return transferKind_; }
  // The server's answer is awaited for 20 ticks; then the request is
  // applied again (kind 1) or the accept sent once more (kind 2).
  void StartWarpCountdown() { warpCountdown_ = kWarpCountdownTicks; }
  void StopWarpCountdown() { warpCountdown_ = 0; }
  // The own character leaves the map: a warp waits 10 ticks.
  void StartLeaveWait() { leaveWait_ = kLeaveWaitTicks; }
  bool LeaveWaitRunning() const { return leaveWait_ > 0; }
  // The server answered the warp: the view returns on the next tick.
  void StartWarpDoneCountdown() { warpDoneCountdown_ = 1; }
  // The map file of the warp is awaited; the load screen shows it.
  bool MapDownloading() const { return mapDownload_; }
  void ClearMapDownload() { mapDownload_ = false; }
  // Takes the flag that asks the server for the map file: true once, with
  // the map number and the warp id to send.
  bool TakeMapRequest(std::int32_t& map, std::int32_t& warpId);

  // The marked cell: shown for 7 ticks.
  void SetHighlight(std::int32_t x, std::int32_t y);
  bool HighlightActive() const { return highlight_; }
  std::int32_t HighlightX() const { return highlightX_; }
  std::int32_t HighlightY() const { return highlightY_; }
  std::int32_t HighlightTicks() const { return highlightTicks_; }

  // The frame, 0 to 3, that animated graphics show.
  std::int32_t AnimationCounter() const { return animationCounter_; }
  // The renderer drew an animated graphic: the next 600 ms tick redraws.
  void SetDeferredRedraw() { deferredRedraw_ = true; }
  // The objects of flash cells show while it is 1 or more (600 ms ticks).
  std::int32_t FlashCountdown() const { return flashCountdown_; }
  void SetFlashCountdown(std::int32_t ticks) { flashCountdown_ = ticks; }

  // The click walk of the own character on this map.
  PathFinder& GetPathFinder() { return pathFinder_; }
  const PathFinder& GetPathFinder() const { return pathFinder_; }

  // The map ticks of the logic tick, every 120 ms and every 600 ms.
  void Tick120();
  void Tick600();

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
  void RaiseViewportRedraw() const;
  void PlayAmbientSound();
  void TickDoors();
  void CloseDoor(MapDoor& door);
  void TickViewWalk();
  void TickWarp();
  // The first entry of the special-cell list at the cell whose listed
  // value passes the test, as a screen hit test asks.
  template <typename Accept>
  platform::Point SpecHitAt(std::int32_t px, std::int32_t py, const platform::Rect& area,
                            Accept accept) const;
  // The point lies in the area, taken relative to the cell's place on screen.
  bool CellHit(std::int32_t x, std::int32_t y, std::int32_t px, std::int32_t py,
               const platform::Rect& area) const;

  MapServices services_;
  PathFinder pathFinder_{*this, services_.players};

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

  bool warpInProgress_ = false;
  std::int32_t warpDoneCountdown_ = 0;
  bool mapDownload_ = false;
  bool mapRequestDue_ = false;
  std::int32_t pendingMap_ = 0;
  std::int32_t warpId_ = 0;
  std::int32_t transferKind_ = 0;
  std::int32_t warpCountdown_ = 0;
  std::int32_t leaveWait_ = 0;

  std::int32_t flashCountdown_ = 0;
  std::int32_t animationCounter_ = 0;
  bool deferredRedraw_ = false;

  std::int32_t viewTileX_ = 0;
  std::int32_t viewTileY_ = 0;
  std::int32_t mouseTileX_ = 0;
  std::int32_t mouseTileY_ = 0;
  std::int32_t viewStepX_ = 0;
  std::int32_t viewStepY_ = 0;
  std::int32_t viewPixelX_ = 0;
  std::int32_t viewPixelY_ = 0;

  bool viewWalkRequested_ = false;
  bool viewWalking_ = false;
  std::int32_t viewWalkDirection_ = 0;
  std::int32_t viewWalkStep_ = 0;

  bool loading_ = false;
  bool actionLock_ = false;
  bool actionLockHold_ = false;
  bool bossSpawn_ = false;
  bool mouseTileChanged_ = true;
  bool mouseTileStale_ = false;
  std::int32_t lastMouseTileX_ = 0;
  std::int32_t lastMouseTileY_ = 0;
  std::int32_t pointerX_ = 0;
  std::int32_t pointerY_ = 0;

  bool highlight_ = false;
  std::int32_t highlightX_ = 0;
  std::int32_t highlightY_ = 0;
  std::int32_t highlightTicks_ = 0;
};

}  // namespace world
