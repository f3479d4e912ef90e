// Warp 1, 5, 6 and 8 and Door 13 and 14: the warp's requests against the
// map's request log, its files in a maps folder, and what the lists, the
// chat, the sounds and the status line were asked, against recorders.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dispatch/dispatch_fixture.h"
#include "dispatch/game_fakes.h"
#include "dispatch/nearby_record.h"
#include "platform/file_lookup.h"
#include "sampledata/map_writer.h"
#include "support/logging_game_screen.h"
#include "support/temp_folder.h"
#include "ui/game_controller.h"
#include "world/item_values.h"
#include "world/map_file.h"
#include "world/map_harness.h"
#include "world/table_fixtures.h"
#include "world/tile_kind.h"
#include "world/warp_requests.h"

namespace dispatch::test {
namespace {

using Strings = std::vector<std::string>;
using world::fixtures::WarpIntoMap;
using world::fixtures::WarpWithinMap;

// Message families given to Dispatch: warp messages go under 19 (actions 1, 5, 6 and 8 here) and
// door messages under 34 (actions 13 and 14).
constexpr std::uint8_t kWarp = 19;
constexpr std::uint8_t kDoor = 34;
// The own character's id, set as client.ownId and used for every CharacterEntry these tests place
// or send.
constexpr std::int32_t kOwnId = 7;
// The key item's specValue. DoorTest sends it as a locked door's key number, so the status line
// can name "Brass key".
constexpr std::int32_t kKey = 12;

// The harbour (map 1) with a door at 7, 0 and no minimap, the cave (map 2,
// revisions 4 and 6, a dangerous one) and the own character at 5, 5.
struct WarpFixture : DispatchFixture {
  // Members are built in declaration order before this body runs, so the maps folder and harness
  // already exist here. Both map files must be written before LoadMap(1) reads map 1 from that
  // folder.
  WarpFixture() {
    recorder.Connect(services);
    sampledata::MapSketch harbour;
    harbour.name = "Harbour";
    harbour.width = 15;
    harbour.height = 15;
    harbour.minimapFlag = 0;
    harbour.specs.push_back({7, 0, world::TileKind::kDoor});
    // The door's graphic on layer 2. DoorTest expects it to become 104 once the door opens.
    harbour.layers[2].push_back({7, 0, 103});
    WriteMap(1, harbour);
    WriteMap(2, Cave());
    harness.map.SetMapId(1);
    harness.map.LoadMap(1);
    services.map = &harness.map;
    // Texts come back as "L" plus their number, so log lines show which text was used. For
    // example, "L32 Tide cave" is text 32 followed by the map name.
    services.text = [](std::int32_t n) { return "L" + std::to_string(n); };
    services.gameController = &controller;
    // Each map-change hook only appends to the shared log, so tests can check the order of the
    // hooks. A warp 1 logs "hide service windows" before "cancel cast".
    services.mapChange.cancelCast = [this] { log.push_back("cancel cast"); };
    services.mapChange.hideServiceWindows = [this] { log.push_back("hide service windows"); };
    services.mapChange.hideBossBars = [this] { log.push_back("hide boss bars"); };
    // Each cell of distance from the own character costs 200, counting across plus down. A door at
    // 7, 2 seen from 5, 5 is 2 + 3 = 5 cells, giving -1000. At 7, 0 it is 7 cells, giving -1400.
    services.mapChange.distanceAttenuation = [this](std::int32_t x, std::int32_t y) {
      return -200 * (std::abs(x - players.GetX(kOwnId)) + std::abs(y - players.GetY(kOwnId)));
    };
    // The controller gets its own service set. Its screen writes into the same log, so status
    // lines land between the recorder's lines. Its item table lets key numbers resolve to names.
    ui::OwnActionServices own;
    own.sfx = &sfx;
    own.screen = &screen;
    own.items = &items;
    own.text = services.text;
    own.pairedText = services.pairedText;
    controller.Connect(own);
    // The own id must be set before PlaceOwn, so the controller syncs the right character. The
    // view starts at 5, 5, which WarpRefreshTest relies on.
    client.ownId = kOwnId;
    PlaceOwn(5, 5);
  }

  static sampledata::MapSketch Cave() {
    sampledata::MapSketch cave;
    cave.name = "Tide cave";
    // These revisions match what the tests announce in WarpIntoMap(2, 4, 6, ...). When they match,
    // only the announced size decides whether the local file is used.
    cave.revision1 = 4;
    cave.revision2 = 6;
    cave.type = 3;
    cave.width = 9;
    cave.height = 9;
    return cave;
  }
  void WriteMap(std::int32_t number, const sampledata::MapSketch& sketch) {
    // The file is written by its relative map path inside the temp folder. FileBytes reads it back
    // through the folder's full path.
    maps.Write(world::MapFile::PathOf("", number), sampledata::EncodeMapFile(sketch));
  }
  std::string FileBytes(std::int32_t number) const {
    // Yields "<missing>" when no file exists, so a test can check that no file was written under a
    // number, as with map 0.
    return platform::ReadWholeFile(world::MapFile::PathOf(maps.Path(), number))
        .value_or("<missing>");
  }
  void PlaceOwn(std::int32_t x, std::int32_t y) {
    world::CharacterEntry own;
    own.id = kOwnId;
    own.x = x;
    own.y = y;
    players.Add(own);
    controller.SyncOwnPosition(kOwnId);
  }
  void Ticks(int n) {
    // One Tick120 is one tick. The warp tests count in these: 10 for the leave wait and 20 for a
    // resend.
    for (int i = 0; i < n; ++i) harness.map.Tick120();
  }
  world::MapController& Map() { return harness.map; }
  Strings& Sent() { return harness.warpLog; }
  // The size of the cave file on disk. Announcing exactly this size keeps the local file;
  // announcing one byte more or less starts a download.
  std::uint32_t CaveSize() const { return static_cast<std::uint32_t>(FileBytes(2).size()); }
  // A cave of another revision: the file the server sends for map 2.
  static std::string NewCave() {
    sampledata::MapSketch cave = Cave();
    // A changed revision and name make the encoded bytes differ from the stored cave, so a
    // comparison shows whether the file was replaced.
    cave.revision1 = 5;
    cave.name = "New cave";
    return sampledata::EncodeMapFile(cave);
  }
  // Warp 1 into map 2 for a file the client lacks: the download starts.
  void StartDownload(std::uint32_t size) {
    // The announced revision 4 matches the stored cave, so the download is caused by the size the
    // caller passes. 41 is the warp's id, echoed back as "accept 2 41".
    Dispatch(kWarp, 1, WarpIntoMap(2, 5, 6, size, 41));
    EXPECT_TRUE(Map().MapDownloading());
    // Clearing the log and sent requests here means later expectations see only what happens after
    // the download starts.
    log.clear();
    Sent().clear();
  }

  RecordingGame recorder{log};
  test_support::TempFolder maps;
  world::MapHarness harness{maps.Path()};
  ui::GameController controller{players, harness.map};
  test_support::LoggingGameScreen screen{log};
  world::ItemValues items = KeyTable();

  static world::ItemValues KeyTable() {
    // A one-piece table with a single key item. Looking up key 12 yields "Brass key"; an unknown
    // key such as 99 yields an empty name.
    world::ItemValue key = world::fixtures::Named<world::ItemValue>("Brass key");
    key.type = static_cast<std::uint8_t>(world::ItemType::Key);
    key.specValue = kKey;
    return world::fixtures::LoadedFrom<world::ItemValues>({world::fixtures::OnePiece(
        world::fixtures::Numbered(std::vector<world::ItemValue>{key}), 1)});
  }
};

TEST(WarpRequestTest, WithinTheMapTheAcceptGoesOutAtOnce) {
  WarpFixture f;
  // Map 1 is already the current map, so no file check is needed. The accept goes out at once with
  // the warp's id, 300.
  f.Dispatch(kWarp, 1, WarpWithinMap(1, 300));
  EXPECT_EQ(f.log, (Strings{"hide service windows", "cancel cast"}));
  EXPECT_EQ(f.Sent(), Strings{"accept 1 300"});
  EXPECT_TRUE(f.Map().WarpInProgress());
  EXPECT_TRUE(f.Map().ActionsLocked());
  // No answer in 20 ticks: the request, already used, does nothing again.
  f.Ticks(40);
  EXPECT_EQ(f.Sent(), Strings{"accept 1 300"});
}

TEST(WarpRequestTest, IntoAMapByItsLocalFile) {
  struct Row {
    const char* what;
    std::int32_t sizeOff;
    Strings sent;
    bool downloading;
  };
  const Row rows[] = {
      {"the file matches", 0, {"accept 2 41"}, false},
      {"the server's file is a byte longer", 1, {"typing off"}, true},
      {"the server's file is a byte shorter", -1, {"typing off"}, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    WarpFixture f;
    // The revisions match the stored cave, so only sizeOff decides. At 0 the accept goes out; at
    // plus or minus 1, "typing off" is sent and the file is downloaded instead.
    f.Dispatch(kWarp, 1, WarpIntoMap(2, 4, 6, f.CaveSize() + r.sizeOff, 41));
    EXPECT_EQ(f.Sent(), r.sent);
    EXPECT_EQ(f.Map().MapDownloading(), r.downloading);
    EXPECT_TRUE(f.Map().WarpInProgress());
    // The load screen asks for the file once.
    std::int32_t map = 0;
    std::int32_t warpId = 0;
    // TakeMapRequest hands out the request only while downloading, and the second call shows it is
    // consumed.
    EXPECT_EQ(f.Map().TakeMapRequest(map, warpId), r.downloading);
    EXPECT_FALSE(f.Map().TakeMapRequest(map, warpId));
  }
}

TEST(WarpRequestTest, HeldWhileAMapIsBusyOrTheLeaveWaitRuns) {
  struct Row {
    const char* what;
    void (*before)(WarpFixture&);
    // The ticks after which the request is applied; 0 at once.
    int appliedAfter;
  };
  const Row rows[] = {
      {"a view walk", [](WarpFixture& f) { f.Map().StartViewWalk(0); }, 0},
      {"the leave wait", [](WarpFixture& f) { f.Map().StartLeaveWait(); }, 10},
      // The count-down that the request starts applies it.
      {"a map file awaited", [](WarpFixture& f) { f.StartDownload(f.CaveSize() + 1); }, 20},
      {"a warp awaiting its answer",
       [](WarpFixture& f) {
         f.Dispatch(kWarp, 1, WarpWithinMap(1, 300));
         f.Sent().clear();
       },
       20},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    WarpFixture f;
    r.before(f);
    // Taken before the second warp, to prove the held request leaves the pending map and the
    // download state alone until it is applied.
    const std::int32_t pending = f.Map().PendingMap();
    const bool downloading = f.Map().MapDownloading();
    f.Dispatch(kWarp, 1, WarpWithinMap(1, 8));
    if (r.appliedAfter > 0) {
      // Ticking one short of the delay and then exactly one more pins the tick on which the held
      // accept goes out.
      f.Ticks(r.appliedAfter - 1);
      EXPECT_TRUE(f.Sent().empty());
      EXPECT_EQ(f.Map().PendingMap(), pending);
      EXPECT_EQ(f.Map().MapDownloading(), downloading);
      f.Ticks(1);
    }
    EXPECT_EQ(f.Sent(), Strings{"accept 1 8"});
  }
}

TEST(WarpFileTest, TheAwaitedFileIsWrittenAndAcceptedOnceMoreAfter20Ticks) {
  WarpFixture f;
  const std::string cave = WarpFixture::NewCave();
  f.StartDownload(static_cast<std::uint32_t>(cave.size()));
  f.Dispatch(kWarp, 8, cave);
  EXPECT_EQ(f.FileBytes(2), cave);
  // The finished file is written, and the warp is accepted at once with its id. The download ends
  // and TransferKind becomes 2.
  EXPECT_EQ(f.Sent(), Strings{"accept 2 41"});
  EXPECT_EQ(f.log, Strings{"typing on"});
  EXPECT_FALSE(f.Map().MapDownloading());
  EXPECT_EQ(f.Map().TransferKind(), 2);
  // The accept is sent once more after exactly 20 ticks, and never again: after 60 further ticks
  // there are still only two.
  f.Ticks(19);
  EXPECT_EQ(f.Sent(), Strings{"accept 2 41"});
  f.Ticks(1);
  EXPECT_EQ(f.Sent(), (Strings{"accept 2 41", "accept 2 41"}));
  f.Ticks(60);
  EXPECT_EQ(f.Sent().size(), 2u);
}

TEST(WarpFileTest, AnUnaskedOrCutFileReplacesNothing) {
  WarpFixture f;
  const std::string old = f.FileBytes(2);
  const std::string cave = WarpFixture::NewCave();
  // No warp asked for it: nothing at all happens.
  f.Dispatch(kWarp, 8, cave);
  EXPECT_EQ(f.FileBytes(2), old);
  EXPECT_TRUE(f.Sent().empty());
  EXPECT_TRUE(f.log.empty());
  // Cut short by a byte: the old file stays and the warp goes on.
  f.StartDownload(static_cast<std::uint32_t>(cave.size()));
  // A file one byte short of the announced size leaves the stored cave as it was. The download
  // still ends and the warp is accepted.
  f.Dispatch(kWarp, 8, cave.substr(0, cave.size() - 1));
  EXPECT_EQ(f.FileBytes(2), old);
  EXPECT_EQ(f.Sent(), Strings{"accept 2 41"});
  EXPECT_FALSE(f.Map().MapDownloading());
}

TEST(WarpFileTest, TheInitCodeCarriesTheFileToo) {
  WarpFixture f;
  const std::string cave = WarpFixture::NewCave();
  f.StartDownload(static_cast<std::uint32_t>(cave.size()));
  // Init code 4 writes the awaited file and sends the accept just as warp action 8 does.
  PacketProcessor(f.services).DispatchInitData(4, cave);
  EXPECT_EQ(f.FileBytes(2), cave);
  EXPECT_EQ(f.Sent(), Strings{"accept 2 41"});
}

TEST(WarpDoneTest, WithinTheMapTheListsAreFilledAgainAndTheItemsStay) {
  WarpFixture f;
  f.Dispatch(kWarp, 1, WarpWithinMap(1, 8));
  f.log.clear();
  // Warp done of kind 1 (within the map): only NPCs are cleared. The own character and the view
  // move to 9, 3, and actions unlock at once, while the warp flag clears on the next tick.
  f.Dispatch(kWarp, 5, Num(1, 1) + NearbyRecord({{"aria", CharacterEntry(kOwnId, 9, 3)}}, "", ""));
  EXPECT_EQ(f.log, (Strings{"npcs cleared"}));
  EXPECT_EQ(f.players.GetX(kOwnId), 9);
  EXPECT_EQ(f.Map().ViewTileX(), 9);
  EXPECT_EQ(f.Map().ViewTileY(), 3);
  EXPECT_FALSE(f.Map().ActionsLocked());
  EXPECT_TRUE(f.Map().WarpInProgress());
  f.Ticks(1);
  EXPECT_FALSE(f.Map().WarpInProgress());
  // The count-down was stopped: nothing is sent again.
  f.Ticks(40);
  EXPECT_EQ(f.Sent(), Strings{"accept 1 8"});
}

TEST(WarpDoneTest, IntoAnotherMapEverythingIsEmptiedAndTheMapLoaded) {
  WarpFixture f;
  f.Dispatch(kWarp, 1, WarpIntoMap(2, 4, 6, f.CaveSize(), 41));
  f.log.clear();
  // Kind 2 into map 2 arriving at 3, 4 empties effects, NPCs, map items and boss bars. It then
  // loads the cave, shows its name line, and plays sound 38.
  f.Dispatch(kWarp, 5,
             Num(2, 1) + Num(2, 2) + Num(2, 1) +
                 NearbyRecord({{"aria", CharacterEntry(kOwnId, 3, 4)}}, "", ""));
  EXPECT_EQ(f.log, (Strings{"clear effects", "npcs cleared", "map items cleared", "hide boss bars",
                            "no minimap", "system line 3 0 'L32 Tide cave'",
                            "system line 3 0 'L426'", "sound 38"}));
  EXPECT_EQ(f.Map().MapId(), 2);
  EXPECT_EQ(f.Map().MapName(), "Tide cave");
  EXPECT_EQ(f.Map().ViewTileX(), 3);
  EXPECT_EQ(f.Map().ViewTileY(), 4);
  // The arrival effect plays on the own character.
  EXPECT_TRUE(f.players.GetById(kOwnId).effect.start);
  EXPECT_EQ(f.players.GetById(kOwnId).effect.number, 3);
  EXPECT_FALSE(f.Map().ActionsLocked());
  f.Ticks(1);
  EXPECT_FALSE(f.Map().WarpInProgress());
}

TEST(WarpDoneTest, IntoTheSameMapNumberNoNameLine) {
  WarpFixture f;
  // Here map number 1 equals the current map and no warp was asked for first. No system line is
  // shown, the name stays, and no arrival effect starts.
  f.Dispatch(kWarp, 5,
             Num(2, 1) + Num(1, 2) + Num(0, 1) +
                 NearbyRecord({{"aria", CharacterEntry(kOwnId, 3, 4)}}, "", ""));
  EXPECT_EQ(std::count_if(f.log.begin(), f.log.end(),
                          [](const std::string& line) { return line.starts_with("system line"); }),
            0);
  EXPECT_EQ(f.Map().MapName(), "Harbour");
  EXPECT_FALSE(f.players.GetById(kOwnId).effect.start);
}

TEST(WarpDoneTest, AnotherKindOnlyStopsTheCountDownAndTheHold) {
  WarpFixture f;
  f.Dispatch(kWarp, 1, WarpWithinMap(1, 8));
  f.log.clear();
  // Kind 3 leaves the log empty and does not move the own character from 5, 5. It only unlocks
  // actions and ends the warp on the next tick.
  f.Dispatch(kWarp, 5, Num(3, 1) + NearbyRecord({{"aria", CharacterEntry(kOwnId, 9, 3)}}, "", ""));
  EXPECT_TRUE(f.log.empty());
  EXPECT_EQ(f.players.GetX(kOwnId), 5);
  EXPECT_FALSE(f.Map().ActionsLocked());
  f.Ticks(1);
  EXPECT_FALSE(f.Map().WarpInProgress());
}

TEST(WarpRefreshTest, RightAfterEnteringTheCurrentMapsFileIsReplacedAndReloaded) {
  WarpFixture f;
  // With no map pending, warp 6 applies to the current map 1. The file is written as map 1, never
  // as map 0.
  ASSERT_EQ(f.Map().PendingMap(), 0);
  sampledata::MapSketch refreshed;
  refreshed.name = "Harbour at night";
  refreshed.width = 15;
  refreshed.height = 15;
  const std::string bytes = sampledata::EncodeMapFile(refreshed);
  f.Dispatch(kWarp, 6, bytes);
  EXPECT_EQ(f.FileBytes(1), bytes);
  EXPECT_EQ(f.FileBytes(0), "<missing>");
  EXPECT_EQ(f.Map().MapName(), "Harbour at night");
  // The refresh reloads the map's name but keeps characters and the view. It clears map items,
  // NPCs and boss bars, after the sound and the two text lines.
  EXPECT_EQ(f.log, (Strings{"sound 6", "local line 6 2 'L119' 'L120'", "system line 6 2 'L120'",
                            "map items cleared", "npcs cleared", "hide boss bars"}));
  // The characters stay.
  EXPECT_TRUE(f.players.Exists(kOwnId));
  EXPECT_EQ(f.Map().ViewTileX(), 5);
}

TEST(DoorTest, TheDoorOpensHeardFromItsDistance) {
  WarpFixture f;
  // 2 + 5: five cells from the own character at 5, 5.
  f.PlaceOwn(5, 5);
  // Each door open is heard with the attenuation for the cell it names. Opening turns tile 103
  // into 104 and unblocks 7, 0.
  f.Dispatch(kDoor, 13, Num(7, 1) + Num(2, 1));
  f.Dispatch(kDoor, 13, Num(7, 1) + Num(0, 1));
  EXPECT_EQ(f.log, (Strings{"sound 24 at -1000", "sound 24 at -1400"}));
  EXPECT_EQ(f.Map().Layer(2).At(7, 0), 104);
  EXPECT_FALSE(f.Map().IsBlocked(7, 0));
}

TEST(DoorTest, ALockedDoorNamesItsKey) {
  struct Row {
    std::uint32_t key;
    const char* status;
  };
  const Row rows[] = {{kKey, "status 3 'L115 - Brass key'"}, {99, "status 3 'L115 - '"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key);
    WarpFixture f;
    // The key number goes as a two-byte field. An unknown key still gives the status line, just
    // with an empty name after "L115 - ".
    f.Dispatch(kDoor, 14, Num(r.key, 2));
    EXPECT_EQ(f.log, (Strings{r.status, "message 1 0 'T44' 'M44'", "sound 25"}));
  }
}

}  // namespace
}  // namespace dispatch::test
