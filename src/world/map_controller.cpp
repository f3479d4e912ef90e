/*
 * Holds one map's state: the tile layers, the per-cell grids for walls, blocking, tile kinds, warp
 * kinds and edges, and cell-keyed lists of specs, chests, doors, warps and signs. LoadMap reads a
 * map file, and Apply rebuilds all of this from a cleared map; the queries then answer walking,
 * seating, keys and which object the pointer is over. Tick120 runs the highlight, the action lock,
 * the ambient sound, door closing, warp count-downs and the view walk in that order, and Tick600
 * runs the animation frames and deferred redraws. ApplyWarpRequest decodes warp requests from
 * transferBytes_ and either accepts the warp or asks for the map file, which SaveMapFile later
 * writes.
 */
#include "world/map_controller.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "platform/atomic_file.h"
#include "platform/file_lookup.h"
#include "protocol/map_distance.h"
#include "protocol/number_code.h"
#include "world/tile_kind.h"

namespace world {
namespace {

// Where, relative to a cell's place on screen, the pointer hits the object
// standing on it; both edges count.
constexpr platform::Rect kSignArea = platform::Rect::FromInclusive(298, 102, 333, 164);
constexpr platform::Rect kLockerArea = platform::Rect::FromInclusive(295, 86, 338, 169);
constexpr platform::Rect kChestArea = platform::Rect::FromInclusive(298, 118, 335, 169);
constexpr platform::Rect kBoardArea = platform::Rect::FromInclusive(292, 92, 343, 168);
constexpr platform::Rect kDoorArea = platform::Rect::FromInclusive(288, 46, 345, 169);
// The hit tests return this when no object is under the point.
constexpr platform::Point kNoCell{-1, -1};

// The flash sound: loudest at the cell, 1.6 dB quieter per cell away, and
// never quieter than the start value.
constexpr std::int32_t kFlashNear = -1000;
constexpr std::int32_t kFlashPerCell = -160;
// Example: a flash 5 cells away gives -1000 + -160 * 5 = -1800; at 13 cells the result, -3080, is
// below -3000, so AmbientAttenuation keeps -3000.
constexpr std::int32_t kFlashSilent = -3000;

// Music control values: 0 to 5 choose when a map's track is requested, 6
// and above stop the music.
constexpr std::int32_t kStopMusicControl = 6;

// The pointer's cell: the screen point moved so that the view's centre cell
// falls on whole cells, then the isometric division by 32.
constexpr std::int32_t kPointerShiftX = 620;
constexpr std::int32_t kPointerShiftY = 640;
constexpr std::int32_t kPointerCellX = 39;
constexpr std::int32_t kPointerCellY = 10;

// The highlight and door counts are numbers of Tick120 calls.
constexpr std::int32_t kHighlightTicks = 7;
constexpr std::int32_t kDoorOpenTicks = 24;
constexpr std::int32_t kDoorSound = 23;
// The ambient loop is heard up to 24 cells from its nearest source.
constexpr std::int32_t kAmbientReach = 24;
// The search for the nearest source starts above the reach, so a map with no source fades the loop
// out.
constexpr std::int32_t kAmbientFar = 26;
// Tick600 cycles the animation counter through 0, 1, 2, 3.
constexpr std::int32_t kAnimationFrames = 4;

// How a view walk moves the view, by direction: the cell step, and per walk
// step s the view pixel x = rest + pixel.x + pixelPerStep.x * s (y alike)
// and the view step x = step.x + stepPerStep.x * s (y alike).
struct ViewWalkRow {
  platform::Point cell;
  platform::Point pixel;
  platform::Point pixelPerStep;
  platform::Point step;
  platform::Point stepPerStep;
};
// Direction 0 as an example: the view tile moves by (0, 1) at once, and the pixel x goes rest -
// 24, - 16, - 8, then rest at steps 1 to 4, while the view step x goes -6, -4, -2, 0, so the
// picture slides from the old place to the new one.
constexpr std::array<ViewWalkRow, 4> kViewWalk = {{
    {{0, 1}, {-32, 16}, {8, -4}, {-8, 4}, {2, -1}},
    {{-1, 0}, {-32, -16}, {8, 4}, {-8, -4}, {2, 1}},
    {{0, -1}, {32, -16}, {-8, 4}, {8, -4}, {-2, 1}},
    {{1, 0}, {32, 16}, {-8, -4}, {8, 4}, {-2, -1}},
}};
constexpr std::int32_t kViewWalkSteps = 4;

// Returns the first entry at the cell in list order, so a later entry at the same cell is never
// found here.
template <typename Entry>
const Entry* FirstAt(const std::vector<Entry>& list, std::int32_t x, std::int32_t y) {
  const auto found = std::find_if(list.begin(), list.end(),
                                  [x, y](const Entry& e) { return e.x == x && e.y == y; });
  return found == list.end() ? nullptr : &*found;
}

template <typename Entry>
Entry* FirstAt(std::vector<Entry>& list, std::int32_t x, std::int32_t y) {
  // The non-const form reuses the const search and hands back a mutable pointer into the same
  // list.
  return const_cast<Entry*>(FirstAt(std::as_const(list), x, y));
}

constexpr bool InGrid(std::int32_t x, std::int32_t y) {
  return MapGrid<std::uint8_t>::Contains(x, y);
}

// A number field of a warp request, at an offset from 0; what lies past the
// end of the request is not there.
std::int32_t RequestNumber(std::string_view request, std::size_t offset, std::size_t width) {
  // An offset past the end reads 0; a field that runs past the end is decoded from the bytes that
  // remain, because substr shortens it.
  if (offset >= request.size()) return 0;
  return protocol::NumberCode::DecodeNumber(request.substr(offset, width));
}

// The kinds of warp request.
constexpr std::int32_t kWarpWithinMap = 1;
// A kind-2 request carries map, revision 1, revision 2, file size and warp id; a kind-1 request
// carries only map and warp id.
constexpr std::int32_t kWarpIntoMap = 2;

}  // namespace

// Starts from a cleared map, so every grid and list is empty before the first load.
MapController::MapController(const MapServices& services) : services_(services) {
  ClearMap();
}

std::filesystem::path MapController::MapPath(std::int32_t mapNumber) const {
  return MapFile::PathOf(services_.mapsFolder, mapNumber);
}

void MapController::LoadMap(std::int32_t mapNumber) {
  // The map number is taken before the file is read, so it changes even when the file is refused
  // below.
  mapId_ = mapNumber;
  const std::optional<std::string> bytes = platform::ReadWholeFile(MapPath(mapNumber));
  // A file with another magic is left at once; a missing or too short one
  // keeps the previous map but has its edges computed again.
  if (bytes && bytes->size() >= MapFile::kMagic.size() && !MapFile::HasMagic(*bytes)) return;
  if (!bytes) return ComputeEdgeFlags();
  const std::optional<MapFileData> map = MapFile::Read(*bytes);
  if (!map) return ComputeEdgeFlags();
  Apply(*map);
}

void MapController::Apply(const MapFileData& map) {
  const MapFileData::Header& header = map.header;
  // The header fields are set before ClearMap, which leaves them alone.
  mapName_ = header.name;
  mapType_ = header.type;
  mapEffect_ = header.effect;
  musicId_ = header.music;
  musicControl_ = header.musicControl;
  ambientSound_ = header.ambientSound;
  // The 1-byte fields reach 252; the grids end at 249.
  width_ = std::clamp(header.width, 0, kMapLargestCoordinate);
  height_ = std::clamp(header.height, 0, kMapLargestCoordinate);
  // A flag byte of 0 turns the feature off.
  minimapDisabled_ = header.minimapFlag == 0;
  type4ItemsRefused_ = header.itemFlag == 0;

  // Clearing after the header means every grid and list, and bossSpawn_, come only from this file.
  ClearMap();
  layers_[0].Fill(static_cast<std::uint16_t>(header.fillTile));

  for (std::int32_t npcId : map.spawnNpcIds) {
    // GetAt takes a 0-based index, hence npcId - 1.
    const NpcValue* npc = services_.npcs.GetAt(npcId - 1);
    if (npc != nullptr && npc->boss != 0) bossSpawn_ = true;
  }
  // Doors come first so their keys are in place; a door that a spec adds later at the same cell
  // keeps its key, because AddDoor changes a key only when the new key is above 0.
  for (const auto& door : map.doors) AddDoor(door.x, door.y, door.key);
  for (const auto& chest : map.chests) SetChestKey(chest.x, chest.y, chest.key);
  for (const auto& spec : map.specs) ApplySpec(spec.x, spec.y, spec.d);
  // Warps follow specs because ApplyWarp clears the wall and block values a spec rule may have set
  // on the same cell.
  for (const auto& warp : map.warps) ApplyWarp(warp);
  for (int layer = 0; layer < kLayerCount; ++layer)
    for (const auto& entry : map.layers[layer])
      layers_[layer].Set(entry.x, entry.y, static_cast<std::uint16_t>(entry.graphic));
  for (const auto& sign : map.signs) {
    if (!InGrid(sign.x, sign.y)) continue;
    // A sign's kind replaces any warp kind that was set earlier on the same cell.
    warpKind_.Set(sign.x, sign.y, kSign);
    AddSign(sign.x, sign.y, sign.text);
  }

  StartMusic();
  ComputeEdgeFlags();
}

void MapController::ApplySpec(std::int32_t x, std::int32_t y, std::int32_t d) {
  if (!InGrid(x, y)) return;
  spec_.Set(x, y, static_cast<std::uint8_t>(d));
  // A value with no rule is kept only in the spec grid.
  const TileKind::Rule* rule = TileKind::RuleOf(d);
  if (rule == nullptr) return;
  if (rule->wall) wall_.Set(x, y, *rule->wall);
  if (rule->block) block_.Set(x, y, *rule->block);
  // The spec list stores the value less one, and queries compare against that listed value.
  if (rule->listed) AddSpec(x, y, d - 1);
  if (d == TileKind::kDoor) AddDoor(x, y, 0);
}

void MapController::ApplyWarp(const MapFileData::Warp& warp) {
  const std::int32_t x = warp.x;
  const std::int32_t y = warp.y;
  if (!InGrid(x, y)) return;
  // A warp cell can be walked on unless it also has a door, which blocks it again below.
  wall_.Set(x, y, 0);
  block_.Set(x, y, 0);
  warpKind_.Set(x, y, warp.level != 0 ? kWarpWithLevel : kWarp);
  AddWarp(x, y, warp.targetMap, warp.level, warp.targetX, warp.targetY);
  if (warp.door == 0) return;
  block_.Set(x, y, 1);
  // A door value of 1 gives a door with no key; any other value is the key.
  AddDoor(x, y, warp.door == 1 ? 0 : warp.door);
  AddSpec(x, y, TileKind::kClosedDoor);
}

void MapController::StartMusic() {
  MapMusicService& music = services_.music;
  const std::int32_t track = musicId_;
  // Controls 3, 4 and 5 act like 0, 1 and 2: request when the track differs or nothing plays,
  // request every time, or request only when nothing plays.
  if (track > 0) {
    bool request = false;
    switch (musicControl_) {
      case 0:
      case 3:
        request = track != currentMusic_ || !music.IsMusicPlaying();
        break;
      case 1:
      case 4:
        request = true;
        break;
      case 2:
      case 5:
        request = !music.IsMusicPlaying();
        break;
      default:
        break;
    }
    if (request) {
      music.RequestMusic(track);
      currentMusic_ = track;
    }
  } else if (track == 0) {
    // Track 0 stops the music only for a control of 6 or more, and the control always returns to
    // 0.
    if (musicControl_ >= kStopMusicControl) music.StopMusic();
    musicControl_ = 0;
  }
  // This catches a stop control that comes with a positive or negative track number.
  if (musicControl_ >= kStopMusicControl) {
    music.StopMusic();
    musicControl_ = 0;
  }
}

void MapController::ReadHeaderId(std::int32_t mapNumber) {
  const std::optional<std::string> bytes = platform::ReadWholeFile(MapPath(mapNumber));
  if (!bytes) {
    localFileSize_ = -1;
    return;
  }
  // The size is capped at the largest int32 so that a huge file cannot wrap negative.
  localFileSize_ = static_cast<std::int32_t>(
      std::min<std::size_t>(bytes->size(), std::numeric_limits<std::int32_t>::max()));
  // When the revisions cannot be read, they keep the values of the previous read.
  if (const auto revisions = MapFile::ReadRevisions(*bytes)) {
    localRevision1_ = revisions->first;
    localRevision2_ = revisions->second;
  }
}

bool MapController::SaveMapFile(std::int32_t mapNumber) {
  // Bytes without the map magic or with any zero byte are not written.
  if (!MapFile::HasMagic(transferBytes_) || transferBytes_.find('\0') != std::string::npos)
    return false;
  // A write goes to the name that exists, whatever its case.
  std::filesystem::path path = MapPath(mapNumber);
  // The write path is an existing file of that name in any case, else the given name inside a
  // folder found in any case, else the exact path.
  if (auto existing = platform::FindFileCaseInsensitive(path)) {
    path = std::move(*existing);
  } else if (auto folder = platform::FindFileCaseInsensitive(path.parent_path())) {
    path = *folder / path.filename();
  }
  // A file that cannot be written is skipped; the old one stays whole.
  return platform::WriteFileAtomically(path, transferBytes_);
}

void MapController::ClearMap() {
  for (auto& layer : layers_) layer.Fill(0);
  wall_.Fill(0);
  block_.Fill(0);
  spec_.Fill(0);
  warpKind_.Fill(0);
  bossSpawn_ = false;
  ClearCellLists();
  ClearWarps();
  ClearSigns();
}

void MapController::ClearCellLists() {
  specs_.clear();
  chests_.clear();
  doors_.clear();
}

void MapController::AddSpec(std::int32_t x, std::int32_t y, std::int32_t listedValue) {
  if (!InGrid(x, y)) return;
  specs_.push_back({static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y),
                    static_cast<std::uint16_t>(listedValue)});
}

void MapController::AddWarp(std::int32_t x, std::int32_t y, std::int32_t targetMap,
                            std::int32_t level, std::int32_t targetX, std::int32_t targetY) {
  if (!InGrid(x, y)) return;
  warps_.push_back({static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), targetMap, level,
                    static_cast<std::int16_t>(targetX), static_cast<std::int16_t>(targetY)});
}

void MapController::AddSign(std::int32_t x, std::int32_t y, const std::string& text) {
  if (!InGrid(x, y)) return;
  signs_.push_back({static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), text});
}

void MapController::AddDoor(std::int32_t x, std::int32_t y, std::int32_t key) {
  if (!InGrid(x, y)) return;
  // A second door on the same cell adds no entry; only a key above 0 replaces the first one's key.
  if (MapDoor* door = FirstAt(doors_, x, y)) {
    if (key > 0) door->key = static_cast<std::uint16_t>(key);
    return;
  }
  MapDoor door;
  door.x = static_cast<std::uint16_t>(x);
  door.y = static_cast<std::uint16_t>(y);
  door.key = static_cast<std::uint16_t>(key);
  doors_.push_back(door);
}

void MapController::SetChestKey(std::int32_t x, std::int32_t y, std::int32_t key) {
  if (!InGrid(x, y)) return;
  // Unlike a door, a repeated chest always takes the newer key, even 0.
  if (MapObject* chest = FirstAt(chests_, x, y)) {
    chest->value = static_cast<std::uint16_t>(key);
    return;
  }
  chests_.push_back({static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y),
                     static_cast<std::uint16_t>(key)});
}

// Sets the edge flags from the spec grid: a non-void cell gets an edge on each side where it meets
// a void cell or the map border, and a void cell gets none. Example: a non-void cell at x == 0
// always gets its X-minus edge.
void MapController::ComputeEdgeFlags() {
  const auto isVoid = [this](std::int32_t x, std::int32_t y) {
    return spec_.At(x, y) == TileKind::kVoid;
  };
  // The bounds are inclusive, from 0 to width_ and from 0 to height_.
  for (std::int32_t x = 0; x <= width_; ++x) {
    for (std::int32_t y = 0; y <= height_; ++y) {
      const bool cellIsVoid = isVoid(x, y);
      edges_[kEdgeXMinus].Set(x, y, !cellIsVoid && (x == 0 || isVoid(x - 1, y)));
      edges_[kEdgeYMinus].Set(x, y, !cellIsVoid && (y == 0 || isVoid(x, y - 1)));
      edges_[kEdgeXPlus].Set(x, y, !cellIsVoid && (x == width_ || isVoid(x + 1, y)));
      edges_[kEdgeYPlus].Set(x, y, !cellIsVoid && (y == height_ || isVoid(x, y + 1)));
    }
  }
}

bool MapController::IsBlocked(std::int32_t x, std::int32_t y) const {
  // A cell outside the map counts as open, not blocked.
  if (x < 0 || y < 0 || x > width_ || y > height_) return false;
  if (block_.At(x, y) == 0) return wall_.At(x, y) != 0;
  // A blocking cell lets the player through only when its first spec is an open door or passable;
  // without a spec it stays blocked.
  const MapObject* spec = FirstAt(specs_, x, y);
  return spec == nullptr ||
         (spec->value != TileKind::kOpenDoor && spec->value != TileKind::kPassable);
}

bool MapController::IsWallCell(std::int32_t x, std::int32_t y) const {
  if (x < 0 || y < 0 || x > width_ || y > height_) return false;
  return wall_.At(x, y) != 0 || block_.At(x, y) != 0;
}

std::int32_t MapController::SpecAt(std::int32_t x, std::int32_t y) const {
  const MapObject* spec = FirstAt(specs_, x, y);
  return spec ? spec->value : -1;
}

std::int32_t MapController::ListedSpecAt(std::int32_t x, std::int32_t y) const {
  if (block_.At(x, y) == 0) return -1;
  std::int32_t seat = -1;
  for (const MapObject& spec : specs_)
    if (spec.x == x && spec.y == y && spec.value <= TileKind::kLastSeat) seat = spec.value;
  return seat;
}

std::int32_t MapController::ChairSpecAt(std::int32_t x, std::int32_t y) const {
  if (block_.At(x, y) == 0) return -1;
  const MapObject* spec = FirstAt(specs_, x, y);
  if (spec == nullptr) return -1;
  // Values above the seat range are returned whatever the character's position; seats are returned
  // only when the own character stands on an allowed side.
  if (spec->value > TileKind::kLastSeat) return spec->value;
  return OwnCharacterCanUseSeat(x, y, spec->value) ? spec->value : -1;
}

bool MapController::OwnCharacterCanUseSeat(std::int32_t x, std::int32_t y,
                                           std::int32_t seat) const {
  const std::int32_t ownId = services_.getOwnId();
  const std::int32_t ownX = services_.players.GetX(ownId);
  const std::int32_t ownY = services_.players.GetY(ownId);
  // A seat is usable only when the own character stands on one of the cells listed for that seat
  // kind, each given as an offset from the seat.
  const TileKind::SeatSides& allowed = TileKind::kSeatSides[seat];
  for (std::int32_t i = 0; i < allowed.count; ++i)
    if (ownX == x + allowed.sides[i].dx && ownY == y + allowed.sides[i].dy) return true;
  return false;
}

std::int32_t MapController::ObjectValueAt(std::int32_t x, std::int32_t y) const {
  const MapObject* chest = FirstAt(chests_, x, y);
  return chest ? chest->value : -1;
}

std::int32_t MapController::DoorKeyAt(std::int32_t x, std::int32_t y) const {
  const MapDoor* door = FirstAt(doors_, x, y);
  return door ? door->key : -1;
}

std::int32_t MapController::WarpLevelAt(std::int32_t x, std::int32_t y) const {
  const MapWarp* warp = FirstAt(warps_, x, y);
  return warp ? warp->level : -1;
}

std::int32_t MapController::AmbientAttenuation() const {
  std::int32_t loudest = kFlashSilent;
  for (const MapObject& spec : specs_) {
    if (spec.value != TileKind::kFlash) continue;
    // The distance is counted in cells along x plus along y from the view tile, and the loudest
    // flash wins.
    const std::int32_t distance = std::abs(spec.x - viewTileX_) + std::abs(spec.y - viewTileY_);
    loudest = std::max(loudest, kFlashNear + kFlashPerCell * distance);
  }
  return loudest;
}

bool MapController::CellHit(std::int32_t x, std::int32_t y, std::int32_t px, std::int32_t py,
                            const platform::Rect& area) const {
  // Isometric placement: cell (2, 1) sits 32 pixels right and 48 down from the view origin, and
  // the area is then tested relative to that point.
  const std::int32_t cellX = viewPixelX_ + 32 * (x - y);
  const std::int32_t cellY = viewPixelY_ + 16 * (x + y);
  return area.Contains({px - cellX, py - cellY});
}

template <typename Accept>
platform::Point MapController::SpecHitAt(std::int32_t px, std::int32_t py,
                                         const platform::Rect& area, Accept accept) const {
  // The first accepted spec in list order that contains the point wins, so where objects overlap,
  // the one listed earlier is found.
  for (const MapObject& spec : specs_)
    if (accept(spec.value) && CellHit(spec.x, spec.y, px, py, area)) return {spec.x, spec.y};
  return kNoCell;
}

std::string MapController::SignTextAt(std::int32_t px, std::int32_t py) const {
  // Only sign cells are searched; with no hit the text is empty.
  for (const MapSign& sign : signs_)
    if (CellHit(sign.x, sign.y, px, py, kSignArea)) return sign.text;
  return {};
}

platform::Point MapController::Spec15At(std::int32_t px, std::int32_t py) const {
  return SpecHitAt(px, py, kLockerArea, [](int value) { return value == TileKind::kLocker; });
}

platform::Point MapController::Spec8At(std::int32_t px, std::int32_t py) const {
  return SpecHitAt(px, py, kChestArea, [](int value) { return value == TileKind::kChest; });
}

platform::Point MapController::Spec19To26At(std::int32_t px, std::int32_t py) const {
  return SpecHitAt(px, py, kBoardArea, [](int value) {
    return value >= TileKind::kFirstBoard && value <= TileKind::kLastBoard;
  });
}

platform::Point MapController::Spec27At(std::int32_t px, std::int32_t py) const {
  return SpecHitAt(px, py, kBoardArea, [](int value) { return value == TileKind::kJukebox; });
}

platform::Point MapController::Spec7At(std::int32_t px, std::int32_t py) const {
  return SpecHitAt(px, py, kDoorArea, [](int value) { return value == TileKind::kClosedDoor; });
}

void MapController::RaiseViewportRedraw() const {
  if (services_.raiseViewportRedraw) services_.raiseViewportRedraw();
}

void MapController::SetMousePosition(std::int32_t px, std::int32_t py) {
  pointerX_ = px;
  pointerY_ = py;
  const std::int32_t x = px + kPointerShiftX;
  const std::int32_t y = py + kPointerShiftY;
  // Example: a pointer at screen (0, 0) gives (640 + 310) / 32 - 39 = -10 and (640 + 4 - 310) / 32
  // - 10 = 0, so the cell is the view tile moved by (-10, 0).
  mouseTileX_ = viewTileX_ + (y + x / 2) / 32 - kPointerCellX;
  mouseTileY_ = viewTileY_ + (y + 4 - x / 2) / 32 - kPointerCellY;
  // The flag stays set until TakeMouseTileChanged reads it.
  if (mouseTileX_ != lastMouseTileX_ || mouseTileY_ != lastMouseTileY_) mouseTileChanged_ = true;
  lastMouseTileX_ = mouseTileX_;
  lastMouseTileY_ = mouseTileY_;
}

bool MapController::TakeMouseTileChanged() {
  const bool changed = mouseTileChanged_;
  mouseTileChanged_ = false;
  return changed;
}

void MapController::StartViewWalk(std::int32_t direction) {
  // Only directions 0 to 3, the rows of kViewWalk, start a walk.
  if (direction < 0 || direction >= static_cast<std::int32_t>(kViewWalk.size())) return;
  viewWalkRequested_ = true;
  viewWalkDirection_ = direction;
  // The pointer's cell is computed again once the walk ends, because the view tile under it will
  // have moved.
  mouseTileStale_ = true;
}

void MapController::OpenDoor(std::int32_t x, std::int32_t y) {
  // Only a closed entry at the cell is opened, so opening twice does nothing.
  const auto door = std::find_if(doors_.begin(), doors_.end(), [x, y](const MapDoor& d) {
    return d.x == x && d.y == y && d.open == 0;
  });
  if (door == doors_.end()) return;
  // A door may stand in either wall layer; the open door is the next graphic.
  MapGrid<std::uint16_t>& layer = layers_[2].At(x, y) != 0 ? layers_[2] : layers_[3];
  // A graphic of 0 is left as is, but the door still counts as open.
  const std::int32_t graphic = layer.At(x, y);
  if (graphic != 0) {
    layer.Set(x, y, static_cast<std::uint16_t>(graphic + 1));
    if (services_.preloadWall) services_.preloadWall(graphic + 1);
    RaiseViewportRedraw();
  }
  door->openCountdown = kDoorOpenTicks;
  door->open = 1;
  // Only the first graphic seen is kept, so CloseDoor restores the closed picture.
  if (door->savedGraphic <= 0) door->savedGraphic = graphic;
  const auto spec = std::find_if(specs_.begin(), specs_.end(), [x, y](const MapObject& m) {
    return m.x == x && m.y == y && m.value == TileKind::kClosedDoor;
  });
  // Turning the spec to an open door is what lets IsBlocked pass through the cell.
  if (spec != specs_.end()) spec->value = TileKind::kOpenDoor;
}

void MapController::LockActions() {
  // Both flags are set, so the lock outlasts the next Tick120 and is cleared only by the one after
  // it.
  actionLock_ = true;
  actionLockHold_ = true;
}

bool MapController::ActionsLocked() const {
  // Actions also wait while a map loads and while the leave count-down runs.
  return actionLock_ || loading_ || leaveWait_ > 0;
}

void MapController::ApplyWarpRequest() {
  // A request needs at least the kind byte and one more byte.
  if (transferBytes_.size() < 2) return;
  const std::string_view request = transferBytes_;
  const std::int32_t kind = RequestNumber(request, 0, 1);
  if (kind != kWarpWithinMap && kind != kWarpIntoMap) return;
  // Kind 1 makes a later TickWarp count-down decode a request again rather than send an accept.
  transferKind_ = 1;
  pendingMap_ = RequestNumber(request, 1, 2);
  bool fileMatches = true;
  if (kind == kWarpWithinMap) {
    warpId_ = RequestNumber(request, 3, 2);
  } else {
    // Bytes 3 to 4 and 5 to 6 hold the revisions, 7 to 9 the expected size, and 10 to 11 the warp
    // id.
    const std::int32_t revision1 = RequestNumber(request, 3, 2);
    const std::int32_t revision2 = RequestNumber(request, 5, 2);
    expectedSize_ = RequestNumber(request, 7, 3);
    warpId_ = RequestNumber(request, 10, 2);
    ReadHeaderId(pendingMap_);
    // The local file is used only when both revisions and the size all match; a missing file has
    // size -1 and so never matches.
    fileMatches = localRevision1_ == revision1 && localRevision2_ == revision2 &&
                  localFileSize_ == expectedSize_;
  }
  // The bytes are cleared, so a second call returns at once until new bytes arrive.
  transferBytes_.clear();
  warpInProgress_ = true;
  loading_ = true;
  if (!fileMatches) {
    // The load screen asks for the file and shows its size meanwhile.
    StopWarpCountdown();
    if (services_.disableTyping) services_.disableTyping();
    mapDownload_ = true;
    mapRequestDue_ = true;
    return;
  }
  // Map number 0 is not accepted.
  if (pendingMap_ > 0) SendWarpAccept();
}

void MapController::SendWarpAccept() {
  if (services_.acceptWarp) services_.acceptWarp(pendingMap_, warpId_);
}

bool MapController::TakeMapRequest(std::int32_t& map, std::int32_t& warpId) {
  // A request is handed out once; a second call returns false until ApplyWarpRequest asks again.
  if (!mapRequestDue_) return false;
  mapRequestDue_ = false;
  map = pendingMap_;
  warpId = warpId_;
  return true;
}

void MapController::SetHighlight(std::int32_t x, std::int32_t y) {
  highlight_ = true;
  highlightX_ = x;
  highlightY_ = y;
  highlightTicks_ = kHighlightTicks;
}

void MapController::Tick120() {
  if (highlight_) {
    RaiseViewportRedraw();
    // Each tick redraws, so the highlight shows for 7 ticks.
    if (--highlightTicks_ <= 0) highlight_ = false;
  }
  // Example: LockActions and then one Tick120 clears only the hold; the next Tick120 clears the
  // lock.
  if (actionLockHold_)
    actionLockHold_ = false;
  else
    actionLock_ = false;
  PlayAmbientSound();
  TickDoors();
  TickWarp();
  TickViewWalk();
}

void MapController::TickWarp() {
  // warpInProgress_ clears when its count-down reaches 0.
  if (warpDoneCountdown_ > 0 && --warpDoneCountdown_ == 0) warpInProgress_ = false;
  // When the leave wait runs out it becomes -1, so ActionsLocked frees actions and the request is
  // decoded only once.
  if (leaveWait_ > 0 && --leaveWait_ == 0) {
    leaveWait_ = -1;
    ApplyWarpRequest();
  }
  // Example: with warpCountdown_ at 3, the first two ticks only count down, and the third reaches
  // 0 and acts; the count-down pauses while a leave wait runs.
  if (leaveWait_ >= 1 || warpCountdown_ <= 0 || --warpCountdown_ > 0) return;
  // Once per count-down: the tick never starts it again.
  warpCountdown_ = -1;
  // Kind 2 sends the accept for the request already decoded.
  if (transferKind_ == 1)
    ApplyWarpRequest();
  else if (transferKind_ == 2)
    SendWarpAccept();
}

void MapController::PlayAmbientSound() {
  MapSoundService* sound = services_.sound;
  if (sound == nullptr) return;
  // A map without an ambient sound fades any loop out.
  if (ambientSound_ < 1) return sound->FadeOutAmbient();
  const std::int32_t ownId = services_.getOwnId();
  const std::int32_t ownX = services_.players.GetX(ownId);
  const std::int32_t ownY = services_.players.GetY(ownId);
  // The distance is measured from the own character, not from the view tile as for the flash.
  std::int32_t nearest = kAmbientFar;
  for (const MapObject& spec : specs_) {
    if (spec.value != TileKind::kAmbientSource) continue;
    nearest = std::min(nearest, std::abs(spec.x - ownX) + std::abs(spec.y - ownY));
  }
  if (nearest > kAmbientReach)
    sound->FadeOutAmbient();
  else
    sound->PlayAmbient(ambientSound_, nearest);
}

void MapController::TickDoors() {
  // Only open doors count down, and doors after the one that closes are not counted down on that
  // tick.
  for (MapDoor& door : doors_) {
    if (door.open == 0) continue;
    // One door closes per tick; the others wait for the next.
    if (--door.openCountdown < 1) return CloseDoor(door);
  }
}

void MapController::CloseDoor(MapDoor& door) {
  const std::int32_t x = door.x;
  const std::int32_t y = door.y;
  // The saved graphic returns to whichever wall layer holds a tile on the cell.
  if (door.savedGraphic > 0) {
    const auto graphic = static_cast<std::uint16_t>(door.savedGraphic);
    if (layers_[2].At(x, y) != 0)
      layers_[2].Set(x, y, graphic);
    else if (layers_[3].At(x, y) != 0)
      layers_[3].Set(x, y, graphic);
  }
  const auto spec = std::find_if(specs_.begin(), specs_.end(), [x, y](const MapObject& m) {
    return m.x == x && m.y == y && m.value == TileKind::kOpenDoor;
  });
  if (spec != specs_.end()) spec->value = TileKind::kClosedDoor;
  // The sound plays only when the door is within range A of the view tile.
  if (services_.sound && protocol::MapDistance::IsInRangeA(x, y, viewTileX_, viewTileY_))
    services_.sound->PlayEffect(kDoorSound, services_.sound->DistanceAttenuation(x, y));
  // Resetting lets the next OpenDoor save the graphic afresh.
  door.savedGraphic = 0;
  door.open = 0;
  RaiseViewportRedraw();
}

void MapController::TickViewWalk() {
  // A requested walk moves the view tile at its first tick; the steps below only slide the
  // picture.
  if (viewWalkRequested_) {
    viewWalkRequested_ = false;
    viewWalking_ = true;
    viewWalkStep_ = 1;
    viewTileX_ += kViewWalk[viewWalkDirection_].cell.x;
    viewTileY_ += kViewWalk[viewWalkDirection_].cell.y;
  }
  // The resting pixel position of the view for its tile, used whenever no walk runs.
  const std::int32_t restX = 32 * (viewTileY_ - viewTileX_);
  const std::int32_t restY = -16 * (viewTileX_ + viewTileY_);
  if (!viewWalking_) {
    // A pending pointer update waits until the walk is over.
    if (mouseTileStale_) {
      mouseTileStale_ = false;
      mouseTileChanged_ = true;
      SetMousePosition(pointerX_, pointerY_);
    }
    viewPixelX_ = restX;
    viewPixelY_ = restY;
    viewStepX_ = 0;
    viewStepY_ = 0;
    return;
  }
  const ViewWalkRow& row = kViewWalk[viewWalkDirection_];
  const std::int32_t s = viewWalkStep_;
  viewPixelX_ = restX + row.pixel.x + row.pixelPerStep.x * s;
  viewPixelY_ = restY + row.pixel.y + row.pixelPerStep.y * s;
  viewStepX_ = row.step.x + row.stepPerStep.x * s;
  viewStepY_ = row.step.y + row.stepPerStep.y * s;
  // At step 4 the offsets reach the resting position, the walk ends, and a warp waiting for it is
  // decoded.
  if (s >= kViewWalkSteps) {
    viewWalkStep_ = 0;
    viewWalking_ = false;
    // A warp that came during the walk waited for its end.
    ApplyWarpRequest();
  } else {
    ++viewWalkStep_;
    // The pointer's cell shifts on each step of the walk.
    mouseTileChanged_ = true;
  }
}

void MapController::Tick600() {
  if (++animationCounter_ >= kAnimationFrames) animationCounter_ = 0;
  // The redraw comes on the tick the flash count goes from 1 to 0.
  if (flashCountdown_ > 0 && flashCountdown_-- == 1) RaiseViewportRedraw();
  if (deferredRedraw_) {
    deferredRedraw_ = false;
    RaiseViewportRedraw();
  }
}

const MapGrid<std::uint16_t>& MapController::Layer(int layer) const {
  // An index outside the layers falls back to layer 0.
  return layers_[layer >= 0 && layer < kLayerCount ? layer : 0];
}

const MapGrid<std::uint8_t>& MapController::EdgeGrid(Edge side) const {
  // A side outside the edge grids falls back to the first one.
  return edges_[side >= 0 && side < kEdgeCount ? side : 0];
}

}  // namespace world
