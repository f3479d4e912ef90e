// The click walk: the map's path finder searching, and walking through the
// game controller's steps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/animation_controller.h"
#include "protocol/number_code.h"
#include "sampledata/map_writer.h"
#include "support/logging_game_screen.h"
#include "support/logging_sfx.h"
#include "support/request_recorder.h"
#include "support/temp_folder.h"
#include "ui/game_controller.h"
#include "world/map_file.h"
#include "world/map_harness.h"
#include "world/npcs.h"
#include "world/path_finder.h"
#include "world/players_peer.h"

namespace ui {
namespace {

using Log = std::vector<std::string>;
using platform::Point;

// A status stub whose level each case sets before clicking; SP is always 0 and SetSP does nothing.
class OwnLevel : public OwnStatusService {
 public:
  std::int32_t Level() const override { return level; }
  std::int32_t SP() const override { return 0; }
  void SetSP(std::int32_t, std::int32_t) override {}
  std::int32_t level = 1;
};

// These numbers are used both to name the map files written by the fixture and to load them in
// Start.
enum Map : int { kField = 1, kWalledField = 2 };

// An open field with a warp for level 20 at (4, 2), a jump cell at (2, 15)
// and two effect cells beside (2, 17).
sampledata::MapSketch Field() {
  sampledata::MapSketch m;
  m.name = "field";
  m.width = 20;
  m.height = 20;
  m.warps = {{4, 2, 2, 1, 1, 20}};
  m.specs = {{2, 15, 29}, {3, 17, 30}, {2, 18, 30}};
  return m;
}

// A field cut in two by a wall along x = 5, with a door at (5, 3).
sampledata::MapSketch WalledField() {
  sampledata::MapSketch m;
  m.name = "walled field";
  m.width = 10;
  m.height = 6;
  // The loop runs from y = 0 to height inclusive, so the wall column has seven cells; the door's
  // row gets a different spec value from the rest.
  for (int y = 0; y <= m.height; ++y) m.specs.push_back({5, y, y == 3 ? 8 : 0});
  m.doors = {{5, 3, 0}};
  return m;
}

class AutoWalkTest : public testing::Test {
 protected:
  static constexpr std::int32_t kOwn = 1;
  static constexpr std::int32_t kTickMs = 120;

  AutoWalkTest() {
    // Each sketch is encoded and written under the file name MapFile::PathOf gives for its number,
    // inside the folder that harness reads maps from.
    for (const auto& [number, sketch] : {std::pair{kField, Field()}, {kWalledField, WalledField()}})
      folder.Write(std::filesystem::path("maps") / world::MapFile::PathOf("", number).filename(),
                   sampledata::EncodeMapFile(sketch));
    hub.SetState(3);
    OwnActionServices s;
    s.requests = &wire.requests;
    s.hub = &hub;
    s.sfx = &sfx;
    s.status = &status;
    s.screen = &screen;
    // The text callback returns "T" followed by the number, so a logged status line shows which
    // text was asked for, as "T29 - LVL 20" in the warp case.
    s.ownId = [] { return kOwn; };
    s.text = [](std::int32_t n) { return "T" + std::to_string(n); };
    game.Connect(s);
    // The path finder gets the own id, the move throttle as its "can act" test, and the NPCs, hub
    // and controller it consults or drives while walking.
    paths.Connect(
        {[] { return kOwn; }, [this] { return wire.throttle.CanAct(); }, &npcs, &hub, &game});
  }

  // The own character alone on a map, the view on it, nothing pending.
  void Start(Map map, Point own) {
    harness.map.LoadMap(map);
    harness.players.Clear();
    world::CharacterEntry entry;
    entry.id = kOwn;
    entry.name = "own";
    entry.x = own.x;
    entry.y = own.y;
    harness.players.Add(entry);
    // Its poses are composed, so that what it starts also runs.
    world::PlayersTestPeer::Record(harness.players, kOwn).poses.fill(true);
    // Eight ticks without walking let the spawn settle; the path is then cancelled and the
    // requests and log are cleared, so a case sees only what its clicks cause.
    game.SyncOwnPosition(kOwn);
    for (int i = 0; i < 8; ++i) Tick(false);
    paths.Cancel();
    wire.sink.sent.clear();
    log.clear();
    // The start time is kept in the clock's day units, and WalkRequests measures request times
    // from it.
    startCs = wire.clock.dayCs;
    // A click just after a 240 ms step.
    ticks = 0;
  }
  // One 120 ms step of the logic tick, in its order; the 240 ms steps on
  // every second one.
  void Tick(bool walk = true) {
    // The walk step runs first in a tick, before players and map advance, so a step decided here
    // is visible to the ticks that follow.
    if (walk) paths.AutoWalkStep();
    harness.players.Tick();
    harness.map.Tick120();
    hub.Tick60();
    hub.Tick60();
    // Since Start resets ticks to 0, the 240 ms step falls on the second, fourth and later ticks
    // after a click at time 0.
    if (++ticks % 2 == 0) hub.Step240();
    wire.clock.Advance(kTickMs);
  }
  // The cell and the time after the start, in ms, of each walk request.
  struct Walked {
    std::vector<Point> cells;
    std::vector<std::int32_t> times;
  };
  Walked WalkRequests() const {
    Walked walked;
    for (const auto& r : wire.sink.sent) {
      // Every request sent during a walk must be family 6, action 8; 6 × 100 + 8 = 608.
      EXPECT_EQ(static_cast<int>(r.family) * 100 + r.action, 608);
      if (r.fields.size() != 6) continue;
      const auto field = [&r](std::size_t at, std::size_t n) {
        return protocol::NumberCode::DecodeNumber(std::string_view(r.fields).substr(at, n));
      };
      // Fields 4 and 5 are one-character codes for x and y; characters 1 to 3 hold the time, and
      // multiplying its difference from startCs by 10 gives milliseconds.
      walked.cells.push_back({field(4, 1), field(5, 1)});
      walked.times.push_back((field(1, 3) - startCs) * 10);
    }
    return walked;
  }

  test_support::TempFolder folder;
  world::MapHarness harness{folder.Path() / "maps"};
  Log log;
  test_support::RequestRecorder wire;
  core::AnimationController hub{true, {}, {}};
  test_support::LoggingSfx sfx{log};
  OwnLevel status;
  test_support::LoggingGameScreen screen{log};
  world::Npcs npcs{{}};
  GameController game{harness.players, harness.map};
  // Bound to the path finder owned by the harness map, so it must come after harness, on which it
  // depends.
  world::PathFinder& paths = harness.map.GetPathFinder();
  int ticks = 0;
  std::int32_t startCs = 0;
};

// The cases show what the expected results are. A path may be 12 steps long but not 13. The own
// cell and a living NPC's cell are refused, while a dead NPC's cell is reachable. A second click
// at 360 ms is refused and the first walk goes on; at 480 ms it is accepted and the walk turns
// onto the new path. A closed door blocks the search and an open one does not. A warp above the
// own level still lies on a found path, but the walk stops before it and logs a status text.
TEST_F(AutoWalkTest, ClicksSearchAndTheWalkFollowsThePath) {
  enum Before { kNothing, kOpenDoor, kLivingNpc, kDeadNpc };
  enum Result { kRefused, kNotFound, kFound };
  struct Click {
    std::int32_t atMs;
    Point cell;
    Result result;
  };
  struct Case {
    const char* what;
    Map map;
    Point own;
    std::int32_t level;
    Before before;  // at the first click's cell
    std::vector<Click> clicks;
    std::vector<Point> path;  // of the last path found
    std::vector<Point> walked;
    Log log;
  };
  const std::vector<Point> straight12 = {{3, 10}, {4, 10},  {5, 10},  {6, 10},  {7, 10},  {8, 10},
                                         {9, 10}, {10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}};
  const std::vector<Point> throughDoor = {{1, 3}, {2, 3}, {3, 3}, {4, 3},
                                          {5, 3}, {6, 3}, {7, 3}, {8, 3}};
  const std::vector<Case> cases = {
      {"12 steps away",
       kField,
       {2, 10},
       1,
       kNothing,
       {{0, {14, 10}, kFound}},
       straight12,
       straight12,
       {}},
      {"13 steps away", kField, {2, 10}, 1, kNothing, {{0, {15, 10}, kNotFound}}, {}, {}, {}},
      {"two steps along each axis",
       kField,
       {6, 6},
       1,
       kNothing,
       {{0, {8, 8}, kFound}},
       {{6, 7}, {7, 7}, {7, 8}, {8, 8}},
       {{6, 7}, {7, 7}, {7, 8}, {8, 8}},
       {}},
      {"the next cell", kField, {6, 6}, 1, kNothing, {{0, {7, 6}, kFound}}, {{7, 6}}, {{7, 6}}, {}},
      {"the own cell", kField, {6, 6}, 1, kNothing, {{0, {6, 6}, kRefused}}, {}, {}, {}},
      {"a living NPC", kField, {6, 6}, 1, kLivingNpc, {{0, {8, 6}, kRefused}}, {}, {}, {}},
      {"a dead NPC",
       kField,
       {6, 6},
       1,
       kDeadNpc,
       {{0, {8, 6}, kFound}},
       {{7, 6}, {8, 6}},
       {{7, 6}, {8, 6}},
       {}},
      // The first path goes on after a refused second click.
      {"a second click after 360 ms",
       kField,
       {6, 6},
       1,
       kNothing,
       {{0, {6, 8}, kFound}, {360, {9, 6}, kRefused}},
       {{6, 7}, {6, 8}},
       {{6, 7}, {6, 8}},
       {}},
      {"a second click after 480 ms",
       kField,
       {6, 6},
       1,
       kNothing,
       {{0, {6, 9}, kFound}, {480, {8, 7}, kFound}},
       {{7, 7}, {8, 7}},
       {{6, 7}, {7, 7}, {8, 7}},
       {}},
      {"a closed door", kWalledField, {2, 4}, 1, kNothing, {{0, {8, 3}, kNotFound}}, {}, {}, {}},
      {"an open door",
       kWalledField,
       {1, 4},
       1,
       kOpenDoor,
       {{0, {8, 3}, kFound}},
       throughDoor,
       throughDoor,
       {}},
      {"a warp for level 20 at level 19",
       kField,
       {2, 2},
       19,
       kNothing,
       {{0, {5, 2}, kFound}},
       {{3, 2}, {4, 2}, {5, 2}},
       {{3, 2}},
       {"status 3 'T29 - LVL 20'"}},
      {"a warp for level 20 at level 20",
       kField,
       {2, 2},
       20,
       kNothing,
       {{0, {5, 2}, kFound}},
       {{3, 2}, {4, 2}, {5, 2}},
       {{3, 2}, {4, 2}, {5, 2}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.map, c.own);
    status.level = c.level;
    npcs.Clear();
    const Point first = c.clicks.front().cell;
    if (c.before == kOpenDoor) harness.map.OpenDoor(5, 3);
    if (c.before == kLivingNpc || c.before == kDeadNpc)
      npcs.AddOrUpdate(1, 1, 1, "npc", first.x, first.y, 0);
    if (c.before == kDeadNpc) npcs.Kill(1, 0);
    std::size_t next = 0;
    // A simulated 8000 ms in 120 ms ticks; each click fires before the tick whose start time
    // equals its atMs.
    for (std::int32_t at = 0; at <= 8000; at += kTickMs) {
      for (; next < c.clicks.size() && c.clicks[next].atMs == at; ++next) {
        const Click& click = c.clicks[next];
        // Kept so that a refused click can be shown to leave the highlight exactly as it was.
        const bool marked = harness.map.HighlightActive();
        EXPECT_EQ(paths.FindPath(click.cell.x, click.cell.y), click.result == kFound) << at;
        // Every search marks its target, found or not; a refused one nothing.
        if (click.result == kRefused) {
          EXPECT_EQ(harness.map.HighlightActive(), marked) << at;
        } else {
          EXPECT_TRUE(harness.map.HighlightActive()) << at;
          EXPECT_EQ(harness.map.HighlightX(), click.cell.x) << at;
          EXPECT_EQ(harness.map.HighlightY(), click.cell.y) << at;
        }
      }
      Tick();
    }
    // Path() still holds the last path found, even though HasPath is false once the walk has ended
    // or stopped.
    const std::vector<Point> path(paths.Path().begin(), paths.Path().end());
    if (!c.path.empty()) {
      EXPECT_EQ(path, c.path);
    }
    const Walked walked = WalkRequests();
    EXPECT_EQ(walked.cells, c.walked);
    // A step as soon as the view walk and the move throttle allow.
    for (std::size_t k = 1; k < walked.times.size(); ++k)
      EXPECT_EQ(walked.times[k] - walked.times[k - 1], 480) << k;
    EXPECT_EQ(log, c.log);
    EXPECT_FALSE(paths.HasPath());
    if (!c.walked.empty()) {
      EXPECT_EQ(harness.players.GetX(kOwn), c.walked.back().x);
      EXPECT_EQ(harness.players.GetY(kOwn), c.walked.back().y);
    }
  }
}

// Each Start clears the sent requests, so only the last effect-cell step's request, onto (2, 18),
// remains for the final check. Starting on the jump cell, the first step sets a pending jump and
// sends no walk. A step along x plays sound 33, and a step along y plays sound 42.
TEST_F(AutoWalkTest, JumpAndEffectCellsOnTheWay) {
  // From the jump cell: a jump, no walk.
  Start(kField, {2, 15});
  ASSERT_TRUE(paths.FindPath(4, 15));
  paths.AutoWalkStep();
  EXPECT_TRUE(harness.players.GetById(kOwn).jump.pending);
  EXPECT_FALSE(harness.players.GetById(kOwn).walk.pending);
  // Onto an effect cell: effect 8, and the sound by the axis of the step.
  for (const auto& [to, sound] :
       {std::pair{Point{3, 17}, "sound 33"}, {Point{2, 18}, "sound 42"}}) {
    Start(kField, {2, 17});
    ASSERT_TRUE(paths.FindPath(to.x, to.y));
    paths.AutoWalkStep();
    EXPECT_TRUE(harness.players.GetById(kOwn).walk.pending);
    EXPECT_TRUE(harness.players.HasSpellEffect(kOwn));
    EXPECT_EQ(log, (Log{sound}));
  }
  EXPECT_EQ(WalkRequests().cells, (std::vector<Point>{{2, 18}}));
}

TEST_F(AutoWalkTest, AHoldKeepsThePathAndAnOccupiedCellEndsIt) {
  Start(kField, {6, 6});
  ASSERT_TRUE(paths.FindPath(6, 9));
  // While the map is loading, ten ticks send nothing and the path is kept; the first tick after
  // loading ends sends the next step.
  harness.map.SetLoading();
  for (int i = 0; i < 10; ++i) Tick();
  EXPECT_TRUE(wire.sink.sent.empty());
  EXPECT_TRUE(paths.HasPath());
  harness.map.ClearLoading();
  Tick();
  EXPECT_EQ(WalkRequests().cells, (std::vector<Point>{{6, 7}}));
  // Another character arrives on the next step's cell: the walk stops there.
  world::CharacterEntry other;
  other.id = 2;
  other.x = 6;
  other.y = 8;
  // The newcomer stands on (6, 8), the path's next cell, so no further request is sent, the path
  // is dropped, and the own character stays on y = 7.
  harness.players.Add(other);
  for (int i = 0; i < 10; ++i) Tick();
  EXPECT_EQ(WalkRequests().cells, (std::vector<Point>{{6, 7}}));
  EXPECT_FALSE(paths.HasPath());
  EXPECT_EQ(harness.players.GetY(kOwn), 7);
}

}  // namespace
}  // namespace ui
