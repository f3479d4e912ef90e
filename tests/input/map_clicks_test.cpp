#include "input/map_clicks.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/animation_controller.h"
#include "sampledata/map_writer.h"
#include "support/logging_game_screen.h"
#include "support/logging_sfx.h"
#include "support/request_recorder.h"
#include "support/temp_folder.h"
#include "ui/game_controller.h"
#include "world/item_values.h"
#include "world/map_file.h"
#include "world/map_harness.h"
#include "world/players_peer.h"

namespace input {
namespace {

using Log = std::vector<std::string>;
using platform::Point;

class Keys : public ui::OwnEquipmentService {
 public:
  bool HasKey(std::int32_t key) const override { return held.count(key) != 0; }
  std::int32_t EquippedItem(std::int32_t) const override { return 0; }
  std::set<std::int32_t> held;
};

// Around the own character at (5, 5): a locker and two chests beside it, a
// locker further off, a sign, boards, a jukebox, two doors and a seat.
sampledata::MapSketch Square() {
  sampledata::MapSketch m;
  m.name = "square";
  m.width = 20;
  m.height = 20;
  m.specs = {{6, 5, 16},  {5, 6, 9},   {4, 5, 9},  {10, 10, 16}, {12, 3, 21},
             {0, 12, 20}, {14, 3, 28}, {16, 3, 8}, {16, 6, 8},   {10, 6, 2}};
  m.chests = {{5, 6, 0}, {4, 5, 7}};
  m.doors = {{16, 3, 0}, {16, 6, 9}};
  m.signs = {{8, 8, "Harbour", "Boats leave at dawn."}, {8, 10, "", "Mind the tide."}};
  return m;
}

class MapClicksTest : public testing::Test {
 protected:
  static constexpr std::int32_t kOwn = 1;

  MapClicksTest() {
    folder.Write(std::filesystem::path("maps") / world::MapFile::PathOf("", 1).filename(),
                 sampledata::EncodeMapFile(Square()));
    harness.map.LoadMap(1);
    Place(kOwn, 5, 5);
    game.SyncOwnPosition(kOwn);
    ui::OwnActionServices own;
    own.requests = &wire.requests;
    own.hub = &hub;
    own.sfx = &sfx;
    own.items = &items;
    own.equipment = &keys;
    own.screen = &screen;
    own.ownId = [] { return kOwn; };
    own.text = [](std::int32_t n) { return "T" + std::to_string(n); };
    own.pairedText = [](std::int32_t n, bool second) {
      return (second ? "M" : "C") + std::to_string(n);
    };
    game.Connect(own);
    harness.map.GetPathFinder().Connect({[] { return kOwn; }, nullptr, nullptr, nullptr, nullptr});
  }

  void Place(std::int32_t id, std::int32_t x, std::int32_t y) {
    world::CharacterEntry entry;
    entry.id = id;
    entry.name = "walker" + std::to_string(id);
    entry.x = x;
    entry.y = y;
    harness.players.Add(entry);
  }
  // A press point on the object at a cell, for the view at rest.
  Point OnCell(Point cell) const {
    return {harness.map.ViewPixelX() + 32 * (cell.x - cell.y) + 316,
            harness.map.ViewPixelY() + 16 * (cell.x + cell.y) + 160};
  }
  // Moves the pointer to some point over the cell.
  void PointAt(Point cell) {
    for (int py = 0; py < 480; py += 2)
      for (int px = 0; px < 640; px += 2) {
        harness.map.SetMousePosition(px, py);
        if (harness.map.MouseTileX() == cell.x && harness.map.MouseTileY() == cell.y) return;
      }
    FAIL() << "no point over " << cell.x << ", " << cell.y;
  }
  // The requests a sender call makes, to compare with what was sent.
  template <class Send>
  static std::vector<std::string> Sent(Send send) {
    test_support::RequestRecorder expected;
    send(expected.requests);
    return expected.sink.Lines();
  }

  test_support::TempFolder folder;
  world::MapHarness harness{folder.Path() / "maps"};
  Log log;
  test_support::RequestRecorder wire;
  core::AnimationController hub{true, {}, {}};
  test_support::LoggingSfx sfx{log};
  world::ItemValues items{"/nonexistent", false};
  Keys keys;
  test_support::LoggingGameScreen screen{log};
  ui::GameController game{harness.players, harness.map};
  bool messageOpen = false;
  MapClicks clicks{{harness.map, harness.players, game, &wire.requests, &hub, &sfx, &screen,
                    nullptr, [] { return kOwn; },
                    [](std::int32_t n) { return "T" + std::to_string(n); },
                    [this] { return messageOpen; }, [this] { log.push_back("hold input"); }}};
};

TEST_F(MapClicksTest, ALeftPressActsOnWhatLiesUnderItOrWalks) {
  using Op = protocol::PacketOperator;
  struct Case {
    const char* what;
    Point object;   // where the press lies
    Point pointer;  // the cell under the pointer (the view shows only some)
    std::vector<std::string> sent;
    Log log;
    std::optional<Point> walkTo;  // the end of the path found
  };
  const std::vector<Case> cases = {
      {"locker beside", {6, 5}, {6, 5}, Sent([](Op& r) { r.SendLocker13(6, 5); }), {}, {}},
      {"chest beside", {5, 6}, {5, 6}, Sent([](Op& r) { r.SendChest13(5, 6); }), {}, {}},
      {"chest without its key",
       {4, 5},
       {4, 5},
       {},
       {"status 3 'T114 - '", "message 1 0 'C43' 'M43'", "sound 25"},
       {}},
      // Not next to the own character: the press falls through to walking,
      // and a locker's cell is blocked.
      {"locker far off", {10, 10}, {10, 10}, {}, {}, {}},
      {"sign",
       {8, 8},
       {8, 8},
       {},
       {"sound 4", "message 1 0 'Harbour' 'Boats leave at dawn.'", "hold input"},
       {}},
      {"sign without a title",
       {8, 10},
       {8, 10},
       {},
       {"sound 4", "message 1 0 'Sign' 'Mind the tide.'", "hold input"},
       {}},
      {"board 1", {12, 3}, {5, 4}, Sent([](Op& r) { r.SendBoard13(1); }), {}, {}},
      {"board on the edge", {0, 12}, {2, 12}, {}, {"cancel cast"}, Point{2, 12}},
      {"jukebox", {14, 3}, {5, 4}, Sent([](Op& r) { r.SendJukebox13(14, 3); }), {}, {}},
      {"door", {16, 3}, {5, 4}, Sent([](Op& r) { r.SendDoor13(16, 3); }), {}, {}},
      {"door without its key",
       {16, 6},
       {16, 6},
       {},
       {"status 3 'T115 - '", "message 1 0 'C44' 'M44'", "sound 25"},
       {}},
      // A seat out of reach: the walk goes to the side it is used from.
      {"seat used from the left", {10, 6}, {10, 6}, {}, {"cancel cast"}, Point{9, 6}},
      {"free cell", {2, 9}, {7, 9}, {}, {"cancel cast"}, Point{7, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wire.sink.sent.clear();
    log.clear();
    for (int i = 0; i < 8; ++i) {
      hub.Tick60();
      hub.Step240();
    }
    PointAt(c.pointer);
    const Point press = OnCell(c.object);
    clicks.Press(press.x, press.y, false);
    EXPECT_EQ(wire.sink.Lines(), c.sent);
    EXPECT_EQ(log, c.log);
    world::PathFinder& paths = harness.map.GetPathFinder();
    EXPECT_EQ(paths.HasPath(), c.walkTo.has_value());
    if (c.walkTo) EXPECT_EQ(paths.Path().back(), *c.walkTo);
    paths.Cancel();
  }
}

TEST_F(MapClicksTest, LockersAndChestsWaitForTheClickCooldown) {
  const Point locker = OnCell({6, 5});
  PointAt({6, 5});
  clicks.Press(locker.x, locker.y, false);
  // The second press within four 60 ms steps goes on to the walk, which the
  // locker's blocked cell refuses.
  clicks.Press(locker.x, locker.y, false);
  EXPECT_EQ(wire.sink.Lines(), Sent([](protocol::PacketOperator& r) { r.SendLocker13(6, 5); }));
}

TEST_F(MapClicksTest, AnOpenMessageBoxKeepsTheSignClosedButTakesThePress) {
  messageOpen = true;
  PointAt({8, 8});
  const Point sign = OnCell({8, 8});
  clicks.Press(sign.x, sign.y, false);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(harness.map.GetPathFinder().HasPath());
}

TEST_F(MapClicksTest, APressStopsTheWalk) {
  PointAt({7, 9});
  const Point free = OnCell({2, 9});
  clicks.Press(free.x, free.y, false);
  ASSERT_TRUE(harness.map.GetPathFinder().HasPath());
  clicks.Press(free.x, free.y, true);
  EXPECT_FALSE(harness.map.GetPathFinder().HasPath());
}

TEST_F(MapClicksTest, ARightPressOnTheOwnCharacterGoesOnToTheOneBelow) {
  // Nearer the top of the view than the own character, so drawn before it.
  harness.players.Clear();
  Place(2, 5, 5);
  Place(kOwn, 6, 6);
  world::PlayersTestPeer::Record(harness.players, 2).nameTagShown = true;
  world::PlayersTestPeer::Record(harness.players, kOwn).nameTagShown = true;
  // Inside both boxes: the other one reaches down over the own one's top.
  const Point view{harness.map.ViewPixelX(), harness.map.ViewPixelY()};
  const Point own = world::Players::BoxCorner(harness.players.GetById(kOwn), view);
  clicks.Press(own.x + 5, own.y + 10, true);
  EXPECT_EQ(wire.sink.Lines(), Sent([](protocol::PacketOperator& r) { r.SendPaperdoll1(kOwn); }));
  EXPECT_TRUE(game.IsPlayerMenuOpen());
  EXPECT_EQ(game.PlayerMenuPlayerId(), 2);
  EXPECT_EQ(log, (Log{"status 2 'T27 Walker2'"}));
  // A right press while the menu is open only closes it.
  wire.sink.sent.clear();
  clicks.Press(own.x + 5, own.y + 10, true);
  EXPECT_FALSE(game.IsPlayerMenuOpen());
  EXPECT_TRUE(wire.sink.sent.empty());
}

}  // namespace
}  // namespace input
