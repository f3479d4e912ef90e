// The Announce family: its lines in the chat tabs, the attack it plays and
// the count-down beside a trap, on a map with a trap (listed 31) at 5,5.
#include "dispatch/announce_messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dispatch/map_fixture.h"
#include "ui/game_controller.h"

namespace dispatch::test {
namespace {

// Family byte of the Announce messages; Send supplies the action within it.
constexpr std::uint8_t kAnnounce = 45;
constexpr std::int32_t kOwn = 9;

struct AnnounceFixture : MapFixture {
  // Text n comes back as "T" followed by n, so log lines name each looked-up text, as in T314. The
  // game controller is built over the fixture's players and map so that the trap count-down can be
  // read back.
  AnnounceFixture() : MapFixture({{5, 5, 32}}) {
    services.text = [](std::int32_t n) { return "T" + std::to_string(n); };
    gameController = std::make_unique<ui::GameController>(players, harness.map);
    services.gameController = gameController.get();
    client.ownId = kOwn;
  }
  void Send(std::uint8_t action, const std::string& fields) {
    // Clearing first leaves in log only what this one message produced.
    log.clear();
    Dispatch(kAnnounce, action, fields);
  }
  std::unique_ptr<ui::GameController> gameController;
};

// Pair-notice fields: the id in two bytes, the direction and the count in one byte each, then the
// names "bob" and "ann", each after kSep.
std::string Pair(std::uint32_t id, std::uint32_t direction, std::uint32_t count) {
  return Num(id, 2) + kSep + Num(direction, 1) + kSep + Num(count, 1) + kSep + "bob" + kSep + "ann";
}

TEST(AnnounceMessagesTest, TheTwoNameLineNamesTheCountAboveOne) {
  struct Case {
    std::uint32_t count;
    const char* line;
  };
  // Counts 0 and 1 give the second name capitalised, text 314 and the first name. From 2 up, the
  // line adds the first name, text 315, the count and text 316.
  const Case cases[] = {{0, "Ann T314bob"}, {1, "Ann T314bob"}, {2, "Ann T314bob, bob T3152T316"}};
  for (const Case& c : cases) {
    AnnounceFixture f;
    f.Send(16, Pair(40, 1, c.count));
    EXPECT_EQ(f.log, (std::vector<std::string>{std::string("system line 20 0 '") + c.line + "'"}))
        << c.count;
  }
}

TEST(AnnounceMessagesTest, ThePairNoticePlaysTheAttackOfAnotherListedCharacter) {
  struct Case {
    const char* what;
    std::int32_t id;
    std::uint32_t direction;
    bool attacks;
  };
  const Case cases[] = {{"another character", 4, 2, true},
                        {"the own character", kOwn, 2, false},
                        {"one not listed", 44, 2, false},
                        {"a direction past the four", 4, 7, false}};
  for (const Case& c : cases) {
    AnnounceFixture f;
    f.Add(4, 3, 3);
    f.Add(kOwn, 2, 2);
    f.Send(16, Pair(static_cast<std::uint32_t>(c.id), c.direction, 1));
    // The attack is queued and shows only after a tick.
    f.players.Tick();
    // Only a listed character other than the own one, with a direction among the four, attacks;
    // every case writes exactly one line.
    EXPECT_EQ(f.players.IsAttacking(4) || f.players.IsAttacking(kOwn), c.attacks) << c.what;
    EXPECT_EQ(f.log.size(), 1u) << c.what;
  }
  AnnounceFixture f;
  f.Send(16, "");
  EXPECT_EQ(f.log, (std::vector<std::string>{"system line 20 0 ' T314'"}));
}

TEST(AnnounceMessagesTest, TheOpeningAndClosingNotices) {
  AnnounceFixture f;
  f.Send(24, "");
  EXPECT_EQ(f.log, (std::vector<std::string>{"sound 34", "local line 6 2 'T119' 'T311'",
                                             "global line 6 4 'T119' 'T311'",
                                             "system line 6 2 'T311'"}));
  // Action 2 reads a word, a count and the two names. It plays sound 35, writes the pair line with
  // count 3, then writes the word followed by text 312 in three tabs.
  f.Send(2, std::string("cid") + kSep + Num(3, 1) + kSep + "bob" + kSep + "ann");
  EXPECT_EQ(f.log, (std::vector<std::string>{
                       "sound 35", "system line 20 0 'Ann T314bob, bob T3153T316'",
                       "local line 21 2 'T119' 'cidT312'", "global line 21 4 'T119' 'cidT312'",
                       "system line 21 2 'cidT312'"}));
}

TEST(AnnounceMessagesTest, TheCountNoticeStartsTheCountDownBesideATrap) {
  struct Case {
    const char* what;
    std::int32_t x, y;
    bool countsDown;
  };
  const Case cases[] = {{"on the trap", 5, 5, true},
                        {"beside it", 5, 6, true},
                        {"diagonally", 6, 6, false},
                        {"far away", 12, 12, false}};
  for (const Case& c : cases) {
    AnnounceFixture f;
    f.Add(kOwn, c.x, c.y);
    f.Send(10, Num(3, 1));
    EXPECT_EQ(f.log, (std::vector<std::string>{"sound 5", "local line 6 2 'T119' '3T313'",
                                               "global line 6 4 'T119' '3T313'",
                                               "system line 6 2 '3T313'"}))
        << c.what;
    // The count-down starts on the trap cell or one orthogonal step from it, not on a diagonal or
    // farther away; the lines are the same either way.
    EXPECT_EQ(f.gameController->TrapCountdown() > 0, c.countsDown) << c.what;
  }
  AnnounceFixture f;
  // Without a count only the sound plays.
  f.Send(10, "");
  EXPECT_EQ(f.log, (std::vector<std::string>{"sound 5"}));
}

}  // namespace
}  // namespace dispatch::test
