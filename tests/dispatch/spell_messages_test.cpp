// The Spell and SpellEvent families: chants, heals, own values after a
// cast, casting animations, effects on cells and characters, the shake, the
// hits, the flash and deaths, against the real character list, a sample map
// and a recorder of the own values.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dispatch/dispatch_fixture.h"
#include "dispatch/game_fakes.h"
#include "dispatch/spell_events.h"
#include "dispatch/spell_messages.h"
#include "sampledata/map_writer.h"
#include "support/recording_own_values.h"
#include "support/temp_folder.h"
#include "world/map_file.h"
#include "world/map_harness.h"
#include "world/players_peer.h"
#include "world/skill_values.h"
#include "world/table_fixtures.h"

namespace dispatch::test {
namespace {

// These are the family numbers of the two dispatched families. kOwn matches the client.ownId the
// fixture sets, and kOther is the second character.
constexpr std::uint8_t kSpell = 12;
constexpr std::uint8_t kSpellEvent = 31;
constexpr std::int32_t kOwn = 5;
constexpr std::int32_t kOther = 9;

// These ids are used with the records named Heal, Bolt and Blank that Spells builds.
enum : std::int32_t { kHeal = 1, kBolt = 2, kNoEffect = 3 };

// Heal has cast time 3 and SP cost 8, Bolt is the only kind-1 record, and Blank costs 50 SP. These
// values drive the chant countdown, the sp lines and the attack-spell case below.
world::SkillValues Spells() {
  std::vector<world::SkillValue> spells(3);
  spells[0].name = "Heal";
  spells[0].shout = "Sana";
  spells[0].effect = 5;
  spells[0].spCost = 8;
  spells[0].castTime = 3;
  spells[1].name = "Bolt";
  spells[1].shout = "Fulgur";
  spells[1].kind = 1;
  spells[1].effect = 6;
  spells[2].name = "Blank";
  spells[2].shout = "Nihil";
  spells[2].effect = 0;  // its effect lies before the tables
  spells[2].spCost = 50;
  return world::fixtures::LoadedFrom<world::SkillValues>(
      {world::fixtures::OnePiece(spells, 3)});
}

// A 20 by 20 map without flash cells; the own character at 3,3 and another
// at 6,6.
struct SpellFixture : DispatchFixture {
  // Writes a sketched 20 by 20 map into the temp folder as map 1 and loads it, so effects and
  // flashes have real cells and bounds. The status and skill data and the shake and leave
  // callbacks also report to the log.
  SpellFixture() {
    game.Connect(services);
    services.text = [](std::int32_t n) { return "L" + std::to_string(n); };
    sampledata::MapSketch sketch;
    sketch.name = "spells";
    sketch.width = 20;
    sketch.height = 20;
    folder.Write(std::filesystem::path("maps") / world::MapFile::PathOf("", 1).filename(),
                 sampledata::EncodeMapFile(sketch));
    harness.map.LoadMap(1);
    services.map = &harness.map;
    services.raiseViewportRedraw = [this] { log.push_back("viewport redraw"); };
    services.spellReport.status = &values;
    services.spellReport.skills = &skills;
    services.spellReport.startShake = [this](std::int32_t n) {
      log.push_back("shake " + std::to_string(n));
    };
    services.npcReport.startLeaveWait = [this] { log.push_back("leave wait"); };
    client.ownId = kOwn;
    Add(kOwn, 3, 3);
    Add(kOther, 6, 6);
  }
  void Add(std::int32_t id, std::int32_t x, std::int32_t y) {
    world::CharacterEntry entry;
    entry.id = id;
    entry.x = x;
    entry.y = y;
    players.Add(entry);
  }
  // Clears the log before dispatching so that each expectation sees only one message.
  void Send(std::uint8_t family, std::uint8_t action, const std::string& fields) {
    log.clear();
    Dispatch(family, action, fields);
  }
  world::Player Who(std::int32_t id) const { return players.GetById(id); }

  test_support::TempFolder folder;
  world::MapHarness harness{folder.Path() / "maps"};
  world::SkillValues skills = Spells();
  RecordingGame game{log};
  test_support::RecordingOwnValues values{log};
};

// A five-byte target record of a group heal: id 2, percent 1, hp 2.
std::string Target(std::int32_t id, std::int32_t percent, std::int32_t hp) {
  return Num(id, 2) + Num(percent, 1) + Num(hp, 2);
}

TEST(SpellMessagesTest, AChantShowsTheBlinkingShoutForTheCastTime) {
  SpellFixture f;
  // Action 1 carries the chanter and the spell; Heal's cast time of 3 becomes a countdown of 12 on
  // a blinking head label.
  f.Send(kSpell, 1, Num(kOther, 2) + Num(kHeal, 2));
  const world::Player other = f.Who(kOther);
  EXPECT_TRUE(other.headLabelShown);
  EXPECT_TRUE(other.headLabelBlinks);
  EXPECT_EQ(other.headLabelCountdown, 12);
}

TEST(SpellMessagesTest, GroupHeals) {
  struct Case {
    const char* what;
    std::int32_t spell;
    std::string targets;
    bool otherHealed;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"an attack spell does nothing", kBolt, Target(kOther, 70, 30), false, {}},
      {"two entries", kHeal, Target(kOther, 70, 30) + Target(kOwn, 80, 44), true,
       {"tp 17", "sp 12", "hp 44 shown"}},
      {"the last two bytes are ignored", kHeal,
       Target(kOther, 70, 30) + Target(kOwn, 80, 44) + Num(kOther, 2), true,
       {"tp 17", "sp 12", "hp 44 shown"}},
      {"one target from fewer than five bytes", kHeal, Num(kOther, 2), true, {"tp 17", "sp 12"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpellFixture f;
    // Action 33 reads the spell, the caster, the caster's TP 17 and the heal amount 25, then
    // five-byte targets. The own id among the targets shows its hp, trailing bytes short of a
    // record are ignored, and a bare 2-byte id still counts as one target.
    f.Send(kSpell, 33, Num(c.spell, 2) + Num(kOwn, 2) + Num(17, 2) + Num(25, 2) + c.targets);
    // Heal costs 8, so sp 12 follows each heal; a kind-1 spell such as Bolt logs nothing and heals
    // no one.
    EXPECT_EQ(f.log, c.log);
    const world::Player other = f.Who(kOther);
    EXPECT_EQ(other.damage.start, c.otherHealed);
    EXPECT_EQ(other.effect.start, c.otherHealed);
    if (c.otherHealed) {
      EXPECT_EQ(other.damage.number, 25);
      EXPECT_EQ(other.damage.kind, 1);
      EXPECT_EQ(other.bar.countdown, 12);
      EXPECT_EQ(other.effect.number, 4);
      const world::Player own = f.Who(kOwn);
      EXPECT_TRUE(own.headLabelShown);
      EXPECT_FALSE(own.headLabelBlinks);
      // The caster shows a steady head label and has a casting animation pending.
      EXPECT_TRUE(own.casting.pending);
    }
  }
}

TEST(SpellMessagesTest, TheOwnSpCannotFallBelowZero) {
  SpellFixture f;
  // Action 3 sets hp 40 and tp 9. Blank's cost of 50 would push SP below zero, so sp is reported
  // as 0.
  f.Send(kSpell, 3, Num(kNoEffect, 2) + Num(40, 2) + Num(9, 2));
  EXPECT_EQ(f.log, (Log{"hp 40 shown", "tp 9 shown", "sp 0"}));
}

TEST(SpellMessagesTest, HealsOnAnotherCharacter) {
  const std::string head = Num(kOwn, 2) + Num(kOther, 2) + Raw({1});
  {
    SCOPED_TRACE("amount 0 on the own character: only the own HP");
    SpellFixture f;
    // In action 31 the first id is the healed character and the second is the caster. With amount
    // 0 neither the damage nor the casting starts, and only the target's hp 61 is shown.
    f.Send(kSpell, 31, head + Num(kHeal, 2) + Num(0, 4) + Num(90, 1) + Num(61, 2));
    EXPECT_EQ(f.log, Log{"hp 61 shown"});
    EXPECT_FALSE(f.Who(kOwn).damage.start);
    EXPECT_FALSE(f.Who(kOther).casting.pending);
  }
  {
    SCOPED_TRACE("a heal shown");
    SpellFixture f;
    f.Send(kSpell, 31, head + Num(kHeal, 2) + Num(33, 4) + Num(90, 1) + Num(61, 2));
    EXPECT_EQ(f.Who(kOwn).damage.number, 33);
    EXPECT_TRUE(f.Who(kOther).casting.pending);
  }
  {
    SCOPED_TRACE("fewer than five bytes end the message");
    SpellFixture f;
    // Four bytes, the two ids alone, end the message before anything is logged.
    f.Send(kSpell, 31, Num(kOwn, 2) + Num(kOther, 2));
    EXPECT_TRUE(f.log.empty());
  }
}

TEST(SpellMessagesTest, SelfHealsSetTheOwnValuesOnlyBeyondTwelveBytes) {
  const std::string head = Num(kOwn, 2) + Num(kHeal, 2) + Num(15, 4) + Num(65, 1);
  SpellFixture f;
  // 2 + 2 + 4 + 1 + 2 + 1 = 12 bytes: the damage of 15 shows on the own character, but no own
  // values are set and no casting is pending.
  f.Send(kSpell, 30, head + Num(66, 2) + Raw({1}));
  EXPECT_TRUE(f.log.empty());
  EXPECT_EQ(f.Who(kOwn).damage.number, 15);
  EXPECT_EQ(f.Who(kOwn).damage.kind, 1);
  EXPECT_FALSE(f.Who(kOwn).casting.pending);
  // With a 2-byte TP the message reaches 13 bytes and sets hp 66, tp 7 and the sp left after
  // Heal's cost.
  f.Send(kSpell, 30, head + Num(66, 2) + Num(7, 2));
  EXPECT_EQ(f.log, (Log{"hp 66 shown", "tp 7 shown", "sp 12"}));
}

TEST(SpellMessagesTest, AnEffectOutsideTheTablesShowsNone) {
  SpellFixture f;
  // Blank's effect of 0 still starts the damage number but shows no effect.
  f.Send(kSpell, 30, Num(kOwn, 2) + Num(kNoEffect, 2) + Num(15, 4) + Num(65, 1));
  EXPECT_TRUE(f.Who(kOwn).damage.start);
  EXPECT_FALSE(f.Who(kOwn).effect.start);
}

TEST(SpellMessagesTest, CastingAnimationsAndTheStatusText) {
  SpellFixture f;
  // Action 8 turns the character to the facing byte; a facing of 0 also leaves a casting animation
  // pending.
  f.Send(kSpell, 8, Num(kOther, 2) + Num(2, 1));
  EXPECT_EQ(f.Who(kOther).facing, 2);
  f.Send(kSpell, 8, Num(kOther, 2) + Num(0, 1));
  EXPECT_TRUE(f.Who(kOther).casting.pending);
  EXPECT_EQ(f.Who(kOther).facing, 0);
  // An id that is not in the character list is sent back raw as family 27, action 1, with its two
  // id bytes.
  f.Send(kSpell, 8, Num(77, 2) + Num(1, 1));
  EXPECT_EQ(f.log, Log{"raw send 27 1 '" + Num(77, 2) + "'"});
  f.Send(kSpell, 250, "");
  EXPECT_EQ(f.log, Log{"status 3 'L43'"});
}

TEST(SpellEventsTest, EffectsOnCellsAndCharacters) {
  SpellFixture f;
  // Action 5 takes four-byte records of x 1, y 1 and effect 2; two records are drawn and the
  // single trailing byte is ignored.
  f.Send(kSpellEvent, 5, Num(4, 1) + Num(5, 1) + Num(7, 2) + Num(8, 1) + Num(9, 1) + Num(3, 2) +
                             Raw({1}));
  EXPECT_EQ(f.log, (Log{"effect 7 at 4,5", "effect 3 at 8,9"}));
  // A cell byte of 0 reads -1; cells past the map and effects past the
  // tables are dropped.
  f.Send(kSpellEvent, 5, Raw({0, 5}) + Num(7, 2) + Num(30, 1) + Num(1, 1) + Num(7, 2) +
                             Num(1, 1) + Num(1, 1) + Num(240, 2));
  EXPECT_TRUE(f.log.empty());
  // Action 8 gives a character id and a 3-byte effect; 240 lies past the tables and starts none.
  f.Send(kSpellEvent, 8, Num(kOwn, 2) + Num(11, 3));
  EXPECT_EQ(f.Who(kOwn).effect.number, 11);
  f.Send(kSpellEvent, 8, Num(kOther, 2) + Num(240, 3));
  EXPECT_FALSE(f.Who(kOther).effect.start);
}

TEST(SpellEventsTest, TheShakeOnlyForOne) {
  SpellFixture f;
  // Action 10 shakes only when its first byte is 1; the second byte, 3, reaches startShake after
  // sound 22.
  f.Send(kSpellEvent, 10, Num(0, 1) + Num(3, 1));
  EXPECT_TRUE(f.log.empty());
  f.Send(kSpellEvent, 10, Num(1, 1) + Num(3, 1));
  EXPECT_EQ(f.log, (Log{"sound 22", "shake 3"}));
}

TEST(SpellEventsTest, HitsOnTheOwnTpAndHp) {
  SpellFixture f;
  // In action 16, kind 1 hits the own TP, kind 2 the own HP and kind 3 nothing. Then come the
  // damage 12, the new value 30 and the maximum 60.
  f.Send(kSpellEvent, 16, Num(1, 1) + Num(12, 2) + Num(30, 2) + Num(60, 2));
  EXPECT_EQ(f.log, (Log{"sound 57", "tint D320D3", "tp 30 shown", "max tp 60"}));
  EXPECT_EQ(f.Who(kOwn).damage.kind, 2);
  EXPECT_EQ(f.Who(kOwn).bar.kind, 1);
  EXPECT_EQ(f.Who(kOwn).bar.widths[1], 18);  // 50 percent of the new maximum

  f.Send(kSpellEvent, 16, Num(2, 1) + Num(12, 2) + Num(0, 2) + Num(60, 2));
  // An HP of 0 also starts a flash with countdown 2 and empties the HP bar. It plays sound 62 and
  // sets the own character leaving with the leave wait.
  EXPECT_EQ(f.log, (Log{"sound 36", "tint 0000AA", "viewport redraw", "hp 0 shown", "max hp 60",
                        "sound 62", "leave wait"}));
  EXPECT_EQ(f.harness.map.FlashCountdown(), 2);
  EXPECT_EQ(f.Who(kOwn).bar.widths[0], 0);
  EXPECT_TRUE(f.Who(kOwn).leaving);

  f.Send(kSpellEvent, 16, Num(3, 1) + Num(12, 2) + Num(0, 2) + Num(60, 2));
  EXPECT_TRUE(f.log.empty());
}

TEST(SpellEventsTest, AFlashWithoutFlashCellsIsSilent) {
  SpellFixture f;
  // Without flash cells in the map the flash only redraws, yet its countdown still starts at 2.
  f.Send(kSpellEvent, 21, "");
  EXPECT_EQ(f.log, Log{"viewport redraw"});
  EXPECT_EQ(f.harness.map.FlashCountdown(), 2);
}

TEST(SpellEventsTest, ACharacterHitAndItsDeath) {
  SpellFixture f;
  // Action 17 carries id, percent 40, death flag 0 and damage 9. It shows the number and a bar
  // countdown of 8 with nothing logged.
  f.Send(kSpellEvent, 17, Num(kOther, 2) + Num(40, 1) + Num(0, 1) + Num(9, 2));
  EXPECT_TRUE(f.log.empty());
  EXPECT_EQ(f.Who(kOther).damage.number, 9);
  EXPECT_EQ(f.Who(kOther).bar.countdown, 8);
  // A death flag of 1 logs one positioned sound 62 and sets the character leaving.
  f.Send(kSpellEvent, 17, Num(kOther, 2) + Num(0, 1) + Num(1, 1) + Num(9, 2));
  ASSERT_EQ(f.log.size(), 1u);
  EXPECT_EQ(f.log[0].rfind("sound 62 at ", 0), 0u);
  EXPECT_TRUE(f.Who(kOther).leaving);
}

TEST(SpellEventsTest, AnAreaHitShowsTheOwnDamageOnce) {
  SpellFixture f;
  // Action 31 begins with the own damage 14, hp 36 and max 90, then five-byte records follow. The
  // own record's 99 does not replace the 14, kOther gets its 7, and the 2 trailing bytes are
  // ignored.
  f.Send(kSpellEvent, 31, Num(14, 2) + Num(36, 2) + Num(90, 2) + Num(kOther, 2) + Num(20, 1) +
                              Num(7, 2) + Num(kOwn, 2) + Num(40, 1) + Num(99, 2) + Raw({1, 2}));
  EXPECT_EQ(f.log, (Log{"sound 58", "tint 0000AA", "hp 36 shown", "max hp 90"}));
  EXPECT_EQ(f.Who(kOwn).damage.number, 14);
  EXPECT_EQ(f.Who(kOther).damage.number, 7);
  EXPECT_FALSE(f.Who(kOwn).leaving);
}

}  // namespace
}  // namespace dispatch::test
