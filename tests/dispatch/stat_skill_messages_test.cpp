// The StatSkill family against recording fakes of the own values and the
// spell and skill tabs, and the real skill master window: what each message
// sets, in which order, with its sounds and boxes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch/dispatch_fixture.h"
#include "dispatch/game_fakes.h"
#include "dispatch/stat_skill_messages.h"
#include "windows/learn_controller.h"

namespace dispatch::test {
namespace {

constexpr std::uint8_t kStatSkill = 16;

// One recorder stands in for the own values, the known-skill tabs and the learner of the skill
// master, so every setter lands in the shared log in call order.
class RecordingStatSkill final : public StatSkillValuesService,
                                 public KnownSkillsService,
                                 public windows::LearnerService {
 public:
  explicit RecordingStatSkill(Log& log) : log_(log) {}

  void SetHP(std::int32_t v, bool bar) override { L("hp " + N(v) + (bar ? " shown" : "")); }
  void SetTP(std::int32_t v, bool bar) override { L("tp " + N(v) + (bar ? " shown" : "")); }
  void SetMaxHP(std::int32_t v) override { L("max hp " + N(v)); }
  void SetMaxTP(std::int32_t v) override { L("max tp " + N(v)); }
  void SetMaxSP(std::int32_t v) override { L("max sp " + N(v)); }
  void SetClassId(std::int32_t v) override { L("class " + N(v)); }
  void SetStatPoints(std::int32_t v) override { L("stat points " + N(v)); }
  void SetSkillPoints(std::int32_t v) override { L("skill points " + N(v)); }
  void SetBaseStatOfRow(std::int32_t row, std::int32_t v) override {
    L("row " + N(row) + " " + N(v));
  }
  void SetDerived(std::int32_t n, std::int32_t v) override { L("derived " + N(n) + " " + N(v)); }
  void SetMaxWeight(std::int32_t v) override { L("max weight " + N(v)); }
  void SetGold(std::int32_t v) override { L("status gold " + N(v)); }
  void Invalidate() override { L("status redraw"); }

  void PlaceSpell(std::int32_t id, std::int32_t level) override {
    L("place " + N(id) + " " + N(level));
  }
  void Remove(std::int32_t id) override { L("remove " + N(id)); }
  void SetLevel(std::int32_t id, std::int32_t level) override {
    L("level " + N(id) + " " + N(level));
  }
  void Reset() override { L("tabs reset"); }
  void InvalidateTabs() override { L("tabs redraw"); }

  // The learner knows spell 7 only.
  std::int32_t ClassId() const override { return 1; }
  std::int32_t Level() const override { return 1; }
  std::int32_t Statistic(std::int32_t) const override { return 0; }
  std::int32_t Gold() const override { return 0; }
  bool KnowsSkill(std::int32_t) const override { return false; }
  bool KnowsSpell(std::int32_t id) const override { return id == 7; }

 private:
  static std::string N(std::int32_t n) { return std::to_string(n); }
  void L(const std::string& line) { log_.push_back(line); }
  Log& log_;
};

// Routes the own values and the known tabs to the one recorder, and the skill master window to a
// real LearnController whose learner is that same recorder. The inventory gold, effect and redraw
// callbacks log as well.
class StatSkillMessagesTest : public ::testing::Test, protected DispatchFixture {
 protected:
  StatSkillMessagesTest() {
    game.Connect(services);
    services.statSkill.own = &values;
    services.statSkill.known = &values;
    services.statSkill.learn = &learn;
    services.statSkill.setInventoryGold = [this](std::int32_t n) {
      log.push_back("inventory gold " + std::to_string(n));
    };
    services.statSkill.playEffect4 = [this](std::int32_t n) {
      log.push_back("effect4 " + std::to_string(n));
    };
    services.raiseViewportRedraw = [this] { log.push_back("redraw"); };
  }
  // Two-byte fields from position 1.
  static std::string Fields(std::initializer_list<std::uint32_t> values) {
    std::string out;
    for (std::uint32_t v : values) out += Num(v, 2);
    return out;
  }
  // A 28-byte offer record: id 2, required level 1, class 1, price 4, then ten zero 2-byte fields.
  // The record test reads these as four required skills and six required stats.
  static std::string Offer(std::uint32_t id, std::uint32_t level = 1, std::uint32_t cls = 0,
                           std::uint32_t price = 10) {
    std::string out = Num(id, 2) + Num(level, 1) + Num(cls, 1) + Num(price, 4);
    for (int i = 0; i < 10; ++i) out += Num(0, 2);
    return out;
  }

  RecordingGame game{log};
  RecordingStatSkill values{log};
  windows::LearnController learn{[this] {
    windows::LearnServices s;
    s.learner = &values;
    return s;
  }()};
};

TEST_F(StatSkillMessagesTest, EachMessageSetsItsValuesInOrder) {
  // Each case sends one message and expects its whole log, so both the calls made and their order
  // are checked.
  struct Case {
    const char* name;
    std::uint8_t action;
    std::string fields;
    Log expected;
  };
  // Action 3's first field picks a notice (1) or a class change (2) with a one-byte class; 3 logs
  // nothing. Reset (25) takes its 18 fields in logged order. A learned skill (9) is placed at
  // level 0 and updates the gold only when 7 bytes arrive: id 2, gold 4, one more byte. Forgetting
  // (4) removes the skill; raising (2) sets the skill points, then a level even for id 99, which
  // no tab holds.
  const Case cases[] = {
      {"notice", 3, Fields({1}), {"game message 1 0 'T133' 'M133'", "typing off"}},
      {"class change",
       3,
       Fields({2}) + Num(4, 1),
       {"game message 1 0 'T136' 'M136'", "class 4", "typing off"}},
      {"another kind does nothing", 3, Fields({3}) + Num(4, 1), {}},
      {"reset",
       25,
       Fields({1, 2, 30, 40, 5, 6, 7, 11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25}),
       {"stat points 1", "skill points 2", "hp 30", "max hp 40", "tp 5", "max tp 6",
        "max sp 7", "row 1 11", "row 2 12", "row 3 13", "row 4 14", "row 5 15", "row 6 16",
        "derived 1 21", "derived 2 22", "derived 3 23", "derived 4 24", "derived 5 25",
        "effect4 6", "status redraw", "tabs reset", "game message 1 0 'T134' 'M134'",
        "typing off"}},
      {"learned with gold",
       9,
       Fields({8}) + Num(500, 4) + Num(0, 1),
       {"place 8 0", "tabs redraw", "inventory gold 500", "status gold 500", "status redraw",
        "effect4 6", "typing on", "redraw"}},
      {"learned in two bytes keeps the gold",
       9,
       Fields({8}),
       {"place 8 0", "tabs redraw", "effect4 6", "typing on", "redraw"}},
      {"learned in four bytes keeps the gold",
       9,
       Fields({8, 1}),
       {"place 8 0", "tabs redraw", "effect4 6", "typing on", "redraw"}},
      {"forgotten",
       4,
       Fields({8}),
       {"remove 8", "tabs redraw", "redraw", "game message 1 0 'T129' 'M129'", "typing off"}},
      {"raised, also for an id no tab holds",
       2,
       Fields({3, 99, 5}),
       {"skill points 3", "level 99 5", "sound 20", "status redraw"}},
      // Row 2 comes from position 5 and row 3 from 7: the rows as the tab
      // shows them.
      {"trained",
       8,
       Fields({4, 11, 12, 13, 14, 15, 16, 50, 60, 70, 80, 21, 22, 23, 24, 25}),
       {"stat points 4", "max hp 50", "max tp 60", "max sp 70", "max weight 80", "row 1 11",
        "row 2 12", "row 3 13", "row 4 14", "row 5 15", "row 6 16", "derived 1 21",
        "derived 2 22", "derived 3 23", "derived 4 24", "derived 5 25", "sound 20",
        "status redraw"}},
  };
  // The log is cleared before each case because the fixture is shared across all of them.
  for (const Case& c : cases) {
    log.clear();
    Dispatch(kStatSkill, c.action, c.fields);
    EXPECT_EQ(log, c.expected) << c.name;
  }
}

TEST_F(StatSkillMessagesTest, GoldAboveWhatThirtyTwoBitsHoldIsHeld) {
  // 4000000000 does not fit a signed 32-bit value, so the status gold is held at 2147483647.
  Dispatch(kStatSkill, 9, Fields({8}) + Num(4'000'000'000u, 4) + Num(0, 1));
  EXPECT_NE(std::find(log.begin(), log.end(), "status gold 2147483647"), log.end());
}

TEST_F(StatSkillMessagesTest, TheSkillMasterOpensWithItsWholeOffers) {
  struct Case {
    const char* name;
    std::string offers;
    std::vector<std::int32_t> listed;
  };
  // Offers are 28 bytes long, so 56 bytes give two and 55 give only one. The learner's known spell
  // 7 is left out, and skill 5, offered twice, is listed once.
  const Case cases[] = {
      {"56 bytes give two offers", Offer(3) + Offer(4), {3, 4}},
      {"55 bytes give one", Offer(3) + Offer(4).substr(0, 27), {3}},
      {"a known spell is not listed, a twice offered skill once",
       Offer(7) + Offer(5) + Offer(5),
       {5}},
  };
  for (const Case& c : cases) {
    // Action 13 carries the npc id (2 bytes), the title, a separator, the offer records and a
    // separator. Each case reopens the window and replaces its offers.
    Dispatch(kStatSkill, 13, Num(42, 2) + "Master Oren" + kSep + c.offers + kSep);
    ASSERT_TRUE(learn.IsOpen()) << c.name;
    EXPECT_EQ(learn.NpcId(), 42) << c.name;
    EXPECT_EQ(learn.Title(), "Master Oren") << c.name;
    std::vector<std::int32_t> listed;
    for (const windows::LearnItem& offer : learn.Offers()) listed.push_back(offer.skillId);
    EXPECT_EQ(listed, c.listed) << c.name;
  }
}

TEST_F(StatSkillMessagesTest, AnOfferRecordReadsEveryField) {
  // Skill 9, level 12, class 3 and price 70000 across four bytes, then four required skills and
  // six required stats of 2 bytes each; no closing separator is needed.
  std::string offer = Num(9, 2) + Num(12, 1) + Num(3, 1) + Num(70000, 4);
  for (std::uint32_t v : {1u, 2u, 0u, 4u}) offer += Num(v, 2);
  for (std::uint32_t v : {10u, 20u, 30u, 40u, 50u, 60u}) offer += Num(v, 2);
  Dispatch(kStatSkill, 13, Num(1, 2) + "M" + kSep + offer);
  ASSERT_EQ(learn.Offers().size(), 1u);
  const windows::LearnItem& read = learn.Offers()[0];
  EXPECT_EQ(read.skillId, 9);
  EXPECT_EQ(read.requiredLevel, 12);
  EXPECT_EQ(read.requiredClass, 3);
  EXPECT_EQ(read.price, 70000);
  EXPECT_EQ(read.requiredSkills, (std::array<std::int16_t, 4>{1, 2, 0, 4}));
  EXPECT_EQ(read.requiredStats, (std::array<std::int16_t, 6>{10, 20, 30, 40, 50, 60}));
}

TEST_F(StatSkillMessagesTest, ALearnedSkillLeavesTheOfferList) {
  Dispatch(kStatSkill, 13, Num(1, 2) + "M" + kSep + Offer(3) + Offer(4) + Offer(5) + kSep);
  // Learning skill 4 through action 9 drops its offer and keeps 3 and 5 in order.
  Dispatch(kStatSkill, 9, Fields({4}));
  ASSERT_EQ(learn.Offers().size(), 2u);
  EXPECT_EQ(learn.Offers()[0].skillId, 3);
  EXPECT_EQ(learn.Offers()[1].skillId, 5);
}

}  // namespace
}  // namespace dispatch::test
