#include "world/map_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "map_fixtures.h"
#include "world/tile_kind.h"

namespace world {
namespace {

using sampledata::EncodeMapFile;
using sampledata::MapSketch;

using MapLoadTest = MapFixture;

TEST_F(MapLoadTest, HeaderValuesAndLayers) {
  MapSketch sketch = Room(30, 40);
  sketch.name = "Salt flats";
  sketch.type = 3;
  sketch.effect = 2;
  sketch.ambientSound = 9;
  sketch.minimapFlag = 0;
  sketch.itemFlag = 0;
  // Each layer's own graphic at its own cell.
  for (int layer = 0; layer < 9; ++layer) sketch.layers[layer] = {{layer, 5, 100 + layer}};
  Load(sketch, 7);

  EXPECT_EQ(map.MapId(), 7);
  EXPECT_EQ(map.MapName(), "Salt flats");
  EXPECT_EQ(map.MapType(), 3);
  EXPECT_EQ(map.MapEffect(), 2);
  EXPECT_EQ(map.AmbientSound(), 9);
  EXPECT_EQ(map.Width(), 30);
  EXPECT_EQ(map.Height(), 40);
  EXPECT_TRUE(map.MinimapDisabled());
  EXPECT_TRUE(map.Type4ItemsRefused());
  for (int layer = 0; layer < 9; ++layer) {
    SCOPED_TRACE(layer);
    EXPECT_EQ(map.Layer(layer).At(layer, 5), 100 + layer);
    // Cells no entry names: the fill tile in layer 0, empty elsewhere.
    EXPECT_EQ(map.Layer(layer).At(layer, 6), layer == 0 ? 42 : 0);
  }
  // The fill tile covers the whole grid, not just the map.
  EXPECT_EQ(map.Layer(0).At(249, 249), 42);

  sketch.minimapFlag = 1;
  sketch.itemFlag = 1;
  Load(sketch, 8);
  EXPECT_FALSE(map.MinimapDisabled());
  EXPECT_FALSE(map.Type4ItemsRefused());
}

// What each kind D does to a cell. Wall and block are seen after a
// first entry that set them (D 0 sets the wall, D 11 the block), so that
// "unchanged" and "cleared" tell apart.
TEST_F(MapLoadTest, KindsSetWallBlockAndList) {
  enum Effect { kKeep, kSet0, kSet1 };
  struct Row {
    int first;
    int last;
    Effect wall;
    Effect block;
    bool listed;
  };
  const Row rows[] = {
      {0, 0, kSet1, kSet0, false},   {1, 16, kKeep, kSet1, true},   {17, 17, kKeep, kKeep, false},
      {18, 18, kSet1, kSet0, false}, {19, 19, kKeep, kKeep, false}, {20, 28, kKeep, kSet1, true},
      {29, 36, kKeep, kKeep, true},  {37, 60, kKeep, kKeep, false},
  };
  MapSketch sketch = Room(70, 10);
  for (int d = 0; d <= 60; ++d) {
    sketch.specs.push_back({d, 1, 0});
    sketch.specs.push_back({d, 1, d});
    sketch.specs.push_back({d, 2, 11});
    sketch.specs.push_back({d, 2, d});
    sketch.specs.push_back({d, 3, d});
  }
  Load(sketch);

  for (const Row& row : rows) {
    for (int d = row.first; d <= row.last; ++d) {
      SCOPED_TRACE(d);
      EXPECT_EQ(map.SpecGrid().At(d, 3), d);
      EXPECT_EQ(map.WallGrid().At(d, 1), row.wall == kSet0 ? 0 : 1);
      EXPECT_EQ(map.BlockGrid().At(d, 2), row.block == kSet0 ? 0 : 1);
      EXPECT_EQ(map.WallGrid().At(d, 3), row.wall == kSet1 ? 1 : 0);
      EXPECT_EQ(map.BlockGrid().At(d, 3), row.block == kSet1 ? 1 : 0);
      EXPECT_EQ(map.SpecAt(d, 3), row.listed ? d - 1 : -1);
      // Only D 8 makes a door.
      EXPECT_EQ(map.DoorKeyAt(d, 3), d == TileKind::kDoor ? 0 : -1);
    }
  }
}

TEST_F(MapLoadTest, DoorsChestsAndWarps) {
  MapSketch sketch = Room();
  // A keyed door keeps its key when a D 8 names its cell later.
  sketch.doors = {{2, 2, 5}, {2, 2, 6}};
  sketch.specs = {{2, 2, 8}};
  sketch.chests = {{4, 4, 3}, {4, 4, 0}, {5, 4, 9}};
  sketch.warps = {
      {6, 6, 300, 1, 2, 0, 0},
      {7, 6, 301, 3, 4, 10, 1},
      {8, 6, 302, 5, 6, 0, 3},
      {9, 6, 303, 7, 8, 0, 0},
  };
  // Warps clear a wall or block that a kind set.
  sketch.specs.push_back({6, 6, 0});
  sketch.specs.push_back({9, 6, 11});
  Load(sketch);

  EXPECT_EQ(map.DoorKeyAt(2, 2), 6);
  EXPECT_EQ(map.SpecAt(2, 2), TileKind::kClosedDoor);
  EXPECT_EQ(map.Doors().size(), 3u);
  // A chest listed twice takes the later key, also 0.
  EXPECT_EQ(map.ObjectValueAt(4, 4), 0);
  EXPECT_EQ(map.ObjectValueAt(5, 4), 9);
  EXPECT_EQ(map.Chests().size(), 2u);

  const struct {
    int x;
    int level;
    std::uint8_t kind;
    std::uint8_t block;
    int doorKey;
    int spec;
  } warps[] = {
      {6, 0, MapController::kWarp, 0, -1, -1},
      {7, 10, MapController::kWarpWithLevel, 1, 0, TileKind::kClosedDoor},
      {8, 0, MapController::kWarp, 1, 3, TileKind::kClosedDoor},
      {9, 0, MapController::kWarp, 0, -1, 10},
  };
  for (const auto& w : warps) {
    SCOPED_TRACE(w.x);
    EXPECT_EQ(map.WarpLevelAt(w.x, 6), w.level);
    EXPECT_EQ(map.WarpKindGrid().At(w.x, 6), w.kind);
    EXPECT_EQ(map.WallGrid().At(w.x, 6), 0);
    EXPECT_EQ(map.BlockGrid().At(w.x, 6), w.block);
    EXPECT_EQ(map.DoorKeyAt(w.x, 6), w.doorKey);
    EXPECT_EQ(map.SpecAt(w.x, 6), w.spec);
  }
  const MapWarp& first = map.Warps().front();
  EXPECT_EQ(first.targetMap, 300);
  EXPECT_EQ(first.targetX, 1);
  EXPECT_EQ(first.targetY, 2);
}

TEST_F(MapLoadTest, SignsAndBossSpawns) {
  MapSketch sketch = Room();
  sketch.signs = {{3, 4, "Gate", "Closed at night"}};
  sketch.spawnNpcIds = {1, 99};
  Load(sketch);
  ASSERT_EQ(map.Signs().size(), 1u);
  EXPECT_EQ(map.Signs()[0].text, "\x05GateClosed at night");
  EXPECT_EQ(map.WarpKindGrid().At(3, 4), MapController::kSign);
  // NPC 1 is no boss, and the table lacks NPC 99.
  EXPECT_FALSE(map.HasSpecialNpc());

  sketch.spawnNpcIds = {1, kBossNpc};
  Load(sketch);
  EXPECT_TRUE(map.HasSpecialNpc());
  // A map without signs leaves none from the previous one.
  sketch.signs.clear();
  sketch.spawnNpcIds.clear();
  Load(sketch);
  EXPECT_TRUE(map.Signs().empty());
  EXPECT_FALSE(map.HasSpecialNpc());
}

// The 1-byte fields reach 252 while the grids end at 249: sizes are held at
// the grid's edge and entries beyond it are not stored anywhere.
TEST_F(MapLoadTest, NothingIsStoredBeyondTheGrids) {
  MapSketch sketch = Room(252, 251);
  for (int c = 249; c <= 252; ++c) {
    sketch.doors.push_back({c, 1, 1});
    sketch.chests.push_back({1, c, 1});
    sketch.specs.push_back({c, c, 11});
    sketch.warps.push_back({c, 2, 1, 1, 1});
    sketch.signs.push_back({2, c, "", "far"});
    for (auto& layer : sketch.layers) layer.push_back({c, 3, 7});
  }
  Load(sketch);
  EXPECT_EQ(map.Width(), 249);
  EXPECT_EQ(map.Height(), 249);
  EXPECT_EQ(map.Doors().size(), 1u);
  EXPECT_EQ(map.Chests().size(), 1u);
  EXPECT_EQ(map.Specs().size(), 1u);
  EXPECT_EQ(map.Warps().size(), 1u);
  EXPECT_EQ(map.Signs().size(), 1u);
  EXPECT_EQ(map.Layer(8).At(249, 3), 7);
  EXPECT_TRUE(map.IsBlocked(249, 249));
  EXPECT_FALSE(map.IsBlocked(250, 250));
  EXPECT_EQ(map.EdgeGrid(MapController::kEdgeXPlus).At(249, 0), 1);
}

// The map number is taken first, whatever the file holds. A file that is
// no whole map loads nothing: the previous map stays. Only a foreign magic
// also skips the edge computation (seen here over a model whose grids were
// cleared after its edges were computed).
TEST_F(MapLoadTest, UnusableFilesKeepThePreviousMap) {
  MapSketch good = Room(10, 10);
  good.name = "Good";
  good.doors = {{3, 3, 0}};
  good.specs = {{4, 4, 18}};
  const std::string bytes = EncodeMapFile(good);
  std::string foreign = bytes;
  foreign[0] = 'X';

  const struct {
    const char* name;
    std::optional<std::string> file;
    bool edgesComputed;
  } cases[] = {
      {"missing", std::nullopt, true},
      {"empty", "", true},
      {"shorter than the magic", "QM", true},
      {"foreign magic", foreign, false},
      {"header only", bytes.substr(0, MapFile::kHeaderSize), true},
      {"cut in the doors", bytes.substr(0, MapFile::kHeaderSize + 3), true},
      {"cut in a layer", bytes.substr(0, bytes.size() - 1), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load(good, 1);
    map.ClearMap();
    if (c.file) WriteMap(2, *c.file);
    map.LoadMap(2);
    EXPECT_EQ(map.MapId(), 2);
    EXPECT_EQ(map.MapName(), "Good");
    EXPECT_EQ(map.Width(), 10);
    EXPECT_TRUE(map.Doors().empty());
    // Edges of (3, 4) next to the void cell, computed from the cleared grid
    // or left as they were.
    EXPECT_EQ(map.EdgeGrid(MapController::kEdgeXPlus).At(3, 4), c.edgesComputed ? 0 : 1);
    std::filesystem::remove(PathOf(2));
  }
}

TEST_F(MapLoadTest, MusicFollowsTheMusicControl) {
  const struct {
    const char* name;
    int current;  // the track last requested, by a map loaded before
    bool playing;
    int track;
    int control;
    bool requested;
    int stops;
    int controlAfter;
  } cases[] = {
      {"same track still playing", 12, true, 12, 0, false, 0, 0},
      {"same track ended", 12, false, 12, 3, true, 0, 3},
      {"other track", 11, true, 12, 0, true, 0, 0},
      {"always restarted", 12, true, 12, 1, true, 0, 1},
      {"always restarted 4", 12, true, 12, 4, true, 0, 4},
      {"only when silent, playing", 0, true, 12, 2, false, 0, 2},
      {"only when silent, silent", 0, false, 12, 5, true, 0, 5},
      {"no track, stop", 0, true, 0, 7, false, 1, 0},
      {"no track, keep", 0, true, 0, 3, false, 0, 0},
      {"track with stop", 0, true, 12, 6, false, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MapSketch sketch = Room();
    if (c.current != 0) {
      sketch.music = c.current;
      sketch.musicControl = 1;
      Load(sketch);
    }
    music = FakeMusic{};
    music.map = &map;
    music.playing = c.playing;
    sketch.music = c.track;
    sketch.musicControl = c.control;
    Load(sketch);
    EXPECT_EQ(music.requests,
              c.requested ? std::vector<std::int32_t>{c.track} : std::vector<std::int32_t>{});
    EXPECT_EQ(music.stops, c.stops);
    EXPECT_EQ(map.MusicControl(), c.controlAfter);
    if (c.requested) {
      EXPECT_EQ(map.CurrentMusic(), c.track);
    }
  }
}

TEST_F(MapLoadTest, EdgeFlagsFaceTheMapEdgeAndVoidCells) {
  MapSketch sketch = Room(9, 9);
  sketch.specs = {{5, 5, TileKind::kVoid}};
  Load(sketch);
  const auto edge = [this](MapController::Edge side, int x, int y) {
    return map.EdgeGrid(side).At(x, y);
  };
  for (int i = 0; i <= 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(edge(MapController::kEdgeXMinus, 0, i), 1);
    EXPECT_EQ(edge(MapController::kEdgeXPlus, 9, i), 1);
    EXPECT_EQ(edge(MapController::kEdgeYMinus, i, 0), 1);
    EXPECT_EQ(edge(MapController::kEdgeYPlus, i, 9), 1);
    EXPECT_EQ(edge(MapController::kEdgeXMinus, 1, i), 0);
    EXPECT_EQ(edge(MapController::kEdgeXPlus, 8, i), 0);
  }
  for (int side = 0; side < MapController::kEdgeCount; ++side)
    EXPECT_EQ(edge(MapController::Edge(side), 5, 5), 0);
  EXPECT_EQ(edge(MapController::kEdgeXPlus, 4, 5), 1);
  EXPECT_EQ(edge(MapController::kEdgeXMinus, 6, 5), 1);
  EXPECT_EQ(edge(MapController::kEdgeYPlus, 5, 4), 1);
  EXPECT_EQ(edge(MapController::kEdgeYMinus, 5, 6), 1);
  EXPECT_EQ(edge(MapController::kEdgeYPlus, 4, 5), 0);

  // A smaller map leaves the edges beyond its size as they were.
  Load(Room(4, 4));
  EXPECT_EQ(edge(MapController::kEdgeXPlus, 4, 2), 1);
  EXPECT_EQ(edge(MapController::kEdgeXPlus, 9, 2), 1);
  EXPECT_EQ(edge(MapController::kEdgeXPlus, 4, 5), 1);
}

TEST_F(MapLoadTest, ReadHeaderIdRecordsSizeAndRevisions) {
  MapSketch sketch = Room();
  sketch.revision1 = 7;
  sketch.revision2 = 9000;
  const std::string bytes = EncodeMapFile(sketch);
  WriteMap(3, bytes);
  map.ReadHeaderId(3);
  EXPECT_EQ(map.LocalFileSize(), static_cast<std::int32_t>(bytes.size()));
  EXPECT_EQ(map.LocalRevision1(), 7);
  EXPECT_EQ(map.LocalRevision2(), 9000);

  // Too short to tell: the revisions stay.
  WriteMap(4, "QM");
  map.ReadHeaderId(4);
  EXPECT_EQ(map.LocalFileSize(), 2);
  EXPECT_EQ(map.LocalRevision1(), 7);
  // A missing file has size -1, which no server sends; the revisions stay.
  map.ReadHeaderId(5);
  EXPECT_EQ(map.LocalFileSize(), -1);
  EXPECT_EQ(map.LocalRevision2(), 9000);
  // Another magic reads as revisions 0.
  WriteMap(6, "XYZ" + bytes.substr(3));
  map.ReadHeaderId(6);
  EXPECT_EQ(map.LocalRevision1(), 0);
  EXPECT_EQ(map.LocalRevision2(), 0);
}

// The received bytes are stored as they came and read like any map file.
TEST_F(MapLoadTest, SavedMapIsTheTransferByteForByte) {
  std::filesystem::create_directories(MapsFolder());
  const auto maps = sampledata::SampleMaps();
  for (const auto& [number, sketch] : maps) {
    SCOPED_TRACE(number);
    const std::string bytes = EncodeMapFile(sketch);
    map.SetTransferBytes(bytes);
    map.SaveMapFile(number + 100);
    EXPECT_EQ(FileBytes(number + 100), bytes);
    map.LoadMap(number + 100);
    EXPECT_EQ(map.MapName(), sketch.name);
    EXPECT_EQ(map.Width(), sketch.width);
    EXPECT_EQ(map.Signs().size(), sketch.signs.size());
  }
}

TEST_F(MapLoadTest, DamagedTransferNeverReplacesAFile) {
  const std::string good = EncodeMapFile(Room());
  WriteMap(8, good);
  std::string withZero = good;
  withZero[MapFile::kHeaderSize] = '\0';
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {{"a 0 byte", withZero}, {"no magic", "XMF" + good.substr(3)}, {"empty", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    map.SetTransferBytes(c.bytes);
    map.SaveMapFile(8);
    EXPECT_EQ(FileBytes(8), good);
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(MapsFolder()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(MapLoadTest, SaveWritesToTheNameThatExists) {
  folder.Write("Maps/00009.QMF", "old");
  map.SetTransferBytes(EncodeMapFile(Room()));
  map.SaveMapFile(9);
  EXPECT_EQ(platform::ReadWholeFile(folder.Path() / "Maps/00009.QMF"), map.TransferBytes());
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "maps"));

  // Without a maps folder nothing is written and nothing fails.
  std::filesystem::remove_all(folder.Path() / "Maps");
  map.SaveMapFile(9);
  EXPECT_FALSE(std::filesystem::exists(PathOf(9)));
}

}  // namespace
}  // namespace world
