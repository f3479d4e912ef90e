// The composition of a character's poses into its strips: which part and
// sheet cell goes where, in which order, and how many poses a pass composes.
#include "world/sprite_composer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/resource_module.h"
#include "sampledata/graphics_writer.h"
#include "world/character_fakes.h"
#include "world/players.h"
#include "world/players_peer.h"

namespace world {

namespace {

using Copies = std::vector<std::string>;

// Any loaded module: the fake copies record what they were asked for.
graphics::ModuleHandle AnyModule() {
  // Built once on first use and shared by every test, so all fixtures draw from the same loaded
  // module.
  static const graphics::ModuleHandle module = [] {
    const std::string bytes = sampledata::PlaceholderModule(3, 0x808080);
    return graphics::ModuleHandle(
        platform::ResourceModule::FromBytes({bytes.begin(), bytes.end()}));
  }();
  return module;
}

// A gender 1 character in skin 9 with hair style 1 in colour 0 (hair 101),
// hat 1 (101), boots 1 (101), armour 1 (101), weapon 5 (501), shield 2 (151).
Player Dressed() {
  Player record(0, 0, "dressed", 1, 9, 1, 0, true);
  record.equipment[kEquipmentHat] = 1;
  record.equipment[kEquipmentBoots] = 1;
  record.equipment[kEquipmentArmour] = 1;
  record.equipment[kEquipmentWeapon] = 5;
  record.equipment[kEquipmentShield] = 2;
  return record;
}

class SpriteComposerTest : public ::testing::Test {
 protected:
  // The module is set before any record creates its resources, because Compose draws from it.
  SpriteComposerTest() { drawing.module = AnyModule(); }

  Copies Compose(Player record, PoseFlag pose) {
    // Resources are made first and the log is cleared next, so the returned copies hold only what
    // ComposePose drew.
    record.CreateResources(&drawing);
    drawing.log.copies.clear();
    // Gender files are loaded and then selected before composing. Composing without them would
    // have no part sheets to copy from.
    composer.LoadGenderFiles(record.gender);
    composer.SelectGenderFiles(record.gender);
    composer.ComposePose(record, pose);
    return drawing.log.copies;
  }
  // Returns -1 for a missing copy, which the ordered checks below rely on.
  static std::ptrdiff_t IndexOf(const Copies& copies, const std::string& copy) {
    const auto at = std::find(copies.begin(), copies.end(), copy);
    return at == copies.end() ? -1 : at - copies.begin();
  }

  FakeDrawing drawing;
  SpriteComposer composer{drawing};
};

TEST_F(SpriteComposerTest, StandingLayersInTheirOrder) {
  // The exact list is compared, so adding, dropping or reordering any layer fails this test.
  EXPECT_EQ(Compose(Dressed(), kPoseStanding),
            (Copies{"body front 0 39 16 10x1@0,43",  // skin 9's extra behind the body
                    "part front 0 0 0 501", "part back 0 0 0 502",          // weapon
                    "part front 0 28 7 101", "part back 0 28 7 103",        // hair, back layer
                    "body front 0 34 20 1x1@36,522", "body back 0 34 20 1x1@54,522",
                    "part front 0 26 56 101", "part back 0 26 56 102",      // boots
                    "part front 0 26 7 101", "part back 0 26 7 102",        // armour
                    "part front 0 28 7 102", "part back 0 28 7 104",        // hair, front layer
                    "hat front 0 28 4 101", "hat back 0 28 4 103",          // hat
                    "body back 0 39 16 10x1@24,43",                         // extra over the back
                    "part front 0 19 34 151", "part back 0 19 34 152"}));   // shield in front
}

TEST_F(SpriteComposerTest, HatsShieldsAndSkinsChangeTheLayers) {
  struct Case {
    const char* name;
    std::function<void(Player&)> change;
    // Copies that must be there, in this order, and copies that must not.
    Copies inOrder;
    Copies absent;
  };
  const Case cases[] = {
      {"hat 18 hides the hair", [](Player& r) { r.equipment[kEquipmentHat] = 18; },
       {"hat front 0 28 4 271"},
       {"part front 0 28 7 101", "part front 0 28 7 102", "part back 0 28 7 104"}},
      {"hat 10 has the front hair over it",
       [](Player& r) { r.equipment[kEquipmentHat] = 10; },
       {"part front 0 28 7 101", "hat front 0 28 4 191", "part front 0 28 7 102",
        "part back 0 28 7 104"},
       {}},
      {"hat 1 under the hair's front layer", [](Player&) {},
       {"part front 0 28 7 102", "hat front 0 28 4 101"}, {}},
      {"shield 14 on the back",
       [](Player& r) { r.equipment[kEquipmentShield] = 14; },
       {"body front 0 39 16 10x1@0,43", "part front 0 18 0 751", "part front 0 0 0 501",
        "body front 0 34 20 1x1@36,522", "part back 0 18 0 752", "body back 0 39 16 10x1@24,43"},
       {"part front 0 19 34 751", "part back 0 19 34 752"}},
      {"skin 10 has no extra", [](Player& r) { r.skin = 10; }, {},
       {"body front 0 39 16 10x1@0,43", "body back 0 39 16 10x1@24,43"}},
      {"gender 0 reads its own sheet column", [](Player& r) { r.gender = 0; },
       {"body front 0 34 19 1x1@0,522", "body back 0 34 19 1x1@18,522"}, {}},
      {"equipment past the part ids is absent",
       [](Player& r) {
         // These values lie outside the known part ids, from negative to the largest int. Each
         // must leave its layer out rather than produce a copy.
         r.equipment[kEquipmentWeapon] = 505;
         r.equipment[kEquipmentArmour] = -3;
         r.equipment[kEquipmentShield] = 2147483647;
       },
       {}, {"part front 0 0 0 50501", "part front 0 19 34 2147483647"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player record = Dressed();
    c.change(record);
    const Copies copies = Compose(record, kPoseStanding);
    // Starting at -1 means the first copy need only be present. A missing copy gives -1, which is
    // never greater than last, so absence also fails.
    std::ptrdiff_t last = -1;
    for (const std::string& copy : c.inOrder) {
      const std::ptrdiff_t at = IndexOf(copies, copy);
      EXPECT_GT(at, last) << copy;
      last = at;
    }
    for (const std::string& copy : c.absent) EXPECT_EQ(IndexOf(copies, copy), -1) << copy;
  }
}

TEST_F(SpriteComposerTest, ZeroEquipmentAndBaldDrawOnlyTheBody) {
  // Gender, skin, hair and all equipment are zero, so only the two body copies remain.
  const Player bare(0, 0, "bare", 0, 0, 0, 0, true);
  EXPECT_EQ(Compose(bare, kPoseStanding),
            (Copies{"body front 0 34 19 1x1@0,0", "body back 0 34 19 1x1@18,0"}));
}

TEST_F(SpriteComposerTest, WalkingFillsSlotsOneAndTwoWithTheirFrames) {
  Player record = Dressed();
  record.gender = 0;
  record.skin = 2;
  // Only the first-half walking pose is composed, and the checks expect its frames in slots 1 and
  // 2.
  const Copies copies = Compose(record, kPoseWalkFirstHalf);
  for (const char* copy :
       {"part front 1 0 0 503", "part back 1 0 0 507", "body front 1 30 19 2x1@0,122",
        "body back 1 30 19 2x1@104,122", "part front 1 26 56 103", "part back 1 26 7 107",
        "hat front 1 28 5 101", "part front 1 19 34 153", "part front 2 0 0 504",
        "body front 2 30 19 2x1@26,122", "part back 2 19 34 158"})
    EXPECT_NE(IndexOf(copies, copy), -1) << copy;
  // Slot 1 is done before slot 2 begins.
  EXPECT_LT(IndexOf(copies, "part front 1 19 34 153"), IndexOf(copies, "part front 2 0 0 504"));
}

// Weapon 74 shoots from slot 10, while the dressed character's weapon 5 swings in slot 6.
TEST_F(SpriteComposerTest, AListedWeaponShootsFromSlotTenAndOthersSwingInSlotSix) {
  Player listed = Dressed();
  listed.equipment[kEquipmentWeapon] = 74;
  const Copies shooting = Compose(listed, kPoseAttack);
  EXPECT_NE(IndexOf(shooting, "part front 10 0 0 7418"), -1);
  EXPECT_NE(IndexOf(shooting, "body front 10 29 20 7x1@50,522"), -1);
  EXPECT_NE(IndexOf(shooting, "part front 5 0 0 7413"), -1);
  // Slot 6 gets only its skin extras.
  for (const std::string& copy : shooting) {
    // Slot numbers follow the side word, so " 6 " selects slot 6 copies.
    if (copy.find(" 6 ") == std::string::npos) continue;
    EXPECT_EQ(copy.rfind("body", 0), 0u) << copy;
  }
  EXPECT_NE(IndexOf(shooting, "body front 6 41 17 10x1@0,43"), -1);

  const Copies swinging = Compose(Dressed(), kPoseAttack);
  EXPECT_NE(IndexOf(swinging, "part front 6 0 0 517"), -1);
  EXPECT_NE(IndexOf(swinging, "body front 6 33 20 3x1@120,522"), -1);
  // Slot 10 keeps only the extra drawn first.
  EXPECT_EQ(swinging.front(), "body front 10 43 15 10x1@48,43");
  // Index 0 is the slot 10 extra, so the scan starts at 1.
  for (std::size_t i = 1; i < swinging.size(); ++i)
    EXPECT_EQ(swinging[i].find(" 10 "), std::string::npos) << swinging[i];
  // Each layer goes into slot 5, then slot 6.
  EXPECT_LT(IndexOf(swinging, "part back 5 0 0 515"), IndexOf(swinging, "part front 6 0 0 514"));
  EXPECT_LT(IndexOf(swinging, "part front 6 0 0 514"), IndexOf(swinging, "part front 5 28 7 101"));
}

TEST_F(SpriteComposerTest, TheFacesTakeTheOverlayCutFromTheParts) {
  EXPECT_EQ(Compose(Dressed(), kPoseEmote),
            (Copies{"cut 10 13 101", "cut 8 13 102", "cut hat 8 16 101", "faces row 294"}));
  // Composing the emote pose must leave the fake's emote buffer null.
  EXPECT_EQ(drawing.EmoteBuffer(), nullptr);
}

class ComposePassTest : public ::testing::Test {
 protected:
  ComposePassTest() { drawing.module = AnyModule(); }
  void AddCharacters(int count) {
    for (int id = 1; id <= count; ++id) {
      CharacterEntry entry;
      entry.id = id;
      entry.x = id;
      players.Add(entry);
    }
  }
  // Counts the characters whose standing pose has been composed.
  int Standing() {
    int n = 0;
    for (std::int32_t i = 0; i < players.Count(); ++i) n += players.GetAt(i).poses[kPoseStanding];
    return n;
  }

  FakeDrawing drawing;
  core::Config config{core::Config::Mode::Client, "/nonexistent/quarvel-world-test"};
  bool active = true;
  Players players{[this] {
    // The last callable gives the own character's id. Returning 0 here matches no added character,
    // while the own-character test returns 1.
    PlayersServices services{&drawing, nullptr, config, [] {}, [] { return 0; }};
    // isActive reads the fixture's active flag, so a test can switch the window state between
    // passes.
    services.isActive = [this] { return active; };
    return services;
  }()};
};

TEST_F(ComposePassTest, FiveCharactersNeedTwoPasses) {
  AddCharacters(5);
  players.ComposeSprites();
  // A pass composes at most four standing poses, so the fifth waits for the second pass.
  EXPECT_EQ(Standing(), 4);
  players.ComposeSprites();
  EXPECT_EQ(Standing(), 5);
  // Each character's strips are cleared exactly once across the two passes.
  EXPECT_EQ(drawing.log.clears, 5);
  EXPECT_TRUE(players.TakeRedrawFlags());
}

TEST_F(ComposePassTest, LostStripsAreMadeAnewOnlyWhileTheWindowIsActive) {
  AddCharacters(1);
  drawing.log.failBody = true;
  // failBody makes body copies fail, so this pass marks the record's resources as lost.
  players.ComposeSprites();
  Player& record = PlayersTestPeer::Record(players, 1);
  EXPECT_TRUE(record.resourcesLost);
  // A failed standing body leaves the back body untried.
  EXPECT_EQ(std::count_if(drawing.log.copies.begin(), drawing.log.copies.end(),
                          [](const std::string& c) { return c.rfind("body back 0 34", 0) == 0; }),
            0);
  drawing.log.failBody = false;
  active = false;
  // While inactive, the pass must not remake the lost resources.
  const int made = drawing.log.resourcesMade;
  players.ComposeSprites();
  EXPECT_EQ(drawing.log.resourcesMade, made);
  active = true;
  players.ComposeSprites();
  // Once active again, exactly one set of resources is made and the standing pose is composed.
  EXPECT_EQ(drawing.log.resourcesMade, made + 1);
  EXPECT_FALSE(record.resourcesLost);
  EXPECT_TRUE(record.poses[kPoseStanding]);
}

TEST_F(ComposePassTest, TheOwnCharacterHasItsFirstWalkFramesReady) {
  Players own{[this] {
    // The last callable returns 1, which marks the added character with id 1 as the own character.
    PlayersServices services{&drawing, nullptr, config, [] {}, [] { return 1; }};
    return services;
  }()};
  CharacterEntry entry;
  entry.id = 1;
  own.Add(entry);
  own.ComposeSprites();
  // The own character gets its first walking half composed in the same pass, but not the second.
  EXPECT_TRUE(own.GetAt(0).poses[kPoseWalkFirstHalf]);
  EXPECT_FALSE(own.GetAt(0).poses[kPoseWalkSecondHalf]);
  // Asks for the part files of gender 0, the even ones.
  EXPECT_NE(std::find(drawing.modulesAsked.begin(), drawing.modulesAsked.end(), 20),
            drawing.modulesAsked.end());
}

}  // namespace
}  // namespace world
