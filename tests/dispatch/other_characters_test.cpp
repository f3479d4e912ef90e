// The server's messages about other characters: the appearance record,
// sitting, chairs and emotes, hits and spell hits, against the real character
// list on a small map and recording fakes of sound and the game screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dispatch/appearance_record.h"
#include "dispatch/map_fixture.h"
#include "world/players_peer.h"
#include "world/skill_values.h"
#include "world/table_fixtures.h"

namespace dispatch::test {
namespace {

// Family bytes for Dispatch. kPlayerEvent is used below with actions 3 (hit), 4 (leave), 5
// (appearance) and 17 (spell hit).
constexpr std::uint8_t kChair = 8;
constexpr std::uint8_t kEmote = 9;
constexpr std::uint8_t kPlayerEvent = 23;
constexpr std::uint8_t kSit = 41;

// The connection's own character is id 1 at 2,2.
struct CharactersFixture : MapFixture {
  // Each fixture starts with its own character listed, so handlers that look it up find it. One
  // seating case clears the list to cover the opposite.
  CharactersFixture() {
    client.ownId = 1;
    Add(1, 2, 2);
  }
  // Returns a reference, so tests can set fields such as x, y and facing directly as well as read
  // them.
  world::Player& Record(std::int32_t id) { return world::PlayersTestPeer::Record(players, id); }
  // Every pose composed, so that a reset shows as cleared flags.
  void Compose(std::int32_t id) {
    Record(id).poses.fill(true);
    Record(id).compose = false;
  }
};

// Five bytes: a two-byte id, then one byte each for x, y and direction, the order the seating
// handlers read.
std::string Pose(std::uint32_t id, std::uint32_t x, std::uint32_t y, std::uint32_t direction) {
  return Num(id, 2) + Num(x, 1) + Num(y, 1) + Num(direction, 1);
}

// Each case starts from character 3 fully composed, with every pose true and compose false. A kind
// that applies sets compose and clears the standing pose, so the two checks always disagree. The
// sound byte plays "sound 12" even for kind 7, which applies nothing. An unlisted id plays
// nothing.
TEST(AppearanceRecordTest, KindsApplyTheirValuesAndComposeAgain) {
  struct Case {
    const char* what;
    std::string fields;
    std::vector<std::string> log;
    bool composed;
  };
  // Five two-byte graphics in the order boots, armour, hat, weapon, shield, as the checks after
  // the loop confirm.
  const std::string equipment = Num(11, 2) + Num(12, 2) + Num(13, 2) + Num(14, 2) + Num(15, 2);
  const Case cases[] = {
      {"equipment", Num(3, 2) + Num(1, 1) + Num(0, 1) + equipment, {}, true},
      {"hair with the sound",
       Num(3, 2) + Num(2, 1) + Num(1, 1) + Num(6, 1) + Num(4, 1),
       {"sound 12"},
       true},
      {"hair colour", Num(3, 2) + Num(3, 1) + Num(0, 1) + Num(5, 1), {}, true},
      {"skin 15", Num(3, 2) + Num(4, 1) + Num(0, 1) + Num(15, 1), {}, true},
      {"gender 2", Num(3, 2) + Num(5, 1) + Num(0, 1) + Num(2, 1), {}, true},
      {"kind 7 with the sound", Num(3, 2) + Num(7, 1) + Num(1, 1) + Num(9, 1), {"sound 12"}, false},
      {"an id not on the map", Num(4, 2) + Num(4, 1) + Num(1, 1) + Num(9, 1), {}, false},
      {"equipment cut short", Num(3, 2) + Num(1, 1) + Num(0, 1) + Num(11, 2), {}, true},
  };
  for (const Case& c : cases) {
    CharactersFixture f;
    f.Add(3, 4, 4);
    f.Compose(3);
    f.Dispatch(kPlayerEvent, 5, c.fields);
    EXPECT_EQ(f.log, c.log) << c.what;
    const world::Player& p = f.Record(3);
    EXPECT_EQ(p.compose, c.composed) << c.what;
    EXPECT_EQ(p.poses[world::kPoseStanding], !c.composed) << c.what;
  }
  CharactersFixture f;
  f.Add(3, 4, 4);
  f.Dispatch(kPlayerEvent, 5, Num(3, 2) + Num(1, 1) + Num(0, 1) + equipment);
  EXPECT_EQ(f.players.GetBootsGraphic(3), 11);
  EXPECT_EQ(f.players.GetArmourGraphic(3), 12);
  EXPECT_EQ(f.Record(3).equipment[world::kEquipmentHat], 13);
  EXPECT_EQ(f.players.GetWeaponGraphic(3), 14);
  EXPECT_EQ(f.players.GetShieldGraphic(3), 15);
  // A record holding only the boots value sets boots to 21 and armour to 0, so missing equipment
  // fields read as zero rather than keeping the old 12.
  f.Dispatch(kPlayerEvent, 5, Num(3, 2) + Num(1, 1) + Num(0, 1) + Num(21, 2));
  EXPECT_EQ(f.players.GetBootsGraphic(3), 21);
  EXPECT_EQ(f.players.GetArmourGraphic(3), 0);
  f.Dispatch(kPlayerEvent, 5, Num(3, 2) + Num(4, 1) + Num(0, 1) + Num(15, 1));
  // Skin 15 is not stored as sent: GetSkin reads 11.
  EXPECT_EQ(f.players.GetSkin(3), 11);
  f.Dispatch(kPlayerEvent, 5, Num(3, 2) + Num(2, 1) + Num(0, 1) + Num(6, 1) + Num(4, 1));
  EXPECT_EQ(f.players.GetHairStyle(3), 6);
  EXPECT_EQ(f.players.GetHairColour(3), 4);
}

// Each case places the character, dispatches a pose to 9,8 facing 2, and expects only its family's
// flag set. At 7,7 a sit also starts a spell effect with sound 33, but a chair does not. Action 3
// on the own id plays sound 13, while action 8 on another id plays only the effect's positioned
// sound.
TEST(SeatingTest, SitAndChairQueueThePoseWithTheirSounds) {
  struct Case {
    const char* what;
    std::uint8_t family, action;
    std::int32_t id;    // who the pose is queued on
    std::int32_t x, y;  // where that character stands
    std::vector<std::string> log;
    bool floor, chair, effect;
  };
  const Case cases[] = {
      {"Sit 3", kSit, 3, 1, 2, 2, {"sound 13"}, true, false, false},
      {"Sit 3 on the effect cell", kSit, 3, 1, 7, 7, {"sound 33", "sound 13"}, true, false, true},
      {"Chair 3 on the effect cell", kChair, 3, 1, 7, 7, {"sound 13"}, false, true, false},
      {"Sit 8", kSit, 8, 3, 4, 4, {}, true, false, false},
      {"Sit 8 on the effect cell", kSit, 8, 3, 7, 7, {"sound 33 at -2800"}, true, false, true},
      {"Chair 8 on the effect cell", kChair, 8, 3, 7, 7, {}, false, true, false},
  };
  for (const Case& c : cases) {
    CharactersFixture f;
    // Id 1 is already listed by the fixture, so only its position is moved.
    if (c.id == 1) {
      f.Record(1).x = c.x;
      f.Record(1).y = c.y;
    } else {
      f.Add(c.id, c.x, c.y);
    }
    f.Dispatch(c.family, c.action, Pose(static_cast<std::uint32_t>(c.id), 9, 8, 2));
    EXPECT_EQ(f.log, c.log) << c.what;
    const world::Player& p = f.Record(c.id);
    EXPECT_EQ(p.floorSitPending, c.floor) << c.what;
    EXPECT_EQ(p.chairSitPending, c.chair) << c.what;
    EXPECT_EQ(f.players.HasSpellEffect(c.id), c.effect) << c.what;
    EXPECT_EQ(p.targetX, 9) << c.what;
    EXPECT_EQ(p.targetY, 8) << c.what;
    EXPECT_EQ(p.targetDirection, 2) << c.what;
  }
}

// Action 4 stands up the listed id 3. Action 14 stands up the own character although the pose
// carries id 0, so its target x becomes 3. Both families behave alike and play no sound.
TEST(SeatingTest, StandingUpIsTheSameForBothFamilies) {
  for (const std::uint8_t family : {kSit, kChair}) {
    CharactersFixture f;
    f.Add(3, 4, 4);
    f.Dispatch(family, 4, Pose(3, 5, 6, 0));
    f.Dispatch(family, 14, Pose(0, 3, 2, 0));
    EXPECT_TRUE(f.Record(3).standUpPending) << int(family);
    EXPECT_EQ(f.Record(3).targetX, 5) << int(family);
    EXPECT_TRUE(f.Record(1).standUpPending) << int(family);
    EXPECT_EQ(f.Record(1).targetX, 3) << int(family);
    EXPECT_TRUE(f.log.empty()) << int(family);
  }
}

// Each message fails on one rule: the id must be listed, the direction below 4 (4, 200 and a raw
// zero byte fail), and x and y on the map (21, 30 and 40 fail). Every failure leaves the log, the
// pending flags and the spell effects of both characters untouched.
TEST(SeatingTest, UnknownIdsBadDirectionsAndCellsOffTheMapChangeNothing) {
  struct Case {
    const char* what;
    std::uint8_t family, action;
    std::string fields;
  };
  const Case cases[] = {
      {"Sit 8 for an id not listed", kSit, 8, Pose(4, 5, 5, 1)},
      {"Chair 8 for an id not listed", kChair, 8, Pose(4, 5, 5, 1)},
      {"Sit 8 facing 4", kSit, 8, Pose(3, 5, 5, 4)},
      {"Sit 8 with the direction byte 0", kSit, 8, Pose(3, 5, 5, 0).substr(0, 4) + Raw({0})},
      {"Chair 3 facing 200", kChair, 3, Pose(0, 5, 5, 200)},
      {"Sit 3 off the map", kSit, 3, Pose(0, 21, 5, 1)},
      {"Chair 8 off the map", kChair, 8, Pose(3, 5, 30, 1)},
      {"Sit 4 off the map", kSit, 4, Pose(3, 40, 5, 0)},
  };
  for (const Case& c : cases) {
    CharactersFixture f;
    f.Add(3, 7, 7);
    f.Dispatch(c.family, c.action, c.fields);
    EXPECT_TRUE(f.log.empty()) << c.what;
    for (const std::int32_t id : {1, 3}) {
      const world::Player& p = f.Record(id);
      EXPECT_FALSE(p.floorSitPending || p.chairSitPending || p.standUpPending) << c.what;
      EXPECT_FALSE(f.players.HasSpellEffect(id)) << c.what;
    }
  }
  // The own character not listed yet: its own sitting plays nothing.
  CharactersFixture f;
  // With its own record cleared, a sit that would otherwise play "sound 13" plays nothing.
  f.players.Clear();
  f.Dispatch(kSit, 3, Pose(0, 5, 5, 1));
  EXPECT_TRUE(f.log.empty());
}

// Emote 0 and anything above 14 leave emote.pending false; 1 through 14 set it.
TEST(SeatingTest, OnlyEmotesOneToFourteenStart) {
  const struct {
    std::uint32_t emote;
    bool starts;
  } cases[] = {{0, false}, {1, true}, {14, true}, {15, false}, {250, false}};
  for (const auto& c : cases) {
    CharactersFixture f;
    f.Add(3, 4, 4);
    f.Dispatch(kEmote, 8, Num(3, 2) + Num(c.emote, 1));
    EXPECT_EQ(f.Record(3).emote.pending, c.starts) << c.emote;
  }
}

// Ten bytes: attacker id, target id, a three-byte damage, then one byte each for direction, bar
// percent and kill flag.
std::string Hit(std::uint32_t from, std::uint32_t to, std::uint32_t damage, std::uint32_t direction,
                std::uint32_t percent, std::uint32_t kill) {
  return Num(from, 2) + Num(to, 2) + Num(damage, 3) + Num(direction, 1) + Num(percent, 1) +
         Num(kill, 1);
}

// With kill 0 nothing plays. The attacker turns to the sent direction and attacks, and the target
// gets the damage number for kDamageTicks and a bar counting down from 8. With kill 1, sound 62
// plays and the target is marked leaving.
TEST(PlayerEventsTest, AHitShowsDamageAndBarAndAKillLeavesAfterItsCountdown) {
  CharactersFixture f;
  f.Add(3, 4, 4);
  f.Add(5, 6, 6);
  f.Dispatch(kPlayerEvent, 3, Hit(3, 5, 1234, 2, 40, 0));
  EXPECT_TRUE(f.log.empty());
  EXPECT_TRUE(f.players.IsAttacking(3));
  EXPECT_EQ(f.players.GetDirection(3), 2);
  EXPECT_EQ(f.Record(5).damage.number, 1234);
  EXPECT_EQ(f.Record(5).damage.countdown, world::Players::kDamageTicks);
  EXPECT_EQ(f.Record(5).bar.kind, 0);
  EXPECT_EQ(f.Record(5).bar.countdown, 8);
  EXPECT_FALSE(f.Record(5).leaving);

  f.Dispatch(kPlayerEvent, 3, Hit(3, 5, 99, 2, 0, 1));
  EXPECT_EQ(f.log, (std::vector<std::string>{"sound 62 at -2400"}));
  EXPECT_TRUE(f.Record(5).leaving);
  // A leave during the countdown removes nobody.
  f.Dispatch(kPlayerEvent, 4, Num(5, 2));
  EXPECT_TRUE(f.players.Exists(5));
  // Each tick is followed by RemoveOutOfRange from the own position 2,2. After kLeaveTicks + 1
  // rounds, the leaving target 5 is gone and the attacker 3, never marked leaving, stays.
  for (int tick = 0; tick < world::Players::kLeaveTicks + 1; ++tick) {
    f.players.Tick();
    f.players.RemoveOutOfRange(2, 2);
  }
  EXPECT_FALSE(f.players.Exists(5));
  EXPECT_TRUE(f.players.Exists(3));
}

// A spell hit plays the kill sound, and the caster shows a head label counting down from 10 that
// does not blink, with a cast animation. The target gets effect number 4 for the skill's effect 5,
// along with the damage and the bar.
TEST(PlayerEventsTest, ASpellHitShoutsCastsWithoutTurningAndShowsTheEffect) {
  world::SkillValue fire = world::fixtures::Named<world::SkillValue>("Fire");
  fire.shout = "burn!";
  fire.effect = 5;
  const world::SkillValues table = world::fixtures::LoadedFrom<world::SkillValues>(
      {world::fixtures::OnePiece(world::fixtures::Numbered<world::SkillValue>(
                                     {world::fixtures::Named<world::SkillValue>("Heal"), fire}),
                                 2)});
  CharactersFixture f;
  f.services.skillTable = &table;
  f.Add(3, 4, 4);
  f.Add(5, 6, 6);
  f.Record(3).facing = 1;
  f.Dispatch(kPlayerEvent, 17, Hit(3, 5, 70, 3, 55, 1) + Num(2, 2));
  EXPECT_EQ(f.log, (std::vector<std::string>{"sound 62 at -2400"}));
  const world::Player& caster = f.Record(3);
  EXPECT_TRUE(caster.headLabelShown);
  EXPECT_EQ(caster.headLabelCountdown, 10);
  EXPECT_FALSE(caster.headLabelBlinks);
  EXPECT_TRUE(f.players.IsCastingAnimation(3));
  EXPECT_EQ(f.Record(5).effect.number, 4);
  EXPECT_EQ(f.Record(5).damage.number, 70);
  EXPECT_EQ(f.Record(5).bar.countdown, 8);
  EXPECT_TRUE(f.Record(5).leaving);
  // After recomposing and one tick the caster still faces 1, though the hit sent direction 3.
  f.Compose(3);
  f.players.Tick();
  EXPECT_EQ(f.players.GetDirection(3), 1);
  // A spell id past the table takes its last record.
  f.Dispatch(kPlayerEvent, 17, Hit(3, 5, 1, 0, 50, 0) + Num(40, 2));
  EXPECT_EQ(f.Record(5).effect.number, 4);
}

// The count stays at 1, the own character, so neither message adds the unknown attacker or target.
TEST(PlayerEventsTest, AbsentIdsChangeNothingAndAskForNothing) {
  CharactersFixture f;
  f.Dispatch(kPlayerEvent, 3, Hit(7, 8, 10, 1, 10, 0));
  f.Dispatch(kPlayerEvent, 17, Hit(7, 8, 10, 1, 10, 0) + Num(1, 2));
  EXPECT_TRUE(f.log.empty());
  EXPECT_EQ(f.players.Count(), 1);
}

// Each handler gets bodies from empty to 300 bytes. The test asserts only that every listed
// character's target x and skin stay within their maxima, so short or hostile bodies must not
// carry out-of-range values into a record.
TEST(PlayerEventsTest, CutAndHostileMessagesStayInTheirBuffers) {
  const std::vector<std::pair<std::uint8_t, std::uint8_t>> handlers = {
      {kPlayerEvent, 3}, {kPlayerEvent, 5}, {kPlayerEvent, 17}, {kSit, 3},   {kSit, 8},
      {kSit, 4},         {kSit, 14},        {kChair, 3},        {kChair, 8}, {kEmote, 8}};
  const std::vector<std::string> bodies = {"",
                                           Raw({1}),
                                           Raw({255}),
                                           Raw({0, 0, 0, 0, 0}),
                                           std::string(300, '\xfe'),
                                           Raw({1, 4, 1, 1, 255, 255, 0, 0, 0, 0, 0, 0, 0})};
  for (const auto& [family, action] : handlers)
    for (const std::string& body : bodies) {
      CharactersFixture f;
      f.Add(3, 4, 4);
      f.Dispatch(family, action, body);
      for (std::int32_t i = 0; i < f.players.Count(); ++i) {
        // Copied through GetAt, covering every listed character including the own one.
        const world::Player p = f.players.GetAt(i);
        EXPECT_LE(p.targetX, world::kMaxMapCoordinate);
        EXPECT_LE(p.skin, world::kMaxSkin);
      }
    }
}

}  // namespace
}  // namespace dispatch::test
