/*
 * Feeds walk, face, attack and player-event messages through the dispatcher onto a small map with
 * listed characters. The tests check positions, facing, pending walks or jumps, the requests sent
 * for unknown ids and the logged sounds and effects. MovesFixture marks every pose composed before
 * ticking, because queued moves take effect only on a tick, so each check after TickComposed sees
 * the finished step. The last test throws short and oversized bodies at every handler and checks
 * only that coordinates and facing stay in range.
 */
#include "dispatch/character_moves.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dispatch/map_fixture.h"
#include "ui/game_controller.h"
#include "world/players_peer.h"

namespace dispatch::test {
namespace {

constexpr std::uint8_t kWalk = 6;
constexpr std::uint8_t kFace = 7;
constexpr std::uint8_t kAttack = 11;
constexpr std::uint8_t kPlayerEvent = 23;

struct MovesFixture : MapFixture {
  MovesFixture() {
    // Text n comes back as "L" followed by n, as in the L43 status line.
    services.text = [](std::int32_t n) { return "L" + std::to_string(n); };
    gameController = std::make_unique<ui::GameController>(players, harness.map);
    services.gameController = gameController.get();
    services.raiseViewportRedraw = [this] { log.push_back("viewport redraw"); };
  }
  // Every pose composed: queued actions start on the next tick.
  void TickComposed() {
    for (std::int32_t i = 0; i < players.Count(); ++i)
      world::PlayersTestPeer::Record(players, players.GetAt(i).id).poses.fill(true);
    players.Tick();
  }

  std::unique_ptr<ui::GameController> gameController;
};

// A character id in two bytes and a direction in one.
std::string Named(std::uint32_t id, std::uint32_t direction) {
  return Num(id, 2) + Num(direction, 1);
}

TEST(CharacterMovesTest, AnUnknownIdIsAskedForOnceAndMovesNobody) {
  for (const std::uint8_t family : {kWalk, kFace, kAttack}) {
    MovesFixture f;
    f.Add(3, 4, 4);
    // Id 300 is not listed, so each family sends request 27 with the id's two bytes, and ticking
    // leaves character 3 at y 4, facing 0.
    f.Dispatch(family, 8, Named(300, 1) + Num(4, 1) + Num(5, 1));
    EXPECT_EQ(f.log, (std::vector<std::string>{"raw send 27 1 '" + Num(300, 2) + "'"}))
        << int(family);
    f.TickComposed();
    EXPECT_EQ(f.players.GetY(3), 4);
    EXPECT_EQ(f.players.GetDirection(3), 0);
  }
}

TEST(CharacterMovesTest, Walk8WalksJumpsAndShowsTheCellEffect) {
  struct Case {
    const char* what;
    std::int32_t fromX, fromY, toX, toY;
    bool jumps;
    std::vector<std::string> log;
  };
  // On the fixture's map, 5,5 is a jump cell and 7,7 an effect cell. Leaving or entering 5,5 sets
  // a pending jump instead of a walk, and stepping onto 7,7 plays sound 33 and adds a spell
  // effect.
  const Case cases[] = {
      {"plain", 2, 2, 2, 3, false, {}},
      {"from a jump cell", 5, 5, 5, 6, true, {}},
      {"onto a jump cell", 5, 4, 5, 5, true, {}},
      {"onto an effect cell", 7, 6, 7, 7, false, {"sound 33 at -2600"}},  // from 7,6
  };
  for (const Case& c : cases) {
    MovesFixture f;
    f.Add(3, c.fromX, c.fromY);
    f.Dispatch(kWalk, 8, Named(3, 0) + Num(static_cast<std::uint32_t>(c.toX), 1) +
                             Num(static_cast<std::uint32_t>(c.toY), 1));
    EXPECT_EQ(f.log, c.log) << c.what;
    const world::Player p = f.players.GetById(3);
    EXPECT_EQ(p.jump.pending, c.jumps) << c.what;
    EXPECT_EQ(p.walk.pending, !c.jumps) << c.what;
    EXPECT_EQ(f.players.HasSpellEffect(3), !c.log.empty()) << c.what;
    // After one composed tick the character stands on the target either way.
    f.TickComposed();
    EXPECT_EQ(f.players.GetX(3), c.toX) << c.what;
    EXPECT_EQ(f.players.GetY(3), c.toY) << c.what;
  }
}

TEST(CharacterMovesTest, DirectionsAreClampedAndOffMapTargetsMoveNobody) {
  struct Case {
    std::string direction;  // the raw byte
    std::string x;
    std::int32_t wantX;
    std::int32_t wantDirection;
  };
  // Directions outside 0 to 3 are held to the nearer end, and an x off the map cancels the walk.
  const Case cases[] = {
      {Raw({0}), Num(3, 1), 3, 0},     // byte 0 reads -1
      {Num(9, 1), Num(3, 1), 3, 3},    //
      {Raw({255}), Num(3, 1), 3, 3},   // 254
      {Num(2, 1), Num(21, 1), 2, 0},   // past the map's width: not moved
      {Num(2, 1), Raw({0}), 2, 0},     // -1
      {Num(2, 1), Raw({255}), 2, 0},   // 254
  };
  for (const Case& c : cases) {
    MovesFixture f;
    f.Add(3, 2, 2);
    f.gameController->OpenPlayerMenu(10, 10, 3, "three");
    f.Dispatch(kWalk, 8, Num(3, 2) + c.direction + c.x + Num(2, 1));
    EXPECT_FALSE(f.gameController->IsPlayerMenuOpen());  // closed in every case
    f.TickComposed();
    EXPECT_EQ(f.players.GetX(3), c.wantX);
    // Direction is checked only for rows that moved.
    if (c.wantX != 2) {
      EXPECT_EQ(f.players.GetById(3).walk.direction, c.wantDirection);
    }

    f.Dispatch(kFace, 8, Num(3, 2) + c.direction);
    f.Dispatch(kAttack, 8, Num(3, 2) + c.direction);
    const std::int32_t d = f.players.GetDirection(3);
    EXPECT_GE(d, 0);
    // Face and attack with the same raw byte also keep facing within 0 to 3.
    EXPECT_LE(d, 3);
  }
  // The menu of an unknown id closes too, and the request still goes out.
  MovesFixture f;
  f.gameController->OpenPlayerMenu(10, 10, 44, "gone");
  f.Dispatch(kWalk, 8, Named(44, 0) + Raw({0}) + Num(1, 1));
  EXPECT_FALSE(f.gameController->IsPlayerMenuOpen());
  EXPECT_EQ(f.log, (std::vector<std::string>{"raw send 27 1 '" + Num(44, 2) + "'"}));
}

TEST(CharacterMovesTest, FaceAndAttack) {
  MovesFixture f;
  f.Add(3, 7, 7);
  f.players.SetHeadLabel(3, "x", 0, true, 20);
  f.Dispatch(kFace, 8, Named(3, 2));
  EXPECT_EQ(f.players.GetDirection(3), 2);
  // Facing clears the head label set above.
  EXPECT_FALSE(f.players.GetById(3).headLabelShown);
  f.Dispatch(kAttack, 8, Named(3, 1));
  EXPECT_EQ(f.players.GetDirection(3), 1);
  // Attack also starts the attack, adds a spell effect and plays sound 33.
  EXPECT_TRUE(f.players.IsAttacking(3));
  EXPECT_FALSE(f.players.GetById(3).attack.soundSuppressedOnce);
  EXPECT_TRUE(f.players.HasSpellEffect(3));
  EXPECT_EQ(f.log, (std::vector<std::string>{"sound 33"}));  // full volume
  f.log.clear();
  // Action 250 carries nothing and only writes text 43 to the status line.
  f.Dispatch(kAttack, 250, "");
  EXPECT_EQ(f.log, (std::vector<std::string>{"status 3 'L43'"}));
}

TEST(CharacterMovesTest, Walk3AsksOnlyForWhatIsMissing) {
  struct Case {
    const char* what;
    std::string ids;
    std::string npcs;
    std::string items;
    std::vector<std::string> log;
  };
  // An item record: two two-byte values, two one-byte values and one three-byte value, logged as
  // "item 9 4 3 3 10".
  const std::string item = Num(9, 2) + Num(4, 2) + Num(3, 1) + Num(3, 1) + Num(10, 3);
  // NPC 1 is alive, NPC 2 is not, and ids 400 and 401 are unlisted. Only what is missing goes into
  // request 29, ids before kSep and NPCs after it, in the order received. The stray byte after id
  // 3 asks for nothing.
  const Case cases[] = {
      {"all known", Num(3, 2), Num(1, 1), item, {"item 9 4 3 3 10", "sort items"}},
      {"a dying NPC", Num(3, 2) + Raw({7}), Num(2, 1) + Num(1, 1), "",
       {"raw send 29 1 '" + kSep + Num(2, 1) + "'"}},
      {"unknown ids as received", Num(3, 2) + Num(400, 2) + Num(401, 2), "", "",
       {"raw send 29 1 '" + Num(400, 2) + Num(401, 2) + kSep + "'"}},
      {"nothing at all", "", "", "", {}},
  };
  for (const Case& c : cases) {
    MovesFixture f;
    f.Add(3, 1, 1);
    f.recorder.npcs.alive = {1};
    f.Dispatch(kWalk, 3, c.ids + kSep + c.npcs + kSep + c.items);
    EXPECT_EQ(f.log, c.log) << c.what;
  }
}

TEST(CharacterMovesTest, Walk14HoldsTheOwnActionsUntilWalk13) {
  MovesFixture f;
  f.Dispatch(kWalk, 14, "");
  // Action 14 locks the own actions, and two 120 ticks do not release them; only action 13 does.
  // Each of the two actions plays sound 28.
  EXPECT_TRUE(f.harness.map.ActionsLocked());
  f.harness.map.Tick120();
  f.harness.map.Tick120();
  EXPECT_TRUE(f.harness.map.ActionsLocked());
  f.Dispatch(kWalk, 13, "");
  EXPECT_FALSE(f.harness.map.ActionsLocked());
  EXPECT_EQ(f.log, (std::vector<std::string>{"sound 28", "sound 28"}));
}

TEST(CharacterMovesTest, PlayerEvent4RemovesAndShowsTheLeave) {
  struct Case {
    const char* what;
    bool listed;
    bool leaving;
    std::string fields;
    bool removed;
    std::vector<std::string> log;
  };
  // The character is removed unless it is already leaving. A third byte picks what is shown: 1
  // plays sound 30, 2 puts an effect at the character's cell 4,5, and 3 shows nothing; a fourth
  // byte means nothing is shown. An unlisted id shows nothing, and every case redraws.
  const Case cases[] = {
      {"2 bytes", true, false, Num(3, 2), true, {"viewport redraw"}},
      {"kind 1", true, false, Num(3, 2) + Num(1, 1), true, {"sound 30 at -1800", "viewport redraw"}},
      {"kind 2", true, false, Num(3, 2) + Num(2, 1), true, {"effect 2 at 4,5", "viewport redraw"}},
      {"kind 3", true, false, Num(3, 2) + Num(3, 1), true, {"viewport redraw"}},
      {"4 bytes", true, false, Num(3, 2) + Num(2, 1) + Num(1, 1), true, {"viewport redraw"}},
      {"unlisted, kind 1", false, false, Num(3, 2) + Num(1, 1), false, {"viewport redraw"}},
      {"unlisted, kind 2", false, false, Num(3, 2) + Num(2, 1), false, {"viewport redraw"}},
      {"leaving, 2 bytes", true, true, Num(3, 2), false, {"viewport redraw"}},
      {"leaving, kind 1", true, true, Num(3, 2) + Num(1, 1), false,
       {"sound 30 at -1800", "viewport redraw"}},
  };
  for (const Case& c : cases) {
    MovesFixture f;
    if (c.listed) f.Add(3, 4, 5);
    if (c.leaving) f.players.StartLeave(3);
    f.Dispatch(kPlayerEvent, 4, c.fields);
    EXPECT_EQ(f.players.Exists(3), c.listed && !c.removed) << c.what;
    EXPECT_EQ(f.log, c.log) << c.what;
  }
}

TEST(CharacterMovesTest, PlayerEvent8SetsTheOwnTitle) {
  MovesFixture f;
  f.Dispatch(kPlayerEvent, 8, "Knight of the Dunes");
  // Action 8 takes the whole body as the title, empty included.
  f.Dispatch(kPlayerEvent, 8, "");
  EXPECT_EQ(f.log, (std::vector<std::string>{"title 'Knight of the Dunes'", "title ''"}));
}

TEST(CharacterMovesTest, CutAndHostileMessagesStayInTheirBuffers) {
  // Every handler gets each body: empty, one byte, bytes at 0 and 255, 300 bytes and a mix. Only
  // the bounds of position and facing after a tick are checked.
  const std::vector<std::pair<std::uint8_t, std::uint8_t>> handlers = {
      {kWalk, 3}, {kWalk, 8}, {kWalk, 13}, {kWalk, 14}, {kFace, 8}, {kAttack, 8},
      {kAttack, 250}, {kPlayerEvent, 4}, {kPlayerEvent, 8}};
  const std::vector<std::string> bodies = {"", Raw({1}), Raw({255}), Raw({255, 255, 255}),
                                           Raw({0, 0, 0, 0, 0}), std::string(300, '\xfe'),
                                           Raw({1, 1, 255}) + std::string(3, '\x01')};
  for (const auto& [family, action] : handlers)
    for (const std::string& body : bodies) {
      MovesFixture f;
      f.Add(0, 1, 1);
      f.Add(1, 2, 2);
      f.Dispatch(family, action, body);
      f.TickComposed();
      for (std::int32_t i = 0; i < f.players.Count(); ++i) {
        const world::Player p = f.players.GetAt(i);
        EXPECT_LE(p.x, world::kMaxMapCoordinate);
        EXPECT_LE(p.facing, world::kMaxDirection);
        EXPECT_GE(p.facing, 0);
      }
    }
}

}  // namespace
}  // namespace dispatch::test
