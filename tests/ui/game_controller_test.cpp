/*
 * Tests GameController, which turns the own character's walk, attack and emote input into
 * requests, sounds and screen messages. The fixture writes a sample map into a temporary folder
 * and loads it. It wires fakes into OwnActionServices: the screen and sounds log to one shared
 * list, and requests go to a recording sink. Start places the own character and Settle lets timers
 * run out. Walk advances the clock so the throttle allows one action. Expected requests are
 * written as "family/action fields", with fields encoded by NumberCode.
 */
#include "ui/game_controller.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/animation_controller.h"
#include "core/config.h"
#include "protocol/number_code.h"
#include "protocol/packet_operator.h"
#include "sampledata/map_writer.h"
#include "support/fake_clock.h"
#include "support/fake_machine_identity.h"
#include "support/logging_game_screen.h"
#include "support/logging_sfx.h"
#include "support/recording_request_sink.h"
#include "support/temp_folder.h"
#include "world/item_values.h"
#include "world/map_file.h"
#include "world/map_harness.h"
#include "world/npcs.h"
#include "world/players_peer.h"

namespace ui {
namespace {

using Log = std::vector<std::string>;

// The value is cast to unsigned before encoding, so a negative number encodes as its wrapped
// 32-bit value.
std::string Num(std::int32_t value, int width) {
  return protocol::NumberCode::EncodeNumber(static_cast<std::uint32_t>(value), width);
}

// Level 5 and 10 SP by default. SetSP keeps only its first argument, so a test can read the SP
// left after an attack.
class FakeStatus : public OwnStatusService {
 public:
  std::int32_t Level() const override { return level; }
  std::int32_t SP() const override { return sp; }
  void SetSP(std::int32_t value, std::int32_t) override { sp = value; }
  std::int32_t level = 5;
  std::int32_t sp = 10;
};

// Only slot 4, the weapon, and slot 5, the ammunition, return an item; every other slot returns 0.
class FakeEquipment : public OwnEquipmentService {
 public:
  bool HasKey(std::int32_t key) const override { return keys.count(key) != 0; }
  std::int32_t EquippedItem(std::int32_t slot) const override {
    return slot == 4 ? weapon : slot == 5 ? ammunition : 0;
  }
  std::set<std::int32_t> keys;
  std::int32_t weapon = 0;
  std::int32_t ammunition = 0;
};


// The sample map of these tests: every kind of cell the own character walks
// into, each below (y + 1 of) a free cell.
sampledata::MapSketch ActionMap() {
  // Each spec is x, y and a cell kind. The door and chest entries give the key each cell needs, so
  // doors 3 and 5 share a kind but only the one at (5, 2) needs key 5. The warp at (1, 6) asks for
  // level 5 in the warp test.
  sampledata::MapSketch m;
  m.name = "actions";
  m.width = 20;
  m.height = 20;
  m.specs = {{3, 2, 8},  {5, 2, 8},  {7, 2, 9},   {9, 2, 9},  {11, 2, 16}, {13, 2, 20},
             {15, 2, 27}, {17, 2, 28}, {3, 6, 5},  {7, 6, 29}, {9, 6, 30},  {11, 6, 32}};
  m.doors = {{5, 2, 5}};
  m.chests = {{9, 2, 6}};
  m.warps = {{1, 6, 2, 1, 1, 5}};
  return m;
}

class GameControllerTest : public testing::Test {
 protected:
  static constexpr std::int32_t kOwn = 1;

  GameControllerTest() {
    // The map file must exist under maps before LoadMap(1) reads it.
    folder.Write(std::filesystem::path("maps") / world::MapFile::PathOf("", 1).filename(),
                 sampledata::EncodeMapFile(ActionMap()));
    harness.map.LoadMap(1);
    hub.SetState(3);
    OwnActionServices s;
    s.requests = &requests;
    s.hub = &hub;
    s.sfx = &sfx;
    s.config = &config;
    s.items = &items;
    s.status = &status;
    s.equipment = &equipment;
    s.screen = &screen;
    s.npcs = &npcs;
    // privilegeLevel reads the fixture field, so a test can change it after Connect. The text
    // callbacks return "T", "C" or "M" plus the number, so logs show which texts were requested.
    s.ownId = [] { return kOwn; };
    s.privilegeLevel = [this] { return privilege; };
    s.closeSocket = [this] { log.push_back("close socket"); };
    s.text = [](std::int32_t n) { return "T" + std::to_string(n); };
    s.pairedText = [](std::int32_t n, bool second) {
      return (second ? "M" : "C") + std::to_string(n);
    };
    // Kept so a test can reconnect with one service swapped, as the idle test does with its
    // config.
    services = s;
    game.Connect(s);
  }

  void Place(std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t facing = 0) {
    world::CharacterEntry entry;
    entry.id = id;
    entry.name = "c" + std::to_string(id);
    entry.x = x;
    entry.y = y;
    entry.facing = facing;
    harness.players.Add(entry);
  }
  // The own character alone at a cell, the view on it, nothing pending.
  void Start(std::int32_t x, std::int32_t y, std::int32_t facing) {
    harness.players.Clear();
    Place(kOwn, x, y, facing);
    // Its poses are composed, so that what it starts also runs.
    world::PlayersTestPeer::Record(harness.players, kOwn).poses.fill(true);
    // The own position is synced and timers settle before the sink and log are cleared, so only
    // what the test then triggers is checked.
    game.SyncOwnPosition(kOwn);
    Settle();
    sink.sent.clear();
    log.clear();
  }
  // Lets locks, cool-downs and the view walk run out.
  void Settle() {
    // Sixty map and hub ticks, with a hub step every fourth tick, giving 15 steps.
    for (int i = 0; i < 60; ++i) {
      harness.map.Tick120();
      hub.Tick60();
      if (i % 4 == 0) hub.Step240();
    }
  }
  void Walk(std::int32_t d) {
    // Half a second lets the throttle allow the action; otherwise the assertion stops the test.
    clock.Advance(500);
    ASSERT_TRUE(throttle.CanAct());
    game.Walk(d);
  }
  std::vector<std::string> Sent() const { return sink.Lines(); }
  std::string Req(int family, int action, const std::string& fields) const {
    return std::to_string(family) + "/" + std::to_string(action) + " " + fields;
  }
  std::string Step(int action, std::int32_t d, std::int32_t x, std::int32_t y) const {
    // Direction, the day time in centiseconds over three digits, then the target cell. For
    // example, Step(8, 0, 1, 2) is a step from (1, 1) in direction 0 onto (1, 2).
    return Req(6, action, Num(d, 1) + Num(clock.dayCs, 3) + Num(x, 1) + Num(y, 1));
  }

  test_support::TempFolder folder;
  world::MapHarness harness{folder.Path() / "maps"};
  Log log;
  test_support::RecordingRequestSink sink;
  test_support::FakeClock clock;
  test_support::FakeMachineIdentity machine;
  // Members are built in declaration order, so the clock, sink and machine identity must come
  // before the throttle and packet operator that take them.
  protocol::ActionThrottle throttle{clock};
  protocol::PacketOperator requests{sink, throttle, clock, machine};
  core::AnimationController hub{true, {}, {}};
  test_support::LoggingSfx sfx{log};
  core::Config config{core::Config::Mode::Client, "/nonexistent/quarvel-game-test"};
  world::ItemValues items{"/nonexistent", false};
  FakeStatus status;
  FakeEquipment equipment;
  test_support::LoggingGameScreen screen{log};
  world::Npcs npcs{{}};
  std::int32_t privilege = 0;
  OwnActionServices services;
  // Declared last, so the harness players and map it is built on already exist.
  GameController game{harness.players, harness.map};
};

TEST_F(GameControllerTest, AnotherDirectionTurnsAndTheSameOneSteps) {
  Start(1, 1, 0);
  // A new direction only turns: the request carries the direction, the facing changes and actions
  // lock until Settle.
  Walk(3);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Req(7, 8, Num(3, 1))}));
  EXPECT_EQ(harness.players.GetDirection(kOwn), 3);
  EXPECT_TRUE(harness.map.ActionsLocked());
  Walk(3);  // locked
  EXPECT_EQ(sink.sent.size(), 1u);

  Start(1, 1, 0);
  // Facing already matches, so this steps and starts the view walk.
  Walk(0);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Step(8, 0, 1, 2)}));
  EXPECT_TRUE(harness.map.IsViewWalking());
  // No other step or turn while the view walks.
  Walk(1);
  EXPECT_EQ(sink.sent.size(), 1u);
}

TEST_F(GameControllerTest, BlockedCellsAreUsedInsteadOfEntered) {
  struct Case {
    const char* what;
    std::int32_t x;
    std::int32_t facing;
    std::int32_t d;
    std::int32_t y;
    std::vector<std::string> sent;
    std::vector<std::string> log;
  };
  // Every case walks from y 1 onto the cell at y 2, except the seat case, which walks from y 7
  // onto the seat at (3, 6). The character must stay put with no view walk, and either send the
  // cell's use request or, for a missing key, show a status text, a message pair and sound 25.
  equipment.keys = {};
  const std::vector<Case> cases = {
      {"door, key 0", 3, 0, 0, 1, {Req(34, 13, Num(3, 1) + Num(2, 1))}, {}},
      {"door, key missing", 5, 0, 0, 1, {}, {"status 3 'T115 - '", "message 1 0 'C44' 'M44'", "sound 25"}},
      {"chest, key 0", 7, 0, 0, 1, {Req(33, 13, Num(7, 1) + Num(2, 1))}, {}},
      {"chest, key missing", 9, 0, 0, 1, {}, {"status 3 'T114 - '", "message 1 0 'C43' 'M43'", "sound 25"}},
      {"locker", 11, 0, 0, 1, {Req(37, 13, Num(11, 1) + Num(2, 1))}, {}},
      {"board 19", 13, 0, 0, 1, {Req(43, 13, Num(0, 2))}, {}},
      {"board 26", 15, 0, 0, 1, {Req(43, 13, Num(7, 2))}, {}},
      {"jukebox", 17, 0, 0, 1, {Req(21, 13, Num(17, 1) + Num(2, 1))}, {}},
      {"seat from below", 3, 2, 2, 7, {Req(8, 1, Num(1, 1) + Num(3, 1) + Num(6, 1))}, {}},
  };
  for (const Case& c : cases) {
    Start(c.x, c.y, c.facing);
    Walk(c.d);
    EXPECT_EQ(Sent(), c.sent) << c.what;
    EXPECT_EQ(log, c.log) << c.what;
    EXPECT_EQ(harness.players.GetY(kOwn), c.y) << c.what;
    EXPECT_FALSE(harness.map.IsViewWalking()) << c.what;
  }
  // With its key the door opens; the chest too.
  equipment.keys = {5, 6};
  // Keys 5 and 6 match the door and chest entries of the map.
  Start(5, 1, 0);
  Walk(0);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Req(34, 13, Num(5, 1) + Num(2, 1))}));
  Start(9, 1, 0);
  Walk(0);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Req(33, 13, Num(9, 1) + Num(2, 1))}));
}

TEST_F(GameControllerTest, ASeatIsUsedOnlyFromItsSides) {
  // Seat kind 4 is used from below and from the right.
  Start(4, 6, 1);
  // From (4, 6), direction 1 reaches the seat at (3, 6) from the right. From (2, 6), direction 3
  // reaches it from the left, which is refused, and x stays 2.
  Walk(1);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Req(8, 1, Num(1, 1) + Num(3, 1) + Num(6, 1))}));
  Start(2, 6, 3);
  Walk(3);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(harness.players.GetX(kOwn), 2);
}

TEST_F(GameControllerTest, TheWarpLevelTheOtherCharacterAndTheNpc) {
  // Below the warp's level 5 the step is refused with a status text naming the level.
  status.level = 4;
  Start(1, 5, 0);
  Walk(0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(log, (std::vector<std::string>{"status 3 'T29 - LVL 5'"}));
  status.level = 5;
  Start(1, 5, 0);
  Walk(0);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Step(8, 0, 1, 6)}));

  Start(13, 5, 0);
  // Another character on the target cell blocks the step without any request.
  Place(9, 13, 6);
  Walk(0);
  EXPECT_TRUE(Sent().empty());

  // A dying NPC no longer stands in the way.
  npcs.AddOrUpdate(1, 1, 1, "dying", 17, 6, 0);
  npcs.Kill(1, 0);
  Start(17, 5, 0);
  Walk(0);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Step(8, 0, 17, 6)}));
  npcs.AddOrUpdate(2, 1, 1, "living", 15, 6, 0);
  Start(15, 5, 0);
  Walk(0);
  EXPECT_TRUE(Sent().empty());
  // With always-ghost set, even a living NPC no longer blocks the step.
  config.SetAlwaysGhost(true);
  Start(15, 5, 0);
  Walk(0);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Step(8, 0, 15, 6)}));
}

TEST_F(GameControllerTest, JumpAndEffectCells) {
  Start(7, 5, 0);
  // Kind 29 at (7, 6) starts a jump rather than a walk, both when stepping onto it and when
  // stepping off it.
  Walk(0);  // onto the jump cell
  EXPECT_TRUE(harness.players.GetById(kOwn).jump.pending);
  EXPECT_FALSE(harness.players.GetById(kOwn).walk.pending);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Step(8, 0, 7, 6)}));

  Start(7, 6, 0);
  Walk(0);  // from it
  EXPECT_TRUE(harness.players.GetById(kOwn).jump.pending);

  Start(9, 5, 0);
  // Kind 30 starts the walk with a spell effect, sound 33 and a cast cancel.
  Walk(0);
  EXPECT_TRUE(harness.players.GetById(kOwn).walk.pending);
  EXPECT_TRUE(harness.players.HasSpellEffect(kOwn));
  EXPECT_EQ(log, (std::vector<std::string>{"sound 33", "cancel cast"}));
}

TEST_F(GameControllerTest, TheAlternativeModeWalksThroughEverything) {
  game.ToggleAltWalk();
  // The toggle is ignored at privilege 0; at 3 it turns on. Alt steps use action 17 and pass doors
  // and characters alike.
  EXPECT_FALSE(game.AltWalk());  // privilege level 2 or less
  privilege = 3;
  game.ToggleAltWalk();
  ASSERT_TRUE(game.AltWalk());
  Start(3, 1, 0);
  Walk(0);  // the door
  EXPECT_EQ(Sent(), (std::vector<std::string>{Step(17, 0, 3, 2)}));
  EXPECT_EQ(log, (std::vector<std::string>{"cancel cast", "sound 30"}));
  Start(13, 5, 0);
  Place(9, 13, 6);
  Walk(0);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Step(17, 0, 13, 6)}));
}

TEST_F(GameControllerTest, TheServersHoldRefusesStepsUntilReleased) {
  Start(1, 1, 0);
  // While the map is loading, steps are refused even after timers settle. Clearing the hold lets
  // the same walk send.
  harness.map.SetLoading();
  Walk(0);
  Settle();
  Walk(0);
  EXPECT_TRUE(Sent().empty());
  harness.map.ClearLoading();
  Walk(0);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Step(8, 0, 1, 2)}));
}

TEST_F(GameControllerTest, PushingThroughAnotherCharacter) {
  Start(13, 5, 0);
  Place(9, 13, 6);
  std::vector<int> hintTicks;
  int pushedOn = 0;
  // Each loop presses toward the blocking character and ticks once. The hint T279 shows only on
  // tick 5, and on tick 44 a push step with action 16 is sent, playing sound 30 and starting the
  // walk.
  for (int tick = 1; tick <= 50 && pushedOn == 0; ++tick) {
    Walk(0);
    log.clear();
    game.Tick();
    if (!log.empty() && log.front() == "status 2 'T279'") hintTicks.push_back(tick);
    if (!sink.sent.empty()) pushedOn = tick;
  }
  // The bump count rises from the second tick on the same character.
  EXPECT_EQ(hintTicks, (std::vector<int>{5}));
  EXPECT_EQ(pushedOn, 44);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Step(16, 0, 13, 6)}));
  EXPECT_EQ(log, (std::vector<std::string>{"sound 30"}));
  EXPECT_TRUE(harness.players.GetById(kOwn).walk.pending);
  // Not bumping again resets the count.
  game.Tick();
  EXPECT_EQ(game.BumpCount(), 0);
}

TEST_F(GameControllerTest, TheTrapWarnsAndClosesTheConnectionAt30) {
  // The trap is kind 32 at (11, 6). The loop starts one tick below kTrapTicks, so n is the count
  // after each tick. Sound 34 sounds every ten ticks from 80 to 40, and at 30 the socket closes.
  Start(11, 5, 0);  // beside the trap
  game.CheckTrapTile(11, 5);
  EXPECT_EQ(game.TrapCountdown(), GameController::kTrapTicks);
  std::vector<int> warnings;
  for (int n = 129; n >= 30; --n) {
    log.clear();
    game.Tick();
    if (!log.empty() && log.front() == "sound 34") warnings.push_back(n);
    if (n == 30) {
      EXPECT_EQ(log, (std::vector<std::string>{"close socket"}));
    }
  }
  EXPECT_EQ(warnings, (std::vector<int>{80, 70, 60, 50, 40}));
  // Far from a trap nothing starts.
  game.CheckTrapTile(1, 1);
  // The countdown stays at 30 once the socket has closed.
  EXPECT_EQ(game.TrapCountdown(), 30);
}

TEST_F(GameControllerTest, WhileTheTrapCountsNoStepGoesBackOntoItsCell) {
  Start(11, 5, 0);
  game.CheckTrapTile(11, 5);
  // The character moves to (10, 5). Direction 3 would return to (11, 5), where the countdown
  // began, and is refused; direction 0 to (10, 6) is allowed.
  harness.players.StartWalk(kOwn, 10, 5, 1);  // the character has stepped off
  harness.players.Tick();
  game.SyncOwnPosition(kOwn);
  Settle();
  harness.players.SetDirection(kOwn, 3);
  Walk(3);
  EXPECT_TRUE(Sent().empty());
  harness.players.SetDirection(kOwn, 0);
  Walk(0);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Step(8, 0, 10, 6)}));
}

TEST_F(GameControllerTest, IdleEmoteAndIdleDisconnect) {
  // A config read from the folder turns on idle disconnect. Reconnecting with the saved services
  // swaps only the config.
  folder.Write("config/setup.ini", "IDLEDISCONNECT=on\n");
  core::Config idleConfig(core::Config::Mode::Client, folder.Path());
  ASSERT_TRUE(idleConfig.GetIdleDisconnect());
  services.config = &idleConfig;
  game.Connect(services);
  Start(1, 1, 0);
  std::vector<std::int32_t> emotes;
  std::vector<std::string> notices;
  // Over 17500 ticks, idle emotes go out at 2500 and 2750. Status texts T296 and T297 then come,
  // the game is left, and the idle count ends at 0.
  for (int n = 1; n <= 17500; ++n) {
    log.clear();
    sink.sent.clear();
    game.Tick();
    if (!sink.sent.empty()) emotes.push_back(n);
    for (const std::string& line : log)
      if (line.rfind("status", 0) == 0 || line == "leave game") notices.push_back(line);
    // The emote lock and the emote itself run out between the idle emotes.
    if (n % 20 == 0) {
      harness.players.Tick();
      hub.Step240();
    }
  }
  ASSERT_FALSE(emotes.empty());
  EXPECT_EQ(emotes.front(), 2500);
  EXPECT_EQ(emotes[1], 2750);
  EXPECT_EQ(notices.front(), "status 1 'T296'");
  EXPECT_EQ(notices[1], "status 1 'T297'");
  EXPECT_EQ(notices.back(), "leave game");
  EXPECT_EQ(game.IdleCount(), 0);
}

TEST_F(GameControllerTest, AttacksAndTheirLimits) {
  Start(1, 1, 0);
  ASSERT_TRUE(throttle.CanAct());
  // The directed attack first turns, then sends the attack with the direction and time, spending
  // one SP (10 to 9).
  game.AttackDir(false, 3);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Req(7, 8, Num(3, 1)),
                                              Req(11, 10, Num(3, 1) + Num(clock.dayCs, 3))}));
  EXPECT_EQ(status.sp, 9);
  EXPECT_TRUE(harness.players.IsAttacking(kOwn));
  // The musician's attack plays silently and sends nothing.
  Start(1, 1, 0);
  game.Attack(true);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(harness.players.GetById(kOwn).attack.soundSuppressedOnce);
}

TEST_F(GameControllerTest, AtMost10002AttacksBetweenSteps) {
  Start(1, 1, 0);
  int sent = 0;
  // The character is re-placed each round so its attack state is cleared. Still only 10002 of
  // 10005 attacks send before a step resets the count.
  for (int i = 0; i < 10005; ++i) {
    sink.sent.clear();
    game.Attack(false);
    sent += static_cast<int>(sink.sent.size());
    harness.players.Clear();
    Place(kOwn, 1, 1);
  }
  EXPECT_EQ(sent, 10002);
  Settle();
  Walk(0);
  game.Attack(false);
  EXPECT_EQ(game.AttackCount(), 0);  // the attack waits for the step's walk
}

TEST_F(GameControllerTest, EmotesAreRefusedWhileLockedOrBusy) {
  Start(1, 1, 0);
  // Emote 4 sends 9/21; emote 5, right after, is refused by the emote lock.
  game.Emote(4);
  game.Emote(5);  // the emote lock
  EXPECT_EQ(Sent(), (std::vector<std::string>{Req(9, 21, Num(4, 1))}));
}

TEST(ExperienceForLevelTest, GrowsWithTheCubeAndHoldsAt32Bits) {
  // Nonpositive levels give 0, level 1 gives 133 and level 2 gives eight times that. Level 252
  // still fits in 32 bits, while 253 and above hold at INT_MAX instead of overflowing.
  const std::pair<std::int32_t, std::int32_t> cases[] = {
      {-3, 0}, {0, 0}, {1, 133}, {2, 1064}, {252, 2130000364}, {253, INT_MAX}, {INT_MAX, INT_MAX},
      {INT_MIN, 0}};
  for (const auto& [level, total] : cases)
    EXPECT_EQ(GameController::ExperienceForLevel(level), total) << level;
}

}  // namespace
}  // namespace ui
