/*
 * Tests the character list `Players` through fake drawing and game-controller objects, a settings
 * object with every default, and two callbacks: one counts viewport redraws, the other returns
 * `ownId`. Records are added from `CharacterEntry` values and read back by id or by position in
 * drawing order. The fake drawing log shows how many picture resources and balloons were made and
 * how many are still live. `PlayersTestPeer` reaches a listed record to set states such as leaving
 * or lost pictures that other operations would set. Two seeded random runs compare a batch add
 * with one-by-one adds, and check unique ids, map bounds and live pictures after every step.
 */
#include "world/players.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "world/character_fakes.h"
#include "world/players_peer.h"

namespace world {

namespace {

// Only id, name and cell are set, so every other field keeps its `CharacterEntry` default; the
// name "char<id>" is what later name checks expect.
CharacterEntry Entry(std::int32_t id, std::int32_t x, std::int32_t y) {
  CharacterEntry entry;
  entry.id = id;
  entry.name = "char" + std::to_string(id);
  entry.x = x;
  entry.y = y;
  return entry;
}

class PlayersTest : public testing::Test {
 protected:
  // Walks positions 0 to `Count() - 1` through `GetAt`, so the result is the drawing order and not
  // the adding order.
  std::vector<std::int32_t> Ids() const {
    std::vector<std::int32_t> ids;
    for (std::int32_t i = 0; i < players.Count(); ++i) ids.push_back(players.GetAt(i).id);
    return ids;
  }
  // Hands out a writable reference to the listed record; it is only valid for ids that are listed.
  Player& Record(std::int32_t id) { return PlayersTestPeer::Record(players, id); }
  // The render loop's composing until every due pose is there.
  void ComposeAll() {
    // The loop runs `Count() + 1` passes. With six characters and four poses composed per pass
    // (see the picture test), seven passes are more than enough for every first standing pose.
    for (int pass = 0; pass <= players.Count(); ++pass) players.ComposeSprites();
  }
  // Compared with the drawing log's live count, this shows that each set of pictures belongs to
  // exactly one record, with none leaked and none freed twice.
  std::int32_t WithPictures() const {
    std::int32_t count = 0;
    for (std::int32_t i = 0; i < players.Count(); ++i)
      count += players.GetAt(i).resources != nullptr ? 1 : 0;
    return count;
  }

  FakeDrawing drawing;
  FakeGameController game;
  // No settings file there: every setting has its default.
  core::Config config{core::Config::Mode::Client, "/nonexistent/quarvel-world-test"};
  // Raised by the redraw callback the list is given, so tests can count how often a removal asks
  // for the viewport to be drawn again.
  int viewportRedraws = 0;
  // Read through the own-id callback on every query, so a test can change the own character after
  // the list is built.
  std::int32_t ownId = 0;
  // Declared after the fakes and the settings it points to, so it is built after them and
  // destroyed before them.
  Players players{{&drawing, &game, config, [this] { ++viewportRedraws; }, [this] { return ownId; }}};
};

// An entry with every field set must come out unchanged in the record, with its equipment values
// moved into the record's own slots.
TEST_F(PlayersTest, AddBuildsTheRecordFromTheEntry) {
  CharacterEntry entry = Entry(7, 10, 20);
  entry.secondText = "second";
  entry.infoNumber = 3001;
  entry.facing = 2;
  entry.recordValue = 9;
  entry.tag = "ABC";
  entry.gender = 1;
  entry.hairStyle = 12;
  entry.hairColour = 4;
  entry.skin = 6;
  // Arriving order: four further values, boots, three further values, armour,
  // one further value, hat, shield, weapon.
  entry.equipment = {101, 102, 103, 104, 5, 106, 107, 108, 8, 110, 11, 12, 13};
  // Before this call, the arriving indices are: 4 is boots, 8 is armour, 10 is hat, 11 is shield
  // and 12 is weapon.
  players.Add(entry);

  const Player p = players.GetById(7);
  EXPECT_EQ(p.name, "char7");
  EXPECT_EQ(p.secondText, "second");
  EXPECT_EQ(p.tag, "ABC");
  EXPECT_EQ(p.infoNumber, 3001);
  EXPECT_EQ(players.GetInfoValue(7), 3001);
  EXPECT_EQ(p.recordValue, 9);
  EXPECT_EQ(players.GetX(7), 10);
  EXPECT_EQ(players.GetY(7), 20);
  EXPECT_EQ(players.GetDirection(7), 2);
  EXPECT_EQ(players.GetGender(7), 1);
  EXPECT_EQ(players.GetHairStyle(7), 12);
  EXPECT_EQ(players.GetHairColour(7), 4);
  EXPECT_EQ(players.GetSkin(7), 6);
  EXPECT_EQ(players.GetBootsGraphic(7), 5);
  EXPECT_EQ(players.GetArmourGraphic(7), 8);
  EXPECT_EQ(p.equipment[kEquipmentHat], 11);
  EXPECT_EQ(players.GetShieldGraphic(7), 12);
  EXPECT_EQ(players.GetWeaponGraphic(7), 13);
  // The further values keep their order in the record's own slots.
  EXPECT_EQ(p.equipment[5], 106);
  EXPECT_EQ(p.equipment[6], 107);
  EXPECT_EQ(p.equipment[8], 108);
  EXPECT_EQ(p.equipment[9], 110);
  // A character arriving from an entry is locked as a map character, unlike the selection and
  // preview characters.
  EXPECT_EQ(players.GetSelectLock(7), kMapCharacter);
  // A new record is marked for composing, but no pose exists yet.
  EXPECT_TRUE(p.compose);
  // Its pictures come with its first drawing.
  EXPECT_EQ(p.resources, nullptr);
  EXPECT_EQ(drawing.log.resourcesMade, 0);
}

// The first drawing makes the pictures, in passes limited to four poses. Selection slots are left
// out until their looks are set, and a head label or lost pictures force a new set.
TEST_F(PlayersTest, PicturesAreMadeWhenACharacterIsFirstDrawn) {
  for (std::int32_t id = 1; id <= 6; ++id) players.Add(Entry(id, 10 + id, 20));
  players.AddSelectionCharacters();
  EXPECT_EQ(drawing.log.resourcesMade, 0);
  // A pass composes four poses: one standing pose each for the first four.
  players.ComposeSprites();
  // Four of the six map characters, and not the three empty selection slots, which compose
  // nothing.
  EXPECT_EQ(drawing.log.resourcesMade, 4);
  EXPECT_NE(players.GetById(4).resources, nullptr);
  EXPECT_EQ(players.GetById(5).resources, nullptr);
  // The remaining two map characters get theirs, giving six in all.
  ComposeAll();
  EXPECT_EQ(drawing.log.resourcesMade, 6);
  // Empty selection slots compose nothing, so they are never drawn; a
  // filled one is, once its looks are set.
  EXPECT_EQ(players.GetById(999991).resources, nullptr);
  players.ResetSpriteState(999992);
  ComposeAll();
  EXPECT_NE(players.GetById(999992).resources, nullptr);
  EXPECT_EQ(players.GetById(999991).resources, nullptr);
  // A head label is drawn from the pictures: a character not drawn yet gets
  // them with it.
  players.Add(Entry(7, 30, 20));
  players.SetHeadLabel(7, "+12", 3, false, 5);
  EXPECT_NE(players.GetById(7).resources, nullptr);
  EXPECT_EQ(drawing.log.labels.back().text, "+12");
  // Pictures lost with the display are made anew at the next drawing (the
  // new ones may lie where the lost ones lay: the count tells them apart).
  const int madeBefore = drawing.log.resourcesMade;
  Record(3).resourcesLost = true;
  players.ComposeSprites();
  EXPECT_NE(players.GetById(3).resources, nullptr);
  EXPECT_EQ(drawing.log.resourcesMade, madeBefore + 1);
  // The lost set is no longer counted as live, so the live count still equals the records that
  // hold pictures.
  EXPECT_EQ(drawing.log.liveResources, WithPictures());
}

// Each case adds a fresh id, so no case sees the state left by another.
TEST_F(PlayersTest, AddSetsHiddenSittingAndTheEntryEffect) {
  struct Case {
    std::int32_t hidden, sitting, entryKind;
    bool wantHidden, wantChair, wantFloor;
    std::int32_t wantQueuedEffect;
  };
  // hidden 1 hides while 2 does not; sitting 1 is the chair, 2 the floor, and 3 neither. Entry
  // kind 2 queues effect 3 only for a character that is not hidden at all (hidden 0), and entry
  // kind 1 queues nothing.
  const Case cases[] = {
      {0, 0, 0, false, false, false, -1}, {1, 0, 0, true, false, false, -1},
      {2, 0, 0, false, false, false, -1}, {0, 1, 0, false, true, false, -1},
      {0, 2, 0, false, false, true, -1},  {0, 3, 0, false, false, false, -1},
      {0, 0, 2, false, false, false, 3},  {1, 0, 2, true, false, false, -1},
      {2, 0, 2, false, false, false, -1}, {0, 0, 1, false, false, false, -1},
  };
  std::int32_t id = 1;
  for (const Case& c : cases) {
    CharacterEntry entry = Entry(id, 5, 5);
    entry.hidden = c.hidden;
    entry.sitting = c.sitting;
    entry.entryKind = c.entryKind;
    players.Add(entry);
    const Player p = players.GetById(id);
    EXPECT_EQ(p.hidden, c.wantHidden) << id;
    EXPECT_EQ(p.sittingOnChair, c.wantChair) << id;
    EXPECT_EQ(p.sittingOnFloor, c.wantFloor) << id;
    EXPECT_EQ(p.effect.queued, c.wantQueuedEffect) << id;
    ++id;
  }
}

// Values from the server are clamped, not rejected.
TEST_F(PlayersTest, AddBoundsWhatComesFromTheServer) {
  struct Case {
    std::int32_t x, y, facing, gender, skin, hairStyle, hairColour;
    std::int32_t wantX, wantY, wantFacing, wantGender, wantSkin, wantHairStyle, wantHairColour;
  };
  // Row 1 holds each upper bound exactly. Row 2 is one past each bound and must read back as row
  // 1, with y -1 becoming 0. Row 3 clamps every negative to 0 and y 70000 to 249.
  const Case cases[] = {
      {249, 0, 3, 1, 11, 249, 9, 249, 0, 3, 1, 11, 249, 9},
      {250, -1, 4, 2, 12, 250, 10, 249, 0, 3, 1, 11, 249, 9},
      {-5, 70000, -1, -1, -1, -1, -1, 0, 249, 0, 0, 0, 0, 0},
  };
  std::int32_t id = 1;
  for (const Case& c : cases) {
    CharacterEntry entry = Entry(id, c.x, c.y);
    entry.facing = c.facing;
    entry.gender = c.gender;
    entry.skin = c.skin;
    entry.hairStyle = c.hairStyle;
    entry.hairColour = c.hairColour;
    players.Add(entry);
    EXPECT_EQ(players.GetX(id), c.wantX) << id;
    EXPECT_EQ(players.GetY(id), c.wantY) << id;
    EXPECT_EQ(players.GetDirection(id), c.wantFacing) << id;
    EXPECT_EQ(players.GetGender(id), c.wantGender) << id;
    EXPECT_EQ(players.GetSkin(id), c.wantSkin) << id;
    EXPECT_EQ(players.GetHairStyle(id), c.wantHairStyle) << id;
    EXPECT_EQ(players.GetHairColour(id), c.wantHairColour) << id;
    ++id;
  }
}

// The first record for an id wins: a second add with a new name, cell and skin changes nothing and
// makes no second set of pictures.
TEST_F(PlayersTest, AddingAListedIdChangesNothing) {
  players.Add(Entry(7, 10, 20));
  ComposeAll();
  CharacterEntry again = Entry(7, 30, 40);
  again.name = "other";
  again.skin = 3;
  players.Add(again);
  EXPECT_EQ(players.Count(), 1);
  EXPECT_EQ(players.GetName(7), "char7");
  EXPECT_EQ(players.GetX(7), 10);
  EXPECT_EQ(players.GetSkin(7), 0);
  // Only the one set made by `ComposeAll` for the first record.
  EXPECT_EQ(drawing.log.resourcesMade, 1);
}

// Every setter goes through the same clamps as `Add`. The cases run in order against one record,
// so later checks see the values set by earlier cases.
TEST_F(PlayersTest, SettersChangeAndBoundTheListedRecord) {
  players.Add(Entry(7, 10, 20));
  // The template setters below act only on a listed preview character, so it is added first.
  players.AddTemplate(0, 0);
  struct Case {
    const char* what;
    void (*set)(Players&, std::int32_t);
    std::int32_t (*get)(const Players&);
    std::int32_t value, want;
  };
  // Worked clamps: gender 5 reads 1, skin 15 reads 11, hair style 5000 reads 249, hair colour 12
  // reads 9 and direction 9 reads 3. Equipment graphics pass unclamped, as weapon 49 shows. The
  // marker level keeps 16 bits, so 65538 = 65536 + 2 reads 2.
  const Case cases[] = {
      {"gender 5", [](Players& p, int v) { p.SetGender(7, v); },
       [](const Players& p) { return p.GetGender(7); }, 5, 1},
      {"gender -3", [](Players& p, int v) { p.SetGender(7, v); },
       [](const Players& p) { return p.GetGender(7); }, -3, 0},
      {"skin 15", [](Players& p, int v) { p.SetSkin(7, v); },
       [](const Players& p) { return p.GetSkin(7); }, 15, 11},
      {"skin -2", [](Players& p, int v) { p.SetSkin(7, v); },
       [](const Players& p) { return p.GetSkin(7); }, -2, 0},
      {"skin 4", [](Players& p, int v) { p.SetSkin(7, v); },
       [](const Players& p) { return p.GetSkin(7); }, 4, 4},
      {"hair style 30", [](Players& p, int v) { p.SetHairStyle(7, v); },
       [](const Players& p) { return p.GetHairStyle(7); }, 30, 30},
      {"hair style 5000", [](Players& p, int v) { p.SetHairStyle(7, v); },
       [](const Players& p) { return p.GetHairStyle(7); }, 5000, 249},
      {"hair colour 12", [](Players& p, int v) { p.SetHairColour(7, v); },
       [](const Players& p) { return p.GetHairColour(7); }, 12, 9},
      {"direction 9", [](Players& p, int v) { p.SetDirection(7, v); },
       [](const Players& p) { return p.GetDirection(7); }, 9, 3},
      {"direction 1", [](Players& p, int v) { p.SetDirection(7, v); },
       [](const Players& p) { return p.GetDirection(7); }, 1, 1},
      {"boots", [](Players& p, int v) { p.SetBootsGraphic(7, v); },
       [](const Players& p) { return p.GetBootsGraphic(7); }, 14, 14},
      {"armour", [](Players& p, int v) { p.SetArmourGraphic(7, v); },
       [](const Players& p) { return p.GetArmourGraphic(7); }, 15, 15},
      {"hat", [](Players& p, int v) { p.SetHatGraphic(7, v); },
       [](const Players& p) { return p.GetById(7).equipment[kEquipmentHat]; }, 16, 16},
      {"shield", [](Players& p, int v) { p.SetShieldGraphic(7, v); },
       [](const Players& p) { return p.GetShieldGraphic(7); }, 17, 17},
      {"weapon", [](Players& p, int v) { p.SetWeaponGraphic(7, v); },
       [](const Players& p) { return p.GetWeaponGraphic(7); }, 49, 49},
      {"character number", [](Players& p, int v) { p.SetCharacterId(7, v); },
       [](const Players& p) { return p.GetCharacterId(7); }, 4242, 4242},
      {"list value", [](Players& p, int v) { p.SetListValue(7, v); },
       [](const Players& p) { return p.GetById(7).listValue; }, 3, 3},
      {"marker level, 16 bits", [](Players& p, int v) { p.SetMarkerLevel(7, v); },
       [](const Players& p) { return std::int32_t{p.GetById(7).markerLevel}; }, 65538, 2},
      {"select lock", [](Players& p, int v) { p.SetSelectLock(7, v); },
       [](const Players& p) { return p.GetSelectLock(7); }, 1, 1},
      {"template gender", [](Players& p, int v) { p.SetTemplateGender(v); },
       [](const Players& p) { return p.GetGender(Players::kTemplateId); }, 7, 1},
      {"template skin", [](Players& p, int v) { p.SetTemplateSkin(v); },
       [](const Players& p) { return p.GetSkin(Players::kTemplateId); }, 40, 11},
      {"template hair style", [](Players& p, int v) { p.SetTemplateHairStyle(v); },
       [](const Players& p) { return p.GetHairStyle(Players::kTemplateId); }, 0, 0},
      {"template hair colour", [](Players& p, int v) { p.SetTemplateHairColour(v); },
       [](const Players& p) { return p.GetHairColour(Players::kTemplateId); }, -4, 0},
  };
  // Each setter is called once and read back at once, and the case name labels any failure.
  for (const Case& c : cases) {
    c.set(players, c.value);
    EXPECT_EQ(c.get(players), c.want) << c.what;
  }
  players.SetName(7, "renamed");
  EXPECT_EQ(players.GetName(7), "renamed");
  // Found through character number 4242, which the "character number" case set; a number no record
  // holds reads as the empty name.
  EXPECT_EQ(players.GetNameByCharacterId(4242), "renamed");
  EXPECT_EQ(players.GetNameByCharacterId(1), "");
  players.SetTemplatePosition(400, 120);
  EXPECT_EQ(players.GetX(Players::kTemplateId), 400);
  EXPECT_EQ(players.GetY(Players::kTemplateId), 120);
}

// Setters, labels and balloons for an unlisted id change nothing and draw nothing. Getters for it
// return the default record's values.
TEST_F(PlayersTest, AbsentIdsReadAsDefaultsAndIgnoreChanges) {
  players.Add(Entry(7, 10, 20));
  players.SetSkin(8, 5);
  players.SetDirection(8, 2);
  players.SetName(8, "ghost");
  players.SetHeadLabel(8, "x", 0, false, 10);
  players.ShowBalloon(8, "hello", 0);
  // With no preview character listed, moving it adds nothing: the count stays 1.
  players.SetTemplatePosition(3, 3);
  EXPECT_EQ(players.Count(), 1);
  EXPECT_FALSE(players.Exists(8));
  EXPECT_EQ(players.GetX(8), 0);
  EXPECT_EQ(players.GetSkin(8), 0);
  EXPECT_EQ(players.GetName(8), "");
  EXPECT_FALSE(players.HasBalloon(8));
  EXPECT_EQ(players.GetSoundVolume(8), 0);
  EXPECT_EQ(players.GetById(8).id, 0);
  EXPECT_EQ(players.GetById(8).resources, nullptr);
  // -1, one past the last position, and far beyond it all give the default record, whose id is 0.
  for (std::int32_t position : {-1, 1, 1000}) EXPECT_EQ(players.GetAt(position).id, 0);
  EXPECT_TRUE(drawing.log.labels.empty());
  EXPECT_TRUE(drawing.log.balloons.empty());
}

// A new facing ends both kinds of sitting and ends a blinking head label, but keeps a steady one.
// The list is cleared before each value so the runs do not share a record.
TEST_F(PlayersTest, SetDirectionEndsSittingAndABlinkingLabel) {
  for (bool blinks : {false, true}) {
    players.Clear();
    CharacterEntry entry = Entry(7, 10, 20);
    entry.sitting = 1;
    players.Add(entry);
    players.SetHeadLabel(7, "label", 2, blinks, 10);
    // Drops the flags raised by adding and labelling, so the check below sees only what
    // `SetDirection` raised.
    players.TakeRedrawFlags();
    players.SetDirection(7, 2);
    const Player p = players.GetById(7);
    EXPECT_EQ(p.facing, 2);
    EXPECT_FALSE(p.sittingOnChair);
    EXPECT_FALSE(p.sittingOnFloor);
    EXPECT_EQ(p.headLabelShown, !blinks);
    EXPECT_TRUE(players.TakeRedrawFlags());
  }
}

// The label is drawn at once with its text and colour, and the record keeps whether it blinks and
// its countdown.
TEST_F(PlayersTest, HeadLabelIsRenderedIntoTheRecordsResources) {
  players.Add(Entry(7, 10, 20));
  players.SetHeadLabel(7, "Level up", 5, true, 12);
  ASSERT_EQ(drawing.log.labels.size(), 1u);
  EXPECT_EQ(drawing.log.labels[0].text, "Level up");
  EXPECT_EQ(drawing.log.labels[0].colour, 5);
  Player p = players.GetById(7);
  EXPECT_TRUE(p.headLabelShown);
  EXPECT_TRUE(p.headLabelBlinks);
  EXPECT_EQ(p.headLabelCountdown, 12);
  players.ClearHeadLabel(7);
  EXPECT_FALSE(players.GetById(7).headLabelShown);
}

// Balloons need the config setting. A colour of -1 still draws the balloon, but with no speaker
// name.
TEST_F(PlayersTest, ShowBalloonFollowsTheSettingAndTheColour) {
  players.Add(Entry(7, 10, 20));
  struct Case {
    bool setting;
    std::int32_t colour;
    bool wantBalloon;
    const char* wantSpeaker;
  };
  // Colours 3 and 0 name the speaker; -1 leaves the speaker empty; with the setting off, nothing
  // is drawn or kept.
  const Case cases[] = {{true, 3, true, "char7"},
                        {true, 0, true, "char7"},
                        {true, -1, true, ""},
                        {false, 3, false, ""}};
  for (const Case& c : cases) {
    players.Clear();
    drawing.log.balloons.clear();
    players.Add(Entry(7, 10, 20));
    // The setting is changed on the fixture's config after the list was built, and the cases
    // expect the change to take effect.
    config.SetShowBaloons(c.setting);
    players.ShowBalloon(7, "hello there", c.colour);
    EXPECT_EQ(players.HasBalloon(7), c.wantBalloon) << c.colour;
    ASSERT_EQ(drawing.log.balloons.size(), c.wantBalloon ? 1u : 0u);
    if (c.wantBalloon) {
      EXPECT_EQ(drawing.log.balloons[0].speaker, c.wantSpeaker);
      EXPECT_EQ(drawing.log.balloons[0].message, "hello there");
      EXPECT_EQ(drawing.log.balloons[0].colour, c.colour);
    }
  }
}

// `ResetSpriteState` marks the record for composing again and forgets every composed pose.
// `TakeRedrawFlags` reports whether any record asked for a redraw, and clears the flags as it
// reads them.
TEST_F(PlayersTest, ResetSpriteStateAndRedrawFlags) {
  players.Add(Entry(7, 10, 20));
  players.Add(Entry(8, 11, 20));
  Record(7).compose = false;
  Record(7).poses.fill(true);
  players.ResetSpriteState(7);
  const Player p = players.GetById(7);
  EXPECT_TRUE(p.compose);
  for (bool pose : p.poses) EXPECT_FALSE(pose);

  // Two adds raise no redraw flag.
  EXPECT_FALSE(players.TakeRedrawFlags());
  Record(8).redraw = true;
  EXPECT_TRUE(players.TakeRedrawFlags());
  EXPECT_FALSE(players.TakeRedrawFlags());
}

// Removing frees the record's pictures and balloon and asks once for a viewport redraw. It closes
// the player menu only when that menu is open for the removed id.
TEST_F(PlayersTest, RemoveFreesTheRecordAndClosesItsPlayerMenu) {
  struct Case {
    bool menuOpen;
    std::int32_t menuId;
    bool wantClosed;
  };
  // Menu closed; open for the other character; open for this one, which is the only case that
  // closes it.
  const Case cases[] = {{false, -1, false}, {true, 8, false}, {true, 7, true}};
  for (const Case& c : cases) {
    players.Clear();
    players.Add(Entry(7, 10, 20));
    players.Add(Entry(8, 11, 20));
    ComposeAll();
    players.ShowBalloon(7, "bye", 0);
    // A fresh fake resets the close count that earlier cases raised.
    game = FakeGameController{};
    game.menuOpen = c.menuOpen;
    game.menuId = c.menuId;
    viewportRedraws = 0;

    players.Remove(7);
    EXPECT_FALSE(players.Exists(7));
    EXPECT_EQ(Ids(), std::vector<std::int32_t>{8});
    EXPECT_EQ(game.closes, c.wantClosed ? 1 : 0);
    EXPECT_EQ(viewportRedraws, 1);
    // Only character 8's pictures remain after `ComposeAll` made two sets.
    EXPECT_EQ(drawing.log.liveResources, 1);
    EXPECT_EQ(drawing.log.liveBalloons, 0);
  }
  // An absent id: nothing at all.
  viewportRedraws = 0;
  players.Remove(7);
  EXPECT_EQ(players.Count(), 1);
  EXPECT_EQ(viewportRedraws, 0);
}

// While a leaving character's countdown is above zero, `Remove` leaves it listed. A countdown of 0
// or below, or a character that is not leaving, is removed at once.
TEST_F(PlayersTest, RemoveWaitsForTheLeaveCountdown) {
  struct Case {
    bool leaving;
    std::int32_t countdown;
    bool wantRemoved;
  };
  const Case cases[] = {
      {true, 9, false}, {true, 1, false}, {true, 0, true}, {true, -1, true}, {false, 9, true}};
  for (const Case& c : cases) {
    players.Clear();
    players.Add(Entry(7, 10, 20));
    Record(7).leaving = c.leaving;
    Record(7).leaveCountdown = c.countdown;
    players.Remove(7);
    EXPECT_EQ(!players.Exists(7), c.wantRemoved) << c.leaving << " " << c.countdown;
  }
}

// The reach counts the x plus y distance: up to 12 in any direction, and up to 14 only when both x
// and y are greater than the centre's.
TEST_F(PlayersTest, InRangeReachesFurtherTowardsTheBottom) {
  struct Case {
    std::int32_t x, y;
    bool want;
  };
  // View centre (50, 50).
  const Case cases[] = {
      {57, 56, true},                   // 13, greater x and y
      {57, 57, true},                   // 14
      {58, 57, false},                  // 15
      {63, 50, false},                  // 13, same y
      {62, 50, true},                   // 12
      {43, 44, false},                  // 13 towards the top
      {56, 43, false},                  // 13, greater x only
      {50, 50, true},  {38, 50, true},  // 12 to the left
  };
  for (const Case& c : cases)
    EXPECT_EQ(Players::IsInRange(50, 50, c.x, c.y), c.want) << c.x << "," << c.y;
  // The far corners of the 32-bit range must read as out of range rather than wrapping into it.
  EXPECT_FALSE(Players::IsInRange(0, 0, std::numeric_limits<std::int32_t>::max(),
                                  std::numeric_limits<std::int32_t>::min()));
}

// Out-of-range map characters are removed on the fifth pass in a row. The selection slots, the
// preview character and ids from 90001 up are kept.
TEST_F(PlayersTest, OutOfRangeCharactersLeaveOnTheFifthPass) {
  players.Add(Entry(1, 10, 10));        // stays in range
  players.Add(Entry(2, 100, 100));      // out of range
  players.Add(Entry(90000, 101, 100));  // out of range, still an ordinary id
  players.Add(Entry(90001, 102, 100));  // never removed by range
  players.AddSelectionCharacters();
  players.AddTemplate(0, 0);
  ComposeAll();
  for (int pass = 1; pass <= 4; ++pass) {
    players.RemoveOutOfRange(10, 10);
    // 4 map characters + 3 selection slots + 1 preview character.
    EXPECT_EQ(players.Count(), 8) << pass;
  }
  players.RemoveOutOfRange(10, 10);
  EXPECT_FALSE(players.Exists(2));
  EXPECT_FALSE(players.Exists(90000));
  EXPECT_TRUE(players.Exists(1));
  EXPECT_TRUE(players.Exists(90001));
  EXPECT_TRUE(players.Exists(Players::kTemplateId));
  for (std::int32_t id : Players::kSelectionIds) EXPECT_TRUE(players.Exists(id));
  // The removed characters' pictures went with them.
  EXPECT_EQ(drawing.log.resourcesMade, 5);
  // Left live: characters 1 and 90001 and the preview character. The selection slots never
  // composed, which is why five sets were made in all.
  EXPECT_EQ(drawing.log.liveResources, 3);
}

// One pass in range restarts the count, so the character needs five further out-of-range passes.
TEST_F(PlayersTest, ComingBackIntoRangeStartsTheCountAgain) {
  players.Add(Entry(2, 100, 100));
  for (int pass = 0; pass < 4; ++pass) players.RemoveOutOfRange(10, 10);
  // Centred on the character itself.
  players.RemoveOutOfRange(100, 100);  // in range once
  for (int pass = 0; pass < 4; ++pass) players.RemoveOutOfRange(10, 10);
  EXPECT_TRUE(players.Exists(2));
  players.RemoveOutOfRange(10, 10);
  EXPECT_FALSE(players.Exists(2));
}

TEST_F(PlayersTest, RangeRemovalCountsEachCharacterOncePerPass) {
  // The first character is four passes out of range when a character behind
  // it in the drawing order finishes leaving; it still needs its own fifth
  // pass. A walk that started over after each removal would count it twice.
  players.Add(Entry(2, 100, 5));
  players.Add(Entry(3, 12, 12));
  ASSERT_EQ(Ids(), (std::vector<std::int32_t>{2, 3}));
  for (int pass = 0; pass < 3; ++pass) players.RemoveOutOfRange(10, 10);
  Record(3).leaving = true;
  Record(3).leaveCountdown = 0;
  players.RemoveOutOfRange(10, 10);
  EXPECT_FALSE(players.Exists(3));
  EXPECT_TRUE(players.Exists(2));
  // After four out-of-range passes the countdown reads 1, so the next pass removes it.
  EXPECT_EQ(players.GetById(2).outOfRangeCountdown, 1);
  players.RemoveOutOfRange(10, 10);
  EXPECT_FALSE(players.Exists(2));
}

// Range removal does not cut short a leaving character's countdown, even when the character is far
// out of range.
TEST_F(PlayersTest, LeavingCharactersGoByRangeRemovalOnlyAfterTheirCountdown) {
  struct Case {
    std::int32_t x, y, countdown;
    bool wantRemoved;
  };
  // In range or out of range, a leaving character stays while its countdown
  // runs and goes on the first pass after it ran out.
  const Case cases[] = {
      {12, 12, 5, false}, {12, 12, 0, true}, {200, 200, 5, false}, {200, 200, 0, true}};
  for (const Case& c : cases) {
    players.Clear();
    players.Add(Entry(7, c.x, c.y));
    Record(7).leaving = true;
    Record(7).leaveCountdown = c.countdown;
    for (int pass = 0; pass < 6; ++pass) players.RemoveOutOfRange(10, 10);
    EXPECT_EQ(!players.Exists(7), c.wantRemoved) << c.x << " " << c.countdown;
  }
}

// Each add is placed into the order at once, so sorting an already-sorted list changes nothing.
TEST_F(PlayersTest, AddKeepsTheDrawingOrder) {
  struct Case {
    std::int32_t id, x, y;
  };
  const Case adds[] = {{1, 5, 9}, {2, 3, 9}, {3, 7, 2}, {4, 3, 9}, {5, 0, 0}, {6, 3, 9}, {7, 9, 2}};
  for (const Case& c : adds) players.Add(Entry(c.id, c.x, c.y));
  // y first, then x; the three on (3, 9) in the order they came.
  EXPECT_EQ(Ids(), (std::vector<std::int32_t>{5, 3, 7, 2, 4, 6, 1}));
  // Repeated sorts keep the tied characters on (3, 9) in their order, so the sort is stable.
  for (int pass = 0; pass < 3; ++pass) players.Sort();
  EXPECT_EQ(Ids(), (std::vector<std::int32_t>{5, 3, 7, 2, 4, 6, 1}));
}

// Cells are compared as unsigned values, so -1 sorts after every real cell. The preview character
// goes to the end when added, and only `Sort` moves it.
TEST_F(PlayersTest, SortComparesCellsAsUnsignedNumbers) {
  players.Add(Entry(1, 10, 10));
  players.AddTemplate(-1, 5);  // appended, not sorted
  players.Add(Entry(2, 20, 5));
  // The preview character's -1 counts as a very large x.
  EXPECT_EQ(Ids(), (std::vector<std::int32_t>{2, Players::kTemplateId, 1}));
  players.SetTemplatePosition(5, -1);
  players.Sort();
  EXPECT_EQ(Ids(), (std::vector<std::int32_t>{2, 1, Players::kTemplateId}));
}

// `Add` of a whole list must give the same drawing order as adding its entries one at a time,
// whatever the ties, repeats and unsorted starts.
TEST_F(PlayersTest, ARecordsCharactersEndInTheOrderOfAddingThemOneByOne) {
  // Many characters on few cells, so that ties show, some ids repeated and
  // some listed already; now and then the list is left unsorted (the
  // preview character moved) before a record arrives.
  std::mt19937 random(99);
  auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  // With no drawing objects, so only the order is compared.
  Players oneByOne{{nullptr, nullptr, config, [] {}, [] { return 0; }}};
  players.AddTemplate(3, 3);
  oneByOne.AddTemplate(3, 3);
  for (int record = 0; record < 60; ++record) {
    std::vector<CharacterEntry> entries;
    // Up to 40 entries, with ids 1 to 400, on a 7 by 7 block of cells.
    for (int n = pick(0, 40); n > 0; --n) entries.push_back(Entry(pick(1, 400), pick(0, 6), pick(0, 6)));
    if (pick(0, 3) == 0) {
      const std::int32_t x = pick(0, 6), y = pick(0, 6);
      players.SetTemplatePosition(x, y);
      oneByOne.SetTemplatePosition(x, y);
    }
    players.Add(entries);
    for (const CharacterEntry& entry : entries) oneByOne.Add(entry);
    std::vector<std::int32_t> expected;
    for (std::int32_t i = 0; i < oneByOne.Count(); ++i) expected.push_back(oneByOne.GetAt(i).id);
    ASSERT_EQ(Ids(), expected) << "record " << record;
    // In about one record in six, a run of listed ids is removed from both lists, stopping at
    // random.
    if (pick(0, 5) == 0)
      for (const std::int32_t id : expected) {
        players.Remove(id);
        oneByOne.Remove(id);
        if (pick(0, 1)) break;
      }
  }
  // Every listed id is found again after all the sorting.
  for (std::int32_t i = 0; i < players.Count(); ++i)
    EXPECT_EQ(players.GetById(players.GetAt(i).id).x, players.GetAt(i).x);
}

// The three selection slots and the preview character go after the map characters. Adding them
// again adds only what is missing and leaves the others as they are.
TEST_F(PlayersTest, SelectionAndPreviewCharactersAreAppendedOnce) {
  players.Add(Entry(7, 10, 20));
  players.AddSelectionCharacters();
  players.AddTemplate(0, 0);
  // 999991 to 999993 are the selection slots, and 999999 is `kTemplateId`.
  EXPECT_EQ(Ids(), (std::vector<std::int32_t>{7, 999991, 999992, 999993, 999999}));

  struct Case {
    std::int32_t id, x, y;
  };
  // One column at x 390, with the slots 124 apart in y.
  const Case slots[] = {{999991, 390, 71}, {999992, 390, 195}, {999993, 390, 319}};
  for (const Case& c : slots) {
    const Player p = players.GetById(c.id);
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
    EXPECT_EQ(p.name, "");
    EXPECT_FALSE(p.compose);
    EXPECT_EQ(p.gender, 0);
    EXPECT_EQ(p.skin, 0);
    EXPECT_EQ(p.hairStyle, 0);
    EXPECT_EQ(players.GetSelectLock(c.id), kEmptySelectionSlot);
    EXPECT_EQ(p.resources, nullptr);
  }
  const Player preview = players.GetById(Players::kTemplateId);
  EXPECT_EQ(preview.name, "template");
  EXPECT_EQ(preview.x, 0);
  EXPECT_EQ(preview.y, 0);
  EXPECT_TRUE(preview.compose);
  EXPECT_EQ(preview.gender, 0);
  EXPECT_EQ(preview.skin, 0);
  EXPECT_EQ(preview.hairStyle, 1);
  EXPECT_EQ(preview.hairColour, 0);
  for (std::size_t slot :
       {kEquipmentBoots, kEquipmentArmour, kEquipmentHat, kEquipmentShield, kEquipmentWeapon})
    EXPECT_EQ(preview.equipment[slot], 0);
  EXPECT_EQ(players.GetSelectLock(Players::kTemplateId), kPreviewCharacter);

  // A filled slot is locked as a map character; repeated adds change nothing
  // and only a missing slot comes back.
  players.SetSelectLock(999992, kMapCharacter);
  players.SetName(999992, "Ana");
  players.Remove(999991);
  players.AddSelectionCharacters();
  players.AddTemplate(50, 50);
  // One map character, three slots and the preview character; the removed slot came back empty.
  EXPECT_EQ(players.Count(), 5);
  EXPECT_EQ(players.GetSelectLock(999992), kMapCharacter);
  EXPECT_EQ(players.GetName(999992), "Ana");
  EXPECT_EQ(players.GetSelectLock(999991), kEmptySelectionSlot);
  EXPECT_EQ(players.GetX(Players::kTemplateId), 0);
  // Neither the slots nor the preview character were composed here.
  EXPECT_EQ(drawing.log.resourcesMade, 0);

  players.RemoveTemplate();
  EXPECT_FALSE(players.Exists(Players::kTemplateId));
}

// Cell queries look only at the first record in drawing order on the cell, so a hidden first
// record hides a visible one behind it.
TEST_F(PlayersTest, CellQueriesTakeTheFirstRecordOnTheCell) {
  CharacterEntry hidden = Entry(1, 4, 4);
  hidden.hidden = 1;
  players.Add(hidden);
  players.Add(Entry(2, 4, 4));
  players.Add(Entry(3, 5, 4));
  EXPECT_EQ(players.GetIdAt(4, 4), 1);
  // Character 2 on the same cell is visible, but the hidden character 1 comes first.
  EXPECT_FALSE(players.IsVisibleAt(4, 4));
  EXPECT_TRUE(players.IsCharacterAt(4, 4));
  EXPECT_TRUE(players.IsVisibleAt(5, 4));
  EXPECT_EQ(players.GetIdAt(6, 4), -1);
  EXPECT_FALSE(players.IsVisibleAt(6, 4));
  EXPECT_FALSE(players.IsCharacterAt(6, 4));
}

// Both expectations fit 200 down for each cell of x plus y distance: (3 + 2) × -200 = -1000, and
// (13 + 8) × -200 = -4200. The own character plays at 0.
TEST_F(PlayersTest, SoundVolumeFallsWithTheDistanceToTheOwnCharacter) {
  players.Add(Entry(1, 10, 10));
  players.Add(Entry(2, 13, 8));
  ownId = 1;
  EXPECT_EQ(players.GetSoundVolume(2), -1000);
  EXPECT_EQ(players.GetSoundVolume(1), 0);
  // Without the own character listed, distances count from cell (0, 0).
  ownId = 99;
  EXPECT_EQ(players.GetSoundVolume(2), -4200);
}

// `Clear` frees the pictures and balloons of every record, the selection and preview characters
// included.
TEST_F(PlayersTest, ClearFreesEveryDrawingObject) {
  for (std::int32_t id = 1; id <= 5; ++id) {
    players.Add(Entry(id, id, id));
    players.ShowBalloon(id, "hi", 0);
  }
  players.AddSelectionCharacters();
  players.AddTemplate(0, 0);
  players.Clear();
  EXPECT_EQ(players.Count(), 0);
  EXPECT_EQ(drawing.log.liveResources, 0);
  EXPECT_EQ(drawing.log.liveBalloons, 0);
}

// 20000 seeded random operations must keep ids unique, map characters inside the map, live
// pictures matched to records, and at most one balloon per record.
TEST_F(PlayersTest, ManyAddsAndRemovesKeepTheListSound) {
  std::mt19937 random(1234);
  auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  std::set<std::int32_t> listed;
  for (int step = 0; step < 20000; ++step) {
    const std::int32_t id = pick(1, 300);
    switch (pick(0, 9)) {
      case 0:
      case 1:
      case 2:
        players.Add(Entry(id, pick(-10, 260), pick(-10, 260)));
        listed.insert(id);
        break;
      case 3:
      case 4:
        if (listed.count(id)) {
          // About one time in four the character is leaving, with a countdown of -1 to 2, so some
          // removals must wait.
          Record(id).leaving = pick(0, 3) == 0;
          Record(id).leaveCountdown = pick(-1, 2);
        }
        players.Remove(id);
        break;
      case 5:
        // Balloon texts from empty up to 90 characters long.
        players.ShowBalloon(id, std::string(static_cast<std::size_t>(pick(0, 90)), 'x'), 1);
        break;
      case 6:
        players.RemoveOutOfRange(pick(0, 249), pick(0, 249));
        break;
      case 7:
        if (pick(0, 1))
          players.AddSelectionCharacters();
        else
          players.AddTemplate(0, 0);
        break;
      case 8:
        if (pick(0, 50) == 0)
          players.Clear();
        else
          players.ComposeSprites();
        break;
      default:
        players.SetHeadLabel(id, "label", 0, false, 5);
        // Positions -1 and `Count()` are one step outside the list on either side.
        players.GetAt(pick(-1, players.Count()));
        break;
    }
    listed.clear();
    for (std::int32_t i = 0; i < players.Count(); ++i) {
      const Player p = players.GetAt(i);
      listed.insert(p.id);
      if (p.selectionState == kMapCharacter) {
        // Adds use cells from -10 to 260, so this checks the clamp on every step.
        ASSERT_TRUE(p.x >= 0 && p.x <= kMaxMapCoordinate && p.y >= 0 && p.y <= kMaxMapCoordinate);
      }
    }
    ASSERT_EQ(static_cast<std::int32_t>(listed.size()), players.Count()) << "duplicate id";
    // After clears, removals, range passes and lost or newly made pictures alike.
    ASSERT_EQ(drawing.log.liveResources, WithPictures());
    ASSERT_LE(drawing.log.liveBalloons, players.Count());
  }
  players.Clear();
  EXPECT_EQ(drawing.log.liveResources, 0);
  EXPECT_EQ(drawing.log.liveBalloons, 0);
}

}  // namespace
}  // namespace world

namespace world {
namespace {

// Null drawing and game objects: selection slots, the preview character and removal still work.
TEST(PlayersWithoutDrawingTest, RecordsWorkWithoutTheirDrawingObjects) {
  const core::Config config(core::Config::Mode::Client, "/nonexistent/quarvel-world-test");
  Players players{{nullptr, nullptr, config, [] {}, [] { return 0; }}};
  players.AddSelectionCharacters();
  players.AddTemplate(3, 4);
  // Three selection slots and the preview character.
  EXPECT_EQ(players.Count(), 4);
  players.Remove(999991);
  EXPECT_EQ(players.Count(), 3);
}

}  // namespace
}  // namespace world
