// The Party messages against the real party list and recorders of what they
// show: members joining and leaving and when the list empties, the
// experience records, another player's request and its box, the notices,
// and the list reader's end.
#include "dispatch/party_messages.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dispatch/map_fixture.h"
#include "support/recording_own_values.h"
#include "ui/game_controller.h"
#include "ui/group_controller.h"

namespace dispatch::test {
namespace {

// The family byte for every Party message. kOwn is the own id, distinct from the member ids 7, 8
// and 9.
constexpr std::uint8_t kParty = 24;
constexpr std::int32_t kOwn = 50;

std::string N(std::int64_t n) { return std::to_string(n); }

// A member record: id, icon flag, level, health and name.
std::string Member(std::uint32_t id, std::uint32_t flag, std::uint32_t level,
                   std::uint32_t health, const std::string& name) {
  return Num(id, 2) + Num(flag, 1) + Num(level, 1) + Num(health, 1) + name;
}

// An experience record: id, gain, new level.
std::string Gain(std::uint32_t id, std::uint32_t gain, std::uint32_t level) {
  return Num(id, 2) + Num(gain, 4) + Num(level, 1);
}

struct PartyFixture : MapFixture {
  // A real GameController over the map gives the request test a popup state to fill. Interaction
  // is on by default, so requests show a box unless a case turns it off.
  PartyFixture() {
    client.ownId = kOwn;
    services.text = [](std::int32_t n) { return "L" + std::to_string(n); };
    services.config = &config;
    services.group = &group;
    services.fights.status = &own;
    services.fights.addQuietSystemLine = [this](std::int32_t icon, std::int32_t colour,
                                                const std::string& text) {
      log.push_back("quiet system line " + N(icon) + " " + N(colour) + " '" + text + "'");
    };
    services.fights.startLevelUpEffect = [this](std::int32_t id) {
      log.push_back("level-up effect " + N(id));
    };
    gameController = std::make_unique<ui::GameController>(players, harness.map);
    services.gameController = gameController.get();
    config.SetInteraction(true);
  }
  // Members of the given ids and icon flags, the own row's button enabled.
  void List(const std::vector<std::pair<std::int32_t, std::int32_t>>& members) {
    for (const auto& [id, flag] : members)
      group.AddMember(id, "M" + N(id), 1, flag, 100, id == kOwn);
  }
  std::vector<std::int32_t> Ids() const {
    std::vector<std::int32_t> ids;
    for (const ui::GroupMember& m : group.Members()) ids.push_back(m.id);
    return ids;
  }
  // One character per member in list order, '1' where the row button is enabled.
  std::string RowButtons() const {
    std::string out;
    for (const ui::GroupMember& m : group.Members()) out += m.rowButton ? '1' : '0';
    return out;
  }
  void Party(std::uint8_t action, const std::string& fields) {
    log.clear();
    Dispatch(kParty, action, fields);
  }

  ui::GroupController group;
  test_support::RecordingOwnValues own{log};
  std::unique_ptr<ui::GameController> gameController;
};

// A listed leaver logs sound 16 and its name before L37. The list empties when the leaver is the
// own id or the leader (flag 1), or when fewer than two would remain, and otherwise only the
// leaver goes. An unlisted id removes nobody, but a lone member's list is still emptied.
TEST(PartyMessagesTest, AMemberWhoLeftEmptiesTheListWhenThePartyEnds) {
  const struct {
    const char* what;
    std::vector<std::pair<std::int32_t, std::int32_t>> before;
    std::uint32_t leaver;
    std::vector<std::int32_t> after;
    std::vector<std::string> log;
  } cases[] = {
      {"the last member but one", {{kOwn, 0}, {7, 0}}, 7, {},
       {"sound 16", "status 4 'M7 L37'", "system line 11 1 'M7 L37'"}},
      {"the own id", {{kOwn, 0}, {7, 0}, {8, 0}}, kOwn, {},
       {"sound 16", "status 4 'M50 L37'", "system line 11 1 'M50 L37'"}},
      {"the leader", {{kOwn, 0}, {7, 1}, {8, 0}}, 7, {},
       {"sound 16", "status 4 'M7 L37'", "system line 11 1 'M7 L37'"}},
      {"a member of three", {{kOwn, 0}, {7, 0}, {8, 0}}, 8, {kOwn, 7},
       {"sound 16", "status 4 'M8 L37'", "system line 11 1 'M8 L37'"}},
      {"an unlisted id", {{kOwn, 0}, {7, 0}, {8, 0}}, 99, {kOwn, 7, 8}, {"sound 16"}},
      {"an unlisted id, one member left", {{kOwn, 0}}, 99, {}, {"sound 16"}},
  };
  for (const auto& c : cases) {
    PartyFixture f;
    f.List(c.before);
    f.Party(4, Num(c.leaver, 2));
    EXPECT_EQ(f.Ids(), c.after) << c.what;
    EXPECT_EQ(f.log, c.log) << c.what;
  }
}

// Joining members are appended with capitalised names before L35. Rows stay disabled until the own
// id joins with flag 1, which makes it leader and enables every row, including rows of later
// joiners. A repeated member is appended again rather than merged.
TEST(PartyMessagesTest, JoiningMembersAreAppendedAndTheOwnLeadEnablesEveryRow) {
  PartyFixture f;
  f.Party(7, Member(8, 0, 3, 90, "bob"));
  EXPECT_EQ(f.log, (std::vector<std::string>{"status 4 'Bob L35'", "system line 10 1 'Bob L35'"}));
  EXPECT_EQ(f.RowButtons(), "0");
  f.Party(7, Member(kOwn, 1, 9, 100, "me"));
  EXPECT_TRUE(f.group.Leader());
  EXPECT_EQ(f.RowButtons(), "11");
  f.Party(7, Member(9, 0, 2, 50, "cy"));
  EXPECT_EQ(f.RowButtons(), "111") << "every later member's row is enabled too";
  // A member listed already is appended again.
  f.Party(7, Member(9, 0, 2, 50, "cy"));
  EXPECT_EQ(f.Ids(), (std::vector<std::int32_t>{8, kOwn, 9, 9}));
  EXPECT_EQ(f.group.Members()[0].name, "Bob");
  EXPECT_EQ(f.group.Members()[0].level, 3);
  EXPECT_EQ(f.group.Members()[0].health, 90);
  EXPECT_EQ(f.group.Members()[1].leader, 1);
}

TEST(PartyMessagesTest, ListsReplaceTheMembersUpToAShortToken) {
  PartyFixture f;
  f.List({{3, 0}});
  f.group.SetLeader(true);
  f.group.SetPendingRequester(12);
  // A token of five bytes is a member without a name; one of four ends the list.
  f.Party(18, Member(kOwn, 0, 9, 100, "me") + kSep + Member(7, 0, 1, 50, "") + kSep +
                  Num(8, 2) + Num(0, 1) + Num(1, 1) + kSep + Member(9, 0, 1, 50, "late") +
                  kSep);
  EXPECT_EQ(f.Ids(), (std::vector<std::int32_t>{kOwn, 7}));
  EXPECT_EQ(f.group.Members()[1].name, "");
  EXPECT_EQ(f.RowButtons(), "10") << "only the own row, as the own character does not lead";
  EXPECT_FALSE(f.group.Leader());
  EXPECT_EQ(f.group.PendingRequester(), 12);
  EXPECT_TRUE(f.log.empty());

  // Action 6 replaces the list too. The own id with flag 1 enables every row, and the message
  // plays sound 17 and shows L34.
  f.Party(6, Member(7, 0, 1, 50, "ann") + kSep + Member(kOwn, 1, 9, 100, "me") + kSep +
                 Member(8, 0, 1, 50, "bob") + kSep);
  EXPECT_EQ(f.Ids(), (std::vector<std::int32_t>{7, kOwn, 8}));
  EXPECT_EQ(f.RowButtons(), "111");
  EXPECT_EQ(f.log, (std::vector<std::string>{"sound 17", "status 4 'L34'",
                                             "system line 10 1 'L34'"}));

  // Action 5 sets member 8's health to 20 and ignores the unlisted 99. Action 14 then empties the
  // list and requests a redraw.
  f.Party(5, Num(8, 2) + Num(20, 1));
  f.Party(5, Num(99, 2) + Num(20, 1));
  EXPECT_EQ(f.group.Members()[2].health, 20);
  f.Party(14, "");
  EXPECT_TRUE(f.Ids().empty());
  EXPECT_TRUE(f.group.TakeRedraw());
}

// Fourteen bytes give two records, but thirteen give one, because the second record has only six
// bytes. A gain for the own id shows L87 with the amount and adds it to experience. Nonzero levels
// start the level-up effect, and for the own id also set the level. 2'000'000'000 + 4'000'000'000
// is held at 2147483647.
TEST(PartyMessagesTest, ExperienceRecordsRunAtLeastOnceAndWhileSevenBytesRemain) {
  constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
  const struct {
    const char* what;
    std::string fields;
    std::int32_t experience;
    std::vector<std::string> log;
  } cases[] = {
      {"two records in 14 bytes", Gain(kOwn, 100, 0) + Gain(7, 5, 6), 1000,
       {"status 4 'L87 100 EXP'", "quiet system line 5 0 'L87 100 EXP'", "experience 1100",
        "invalidate", "level-up effect 7"}},
      {"one record in 13 bytes", Gain(7, 5, 6) + Gain(kOwn, 100, 0).substr(0, 6), 1000,
       {"level-up effect 7"}},
      {"a level without a gain", Gain(kOwn, 0, 5), 1000,
       {"level-up effect 50", "level 5", "invalidate"}},
      {"an empty message", "", 1000, {}},
      {"a gain past the largest experience", Gain(kOwn, 4000000000u, 0), 2000000000,
       {"status 4 'L87 2147483647 EXP'", "quiet system line 5 0 'L87 2147483647 EXP'",
        "experience " + N(kMost), "invalidate"}},
  };
  for (const auto& c : cases) {
    PartyFixture f;
    f.List({{kOwn, 0}, {7, 0}});
    f.own.experience = c.experience;
    f.Party(33, c.fields);
    EXPECT_EQ(f.log, c.log) << c.what;
  }
  PartyFixture f;
  f.List({{kOwn, 0}, {7, 0}});
  // Levels of both listed rows change: 7 to 6 and the own row to 4, even with gains of 0.
  f.Party(33, Gain(7, 0, 6) + Gain(kOwn, 0, 4));
  EXPECT_EQ(f.group.Members()[1].level, 6);
  EXPECT_EQ(f.group.Members()[0].level, 4);
}

// Interaction off shows nothing and keeps no requester. An open popup shows nothing but keeps
// requester 77. Kinds 0 and 1 show three-button boxes with purposes 3 and 4 and the capitalised
// name before the text. Kind 2 shows no box but keeps the requester.
TEST(PartyMessagesTest, ARequestAsksTheBoxOfItsKindAndKeepsTheRequester) {
  const struct {
    const char* what;
    bool interaction;
    bool boxShown;
    std::uint32_t kind;
    std::int32_t requester;
    std::vector<std::string> log;
  } cases[] = {
      {"interaction off", false, false, 0, 0, {}},
      {"a box shown", true, true, 0, 77, {}},
      {"kind 0", true, false, 0, 77, {"game message 3 3 'T37' 'Dee M37'", "typing off"}},
      {"kind 1", true, false, 1, 77, {"game message 3 4 'T38' 'Dee M38'", "typing off"}},
      {"kind 2", true, false, 2, 77, {}},
  };
  for (const auto& c : cases) {
    PartyFixture f;
    f.config.SetInteraction(c.interaction);
    if (c.boxShown) f.gameController->Popups().ShowMessage(1, 0, "a", "b");
    // One byte for the kind, two for the requester id, and the rest is the name.
    f.Party(1, Num(c.kind, 1) + Num(77, 2) + "dee");
    EXPECT_EQ(f.group.PendingRequester(), c.requester) << c.what;
    EXPECT_EQ(f.log, c.log) << c.what;
  }
}

TEST(PartyMessagesTest, RequestNoticesByCode) {
  const struct {
    std::uint32_t code;
    std::vector<std::string> log;
  } cases[] = {
      {0, {"status 3 'Eve L36'", "system line 2 3 'Eve L36'"}},
      {1, {"status 3 'Eve L30'", "system line 2 3 'Eve L30'"}},
      {2, {"status 3 'L42'", "system line 2 3 'L42'"}},
      {3, {}},
  };
  for (const auto& c : cases) {
    PartyFixture f;
    f.Party(3, Num(c.code, 1) + "eve");
    EXPECT_EQ(f.log, c.log) << c.code;
  }
}

}  // namespace
}  // namespace dispatch::test
