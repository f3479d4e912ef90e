// Blows on NPCs (NpcUpdate 3, 16, 2 and NpcSpell 3, 16, 2), the status
// events (StatusEvent 33, 18, 8, 5, 3), BossBar 240 and SoundCue 8, against
// recorders of the NPCs, the dropped items, the own status values, the boss
// bars, the chat and the status line, and the real character list.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dispatch/dispatch_fixture.h"
#include "dispatch/npc_fights.h"
#include "support/recording_own_values.h"
#include "world/skill_values.h"
#include "world/table_fixtures.h"

namespace dispatch::test {
namespace {

// Message families sent through Dispatch. kOther stands at 7,7, where specAt reports 29.
constexpr std::uint8_t kNpcUpdate = 26;
constexpr std::uint8_t kNpcSpell = 44;
constexpr std::uint8_t kStatusEvent = 42;
constexpr std::int32_t kOwnId = 5;
constexpr std::int32_t kOther = 9;

// Shortens the number-to-text step used to build the log lines.
std::string N(std::int64_t n) { return std::to_string(n); }

// One object stands in for the fought NPCs, the dropped items, the boss bars and the interface. It
// writes each call as a text line into the shared log, so a test can compare the calls and their
// order as one list. The interface methods other than SetStatusMessage do nothing.
class Recorders final : public FoughtNpcsService,
                        public DroppedItemsService,
                        public BossBarsService,
                        public InterfaceService {
 public:
  explicit Recorders(Log& log) : log_(log) {}
  // NPCs.
  void ShowDamage(std::int32_t i, std::int32_t d, std::int32_t style) override {
    Add("npc damage " + N(i) + " " + N(d) + " " + N(style));
  }
  void ShowHealthBar(std::int32_t i, std::int32_t p, std::int32_t steps) override {
    Add("npc bar " + N(i) + " " + N(p) + " " + N(steps));
  }
  void Kill(std::int32_t i, std::int32_t killer) override { Add("kill " + N(i) + " by " + N(killer)); }
  void StartSpellEffect(std::int32_t i, std::int32_t effect) override {
    Add("npc effect " + N(i) + " " + N(effect));
  }
  // Items.
  void AddDropped(std::int32_t uid, std::int32_t item, std::int32_t x, std::int32_t y,
                  std::int32_t amount, std::int32_t owner, std::int32_t countdown) override {
    Add("drop " + N(uid) + " item " + N(item) + " at " + N(x) + "," + N(y) + " x" + N(amount) +
        " owner " + N(owner) + " for " + N(countdown));
  }
  void SortForDrawing() override { Add("sort items"); }
  // Boss bars.
  void SetHealth(std::int32_t index, std::int32_t id, std::int32_t p, bool dying) override {
    Add("boss " + N(index) + " npc " + N(id) + " " + N(p) + (dying ? " dying" : ""));
  }
  // Status line.
  void ArmGoldDropWarning() override {}
  void SetEnteringNotice(bool) override {}
  bool EnteringNotice() const override { return false; }
  void RequestFullRepaint(std::int32_t) override {}
  void RequestPanelRepaint() override {}
  void EnablePanel() override {}
  void SetStatusMessage(std::int32_t kind, const std::string& text) override {
    Add("status " + N(kind) + " '" + text + "'");
  }

 private:
  void Add(std::string line) { log_.push_back(std::move(line)); }
  Log& log_;
};

// Three skill records. Spell 1 shouts, costs 8 SP and has effect 12, which the log shows as NPC
// effect 11. Spells 2 and 3 carry effects 0 and 241, which start no effect.
world::SkillValues Spells() {
  std::vector<world::SkillValue> spells = world::fixtures::NamedRecords<world::SkillValue>(3);
  spells[0].shout = "Flame!";
  spells[0].effect = 12;
  spells[0].spCost = 8;
  spells[1].effect = 0;  // outside the effect tables
  spells[2].effect = 241;
  return world::fixtures::LoadedFrom<world::SkillValues>(
      {world::fixtures::OnePiece(world::fixtures::Numbered(spells), 3)});
}

struct NpcFightsTest : DispatchFixture, ::testing::Test {
  NpcFightsTest() {
    client.ownId = kOwnId;
    services.interfaceController = &rec;
    // Text number n comes back as "T" plus n, so status lines show which text number was chosen.
    services.text = [](std::int32_t n) { return "T" + std::to_string(n); };
    services.raiseViewportRedraw = [this] { log.push_back("viewport"); };
    services.npcReport.playEffect = [this](std::int32_t s, std::int32_t v) {
      log.push_back("sound " + N(s) + " at " + N(v));
    };
    FightServices& f = services.fights;
    // SP 30 and experience 1000 are the base for the spending and gain tests. A gain of 250 shows
    // when experience 1250 arrives.
    own.sp = 30;
    own.experience = 1000;
    f.status = &own;
    f.npcs = &rec;
    f.mapItems = &rec;
    f.bossBars = &rec;
    f.skills = &spells;
    // Only cell 7,7 reports 29, so only kOther's blows take the cell-29 path.
    f.specAt = [this](std::int32_t x, std::int32_t y) { return x == 7 && y == 7 ? 29 : 0; };
    f.itemName = [](std::int32_t id) { return "item" + std::to_string(id); };
    f.addQuietSystemLine = [this](std::int32_t icon, std::int32_t colour, const std::string& t) {
      log.push_back("chat " + N(icon) + " " + N(colour) + " '" + t + "'");
    };
    f.startLevelUpEffect = [this](std::int32_t id) { log.push_back("level-up effect " + N(id)); };
    f.playEffect3Full = [this](std::int32_t s) { log.push_back("cue " + N(s)); };
    Place(kOwnId, 3, 3);
    Place(kOther, 7, 7);
    // Both coordinates are -1, which keeps the hover off any listed character.
    players.SetHover(-1, -1);
  }
  void Place(std::int32_t id, std::int32_t x, std::int32_t y) {
    world::CharacterEntry e;
    e.id = id;
    e.x = x;
    e.y = y;
    players.Add(e);
  }
  // Clears the log first, so the returned lines come only from this one message.
  std::vector<std::string> Run(std::uint8_t family, std::uint8_t action, const std::string& fields) {
    log.clear();
    Dispatch(family, action, fields);
    return log;
  }
  // NpcUpdate 16/2 fields up to the killing blow's damage (18 bytes).
  static std::string KillHead(std::int32_t killer, std::int32_t item, std::int32_t amount) {
    return Num(killer, 2) + Num(2, 1) + Num(40, 2) + Num(300, 2) + Num(item, 2) + Num(11, 1) +
           Num(12, 1) + Num(amount, 4) + Num(77, 3);
  }

  Recorders rec{log};
  test_support::RecordingOwnValues own{log};
  world::SkillValues spells = Spells();
};

TEST_F(NpcFightsTest, AWeaponHitOnACell29AnimatesTheAttackerThenShowsTheBlow) {
  // The first field is the attacker. A hit from kOther on the cell-29 spot plays sound 33 at
  // kOther's volume before the damage and bar lines.
  const Log got = Run(kNpcUpdate, 3, Num(kOther, 2) + Num(1, 1) + Num(40, 2) + Num(25, 3) + Num(60, 2));
  EXPECT_EQ(got, (Log{"sound 33 at " + N(players.GetSoundVolume(kOther)), "npc damage 40 25 0",
                      "npc bar 40 60 8"}));
  const world::Player attacker = players.GetById(kOther);
  EXPECT_TRUE(attacker.attack.pending);
  EXPECT_TRUE(attacker.effect.queued == 8 || attacker.effect.number == 8);
}

TEST_F(NpcFightsTest, AWeaponHitByAnUnknownAttackerAsksForItOnce) {
  // Attacker 300 is not listed, so its 2-byte id is sent back under 27 1 and the blow is still
  // shown.
  const Log got = Run(kNpcUpdate, 3, Num(300, 2) + Num(1, 1) + Num(40, 2) + Num(25, 3) + Num(60, 2));
  EXPECT_EQ(got, (Log{"raw send 27 1 '" + Num(300, 2) + "'", "npc damage 40 25 0",
                      "npc bar 40 60 8"}));
}

TEST_F(NpcFightsTest, TheLengthOfAWeaponHitChoosesWhatIsRead) {
  // The head is 10 bytes. An 11th byte of 2 adds status text 424, while a value of 1 adds nothing.
  // With 12 bytes the extra field is not read.
  const std::string head = Num(kOwnId, 2) + Num(1, 1) + Num(40, 2) + Num(25, 3) + Num(60, 2);
  EXPECT_EQ(Run(kNpcUpdate, 3, head + Num(2, 1)),
            (Log{"status 3 'T424'", "npc damage 40 25 0", "npc bar 40 60 8"}));
  EXPECT_EQ(Run(kNpcUpdate, 3, head + Num(1, 1)), (Log{"npc damage 40 25 0", "npc bar 40 60 8"}));
  EXPECT_EQ(Run(kNpcUpdate, 3, head + Num(2, 1) + Num(2, 1)),
            (Log{"npc damage 40 25 0", "npc bar 40 60 8"}));
  // None of these blows animates the own character as an attacker.
  EXPECT_FALSE(players.GetById(kOwnId).attack.pending);
}

TEST_F(NpcFightsTest, AKillOf21BytesLeavesTheExperience) {
  // Adding 3 bytes to the 18-byte head gives 21, which leaves experience untouched: no experience
  // line appears.
  const Log got = Run(kNpcUpdate, 16, KillHead(kOwnId, 0, 0) + Num(0, 3));
  EXPECT_EQ(got, (Log{"npc damage 40 77 0", "npc bar 40 0 4", "kill 40 by 5", "viewport"}));
}

TEST_F(NpcFightsTest, AKillOf22BytesReportsTheGainedExperience) {
  // 22 bytes carry a 4-byte experience of 1250. Against the 1000 held, 250 is reported in the
  // status line and the chat before the value is set.
  const Log got = Run(kNpcUpdate, 16, KillHead(kOwnId, 0, 0) + Num(1250, 4));
  EXPECT_EQ(got, (Log{"status 4 'T87 250 EXP'", "chat 5 0 'T87 250 EXP'", "experience 1250",
                      "invalidate", "npc damage 40 77 0", "npc bar 40 0 4", "kill 40 by 5",
                      "viewport"}));
  // The same value again: no text, but the value is still set.
  const Log again = Run(kNpcUpdate, 16, KillHead(kOwnId, 0, 0) + Num(1250, 4));
  EXPECT_EQ(again[0], "experience 1250");
}

TEST_F(NpcFightsTest, ExperienceAboveWhat32BitsHoldIsHeldThere) {
  Run(kNpcUpdate, 16, KillHead(kOwnId, 0, 0) + Num(4'000'000'000u, 4));
  // 4,000,000,000 does not fit in a signed 32-bit value and is held at 2,147,483,647.
  EXPECT_EQ(own.experience, 2'147'483'647);
}

TEST_F(NpcFightsTest, AnOwnLevelUpKillWithADrop) {
  // Fields are the 18-byte head, 4 bytes of experience, a 1-byte level and five 2-byte values, 33
  // bytes in all. Experience 1100 against 1000 reports 100. The drop goes to uid 300 at 11,12 with
  // countdown 84, owned by the killer.
  const std::string fields = KillHead(kOwnId, 6, 3) + Num(1100, 4) + Num(12, 1) + Num(3, 2) +
                             Num(4, 2) + Num(200, 2) + Num(90, 2) + Num(60, 2);
  const Log got = Run(kNpcUpdate, 2, fields);
  EXPECT_EQ(got, (Log{"status 4 'T87 100 EXP'", "chat 5 0 'T87 100 EXP'", "experience 1100",
                      "invalidate", "level 12", "stat points 3", "skill points 4", "max hp 200",
                      "max tp 90", "max sp 60", "npc damage 40 77 0", "npc bar 40 0 4",
                      "kill 40 by 5", "drop 300 item 6 at 11,12 x3 owner 5 for 84",
                      "chat 16 0 'T3063 item6'", "sort items", "level-up effect 5", "viewport"}));
  EXPECT_FALSE(players.GetById(kOwnId).attack.pending);
}

TEST_F(NpcFightsTest, DropsWithoutAnItemOrAmountAddNothing) {
  // A zero item or a zero amount each suppresses both the drop and its chat line.
  for (const auto& [item, amount] : {std::pair{5, 0}, std::pair{0, 5}}) {
    const Log got = Run(kNpcUpdate, 16, KillHead(kOwnId, item, amount) + Num(0, 3));
    EXPECT_EQ(std::count_if(got.begin(), got.end(),
                            [](const std::string& l) { return l.rfind("drop", 0) == 0 ||
                                                              l.rfind("chat", 0) == 0; }),
              0);
  }
}

TEST_F(NpcFightsTest, AnotherKillerIsAnimatedAndAKillerZeroIsNot) {
  Run(kNpcUpdate, 16, KillHead(kOther, 6, 1) + Num(0, 3));
  EXPECT_TRUE(players.GetById(kOther).attack.pending);
  const Log got = Run(kNpcUpdate, 16, KillHead(0, 6, 1) + Num(0, 3));
  // Killer 0 is not animated, but the kill and the drop still name 0 as killer and owner.
  EXPECT_EQ(got[2], "kill 40 by 0");
  EXPECT_EQ(got[3], "drop 300 item 6 at 11,12 x1 owner 0 for 84");
}

TEST_F(NpcFightsTest, AnOwnSpellHitSpendsStaminaAndShoutsWithoutCasting) {
  // SP 5 minus the cost of 8 stops at 0. The last field, 44, becomes TP.
  own.sp = 5;
  // Fields are the spell id, the caster, one byte, NPC 40, 3 bytes of damage, the bar percent and
  // TP.
  const std::string fields = Num(1, 2) + Num(kOwnId, 2) + Num(2, 1) + Num(40, 2) + Num(30, 3) +
                             Num(70, 2) + Num(44, 2);
  EXPECT_EQ(Run(kNpcSpell, 3, fields),
            (Log{"sp 0", "tp 44", "npc effect 40 11", "npc damage 40 30 0", "npc bar 40 70 8"}));
  const world::Player own = players.GetById(kOwnId);
  EXPECT_FALSE(own.casting.pending);
  EXPECT_TRUE(own.headLabelShown);
  // The shout shows as a head label with a countdown of 10, with no cast animation for the own
  // caster.
  EXPECT_EQ(own.headLabelCountdown, 10);
}

TEST_F(NpcFightsTest, AnotherCastersSpellHitCastsAndAResultShowsItsText) {
  // The trailing byte 2 adds status text 424, as with weapon hits. kOther stands on the cell-29
  // spot, so sound 33 plays first.
  const std::string fields = Num(1, 2) + Num(kOther, 2) + Num(2, 1) + Num(40, 2) + Num(30, 3) +
                             Num(70, 2) + Num(44, 2) + Num(2, 1);
  const Log got = Run(kNpcSpell, 3, fields);
  EXPECT_EQ(got, (Log{"sound 33 at " + N(players.GetSoundVolume(kOther)), "status 3 'T424'",
                      "npc effect 40 11", "npc damage 40 30 0", "npc bar 40 70 8"}));
  EXPECT_TRUE(players.GetById(kOther).casting.pending);
}

TEST_F(NpcFightsTest, SpellEffectsOutsideTheTablesStartNothing) {
  for (std::int32_t spell : {2, 3}) {
    // Spell 2 has effect 0 and spell 3 effect 241, so no effect line appears. Caster 300 is
    // unknown and is asked for.
    const Log got = Run(kNpcSpell, 3, Num(spell, 2) + Num(300, 2) + Num(0, 1) + Num(40, 2) +
                                          Num(30, 3) + Num(70, 2));
    EXPECT_EQ(got, (Log{"raw send 27 1 '" + Num(300, 2) + "'", "npc damage 40 30 0",
                        "npc bar 40 70 8"}));
  }
}

TEST_F(NpcFightsTest, SpellKillsReadTpAndExperienceOnlyAbove23Bytes) {
  // The head is 20 bytes: spell, caster, one byte, NPC 40, uid 300, item 0, cell 1,1, amount 0 and
  // damage 50. The 2-byte TP below makes 22 bytes, at which neither SP, TP nor experience is read.
  const std::string head = Num(1, 2) + Num(kOwnId, 2) + Num(2, 1) + Num(40, 2) + Num(300, 2) +
                           Num(0, 2) + Num(1, 1) + Num(1, 1) + Num(0, 4) + Num(50, 3);
  EXPECT_EQ(Run(kNpcSpell, 16, head + Num(12, 2)),
            (Log{"npc effect 40 11", "npc damage 40 50 0", "npc bar 40 0 4", "kill 40 by 5",
                 "viewport"}));
  // 37 bytes: SP 30 minus 8 gives 22, TP is 12, and experience 1300 against 1000 reports 300,
  // followed by the level block.
  const Log got = Run(kNpcSpell, 2, head + Num(12, 2) + Num(1300, 4) + Num(13, 1) + Num(1, 2) +
                                        Num(2, 2) + Num(210, 2) + Num(95, 2) + Num(65, 2));
  EXPECT_EQ(got, (Log{"sp 22", "tp 12", "status 4 'T87 300 EXP'", "chat 5 0 'T87 300 EXP'",
                      "experience 1300", "invalidate", "level 13", "stat points 1",
                      "skill points 2", "max hp 210", "max tp 95", "max sp 65",
                      "npc effect 40 11", "npc damage 40 50 0", "npc bar 40 0 4", "kill 40 by 5",
                      "level-up effect 5", "viewport"}));
}

TEST_F(NpcFightsTest, StatusEvent33SkipsZeroMaxima) {
  // The fourth field, max TP, is 0 and produces no line. The other values are logged in field
  // order.
  EXPECT_EQ(Run(kStatusEvent, 33, Num(3, 2) + Num(4, 2) + Num(150, 2) + Num(0, 2) + Num(70, 2)),
            (Log{"stat points 3", "skill points 4", "max hp 150", "max sp 70", "invalidate"}));
}

TEST_F(NpcFightsTest, StatusEvent18StoresTheWholeBlockByRows) {
  // One class field and fifteen 2-byte values are stored in order: six rows, four maxima, then
  // five derived values.
  std::string fields = Num(2, 2);
  for (int i = 1; i <= 15; ++i) fields += Num(10 * i, 2);
  const Log got = Run(kStatusEvent, 18, fields);
  EXPECT_EQ(got, (Log{"class 2", "row 1 10", "row 2 20", "row 3 30", "row 4 40", "row 5 50",
                      "row 6 60", "max hp 70", "max tp 80", "max sp 90", "max weight 100",
                      "derived 1 110", "derived 2 120", "derived 3 130", "derived 4 140",
                      "derived 5 150", "invalidate"}));
}

TEST_F(NpcFightsTest, StatusEvent8AndHealingNumbers) {
  // Only the first two fields become HP and TP; the third, 9, is not logged.
  EXPECT_EQ(Run(kStatusEvent, 8, Num(45, 2) + Num(12, 2) + Num(9, 2)), (Log{"hp 45", "tp 12"}));
  Run(kStatusEvent, 5, Num(kOther, 2) + Num(30, 4) + Num(80, 1));
  const world::Player healed = players.GetById(kOther);
  EXPECT_EQ(healed.damage.number, 30);
  // A heal of 0 on the same character logs nothing at all.
  EXPECT_TRUE(Run(kStatusEvent, 5, Num(kOther, 2) + Num(0, 4) + Num(80, 1)).empty());
}

TEST_F(NpcFightsTest, StatusEvent3ByLength) {
  // A 4-byte experience and a 2-byte value. Alignment is that value less 1000: 1000 gives 0 and
  // 100 gives -900.
  const std::string head = Num(1500, 4) + Num(1000, 2);
  const Log base = {"experience 1500", "alignment 0", "invalidate"};
  // Both 10 bytes and 11 bytes with level 0 give only the base lines.
  EXPECT_EQ(Run(kStatusEvent, 3, head + Num(0, 4)), base);
  EXPECT_EQ(Run(kStatusEvent, 3, head + Num(0, 1) + Num(1, 2) + Num(1, 2)), base);
  Log levelUp = base;
  for (const char* l : {"level 12", "stat points 3", "skill points 4", "level-up effect 5"})
    levelUp.push_back(l);
  // 11 bytes with level 12 add the level, the points and the level-up effect. With 14 bytes the
  // result is the same, because the maxima need 17.
  EXPECT_EQ(Run(kStatusEvent, 3, head + Num(12, 1) + Num(3, 2) + Num(4, 2)), levelUp);
  EXPECT_EQ(Run(kStatusEvent, 3, head + Num(12, 1) + Num(3, 2) + Num(4, 2) + Num(100, 2) +
                                     Num(1, 1)),
            levelUp);
  Log maxima = levelUp;
  for (const char* l : {"max hp 100", "max tp 50", "max sp 40", "invalidate"}) maxima.push_back(l);
  EXPECT_EQ(Run(kStatusEvent, 3, head + Num(12, 1) + Num(3, 2) + Num(4, 2) + Num(100, 2) +
                                     Num(50, 2) + Num(40, 2)),
            maxima);
  EXPECT_EQ(Run(kStatusEvent, 3, Num(1500, 4) + Num(100, 2))[1], "alignment -900");
}

TEST_F(NpcFightsTest, BossBarAndSoundCue) {
  // The last byte decides the bar: 2 leaves the NPC alive and 1 marks it dying.
  EXPECT_EQ(Run(52, 240, Num(40, 2) + Num(4, 2) + Num(0, 3) + Num(55, 1) + Num(2, 1)),
            (Log{"boss 40 npc 4 55"}));
  EXPECT_EQ(Run(52, 240, Num(40, 2) + Num(4, 2) + Num(0, 3) + Num(55, 1) + Num(1, 1)),
            (Log{"boss 40 npc 4 55 dying"}));
  EXPECT_EQ(Run(40, 8, Num(7, 1)), (Log{"cue 7"}));
  // A byte decoding below 1, and an empty message, play nothing.
  EXPECT_TRUE(Run(40, 8, Raw({0})).empty());
  EXPECT_TRUE(Run(40, 8, Raw({254})).empty());
  EXPECT_TRUE(Run(40, 8, "").empty());
}

}  // namespace
}  // namespace dispatch::test
