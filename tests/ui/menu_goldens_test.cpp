// Golden pictures of the menu screens and boxes, drawn headless from the
// sample graphics with the fonts pinned. menu_harness.h tells how to look at
// them and how to renew them.
#include <gtest/gtest.h>

#include "graphics/character_drawing.h"
#include "ui/menu_harness.h"
#include "world/character_fakes.h"
#include "world/players.h"

namespace ui {
namespace {

class MenuGoldensTest : public MenuHarness {
 protected:
  void SetUp() override {
    // Missing font files fail the test outright rather than skip it, since goldens drawn with
    // other fonts could not match.
    ASSERT_TRUE(PinFonts().Available()) << "the pinned font files are missing";
  }
};

TEST_F(MenuGoldensTest, MainScreenWithAHoveredButtonAndTheVersionLine) {
  menu_.state.mainButtonHover[1] = true;
  Show(core::kScreenMain);
  // Goldens::Matches compares the screen with the stored picture of that name.
  EXPECT_TRUE(Goldens::Matches("screen1_main", screen_));
}

TEST_F(MenuGoldensTest, AccountCreationScreen) {
  // The screen's composition is loaded before the first render, and the render draws it.
  gfx_.LoadMenuScreen();
  menu_.state.backButtonHover = true;
  menu_.state.accountButtonHover[1] = true;
  Show(core::kScreenAccountCreation);
  EXPECT_TRUE(Goldens::Matches("screen3_account", screen_));
}

TEST_F(MenuGoldensTest, LoginScreenWithTheKeypadSkipped) {
  gfx_.LoadMenuListScreen2();
  menu_.state.keypadButtonHover[0] = true;
  Show(core::kScreenLogin);
  EXPECT_TRUE(Goldens::Matches("screen4_login", screen_));
}

// The menu's characters composed from the sample sheets and parts.
class MenuCharactersTest : public MenuGoldensTest {
 protected:
  MenuCharactersTest() {
    // Sprites must be loaded and bound to players_ before any composing.
    gfx_.LoadGlobalSprites();
    gfx_.Sprites().SetCharacters(&players_);
  }
  void Compose() {
    for (int pass = 0; pass < 4; ++pass) players_.ComposeSprites();
  }
  void Render() {
    // A fresh renderer per call is built from Services(config_), with the players and the sprite
    // sheets added.
    MenuRendererServices services = Services(config_);
    services.players = &players_;
    services.sheets = &gfx_.Sprites();
    MenuRenderer renderer(services);
    renderer.Render();
  }

  // Members start in declaration order, so drawing_ and game_ exist before players_ takes pointers
  // to them; gfx_ and the other services come from the base class, built earlier still.
  graphics::CharacterDrawing drawing_{gfx_.Sprites(), modules_, transfers_, fonts_, config_, {}};
  world::FakeGameController game_;
  world::Players players_{
      world::PlayersServices{&drawing_, &game_, config_, [] {}, [] { return 0; }}};
};

TEST_F(MenuCharactersTest, CharacterScreenShowsTheCharactersNamesValuesAndBadges) {
  players_.AddSelectionCharacters();
  struct Looks {
    std::int32_t id;
    const char* name;
    std::int32_t value, marker, gender, skin, hairStyle, hairColour;
    std::int32_t hat, shield, weapon, armour, boots;
  };
  // As the loopback server's characters are dressed.
  for (const Looks& c : {Looks{999991, "Harbourmaster", 42, 1, 1, 5, 4, 2, 10, 14, 74, 3, 2},
                         Looks{999993, "Quill", 7, 2, 0, 3, 7, 9, 18, 2, 5, 1, 1}}) {
    players_.SetName(c.id, c.name);
    players_.SetListValue(c.id, c.value);
    players_.SetMarkerLevel(c.id, c.marker);
    players_.SetSelectLock(c.id, world::kMapCharacter);
    players_.SetGender(c.id, c.gender);
    players_.SetSkin(c.id, c.skin);
    players_.SetHairStyle(c.id, c.hairStyle);
    players_.SetHairColour(c.id, c.hairColour);
    players_.SetHatGraphic(c.id, c.hat);
    players_.SetShieldGraphic(c.id, c.shield);
    players_.SetWeaponGraphic(c.id, c.weapon);
    players_.SetArmourGraphic(c.id, c.armour);
    players_.SetBootsGraphic(c.id, c.boots);
    // Sprite state is reset after the looks are set, so the next compose uses the new values.
    players_.ResetSpriteState(c.id);
  }
  Compose();
  gfx_.LoadMenuScreenTriple();
  menu_.state.characterButtonHover[3] = true;
  hub_.SetSubState(core::kScreenCharacters);
  Render();
  EXPECT_TRUE(Goldens::Matches("screen5_characters", screen_));
}

TEST_F(MenuCharactersTest, CreatePromptShowsSkinsHairAndTheTemplate) {
  gfx_.LoadMenuBox120();
  MenuDrawState& m = menu_.state;
  m.promptOpen = true;
  m.promptKind = 2;
  m.promptX = 100;
  m.promptY = 112;
  m.gender = 1;
  m.skin = 2;
  m.skinCount = 6;
  m.hairStyle = 3;
  m.hairStyleCount = 20;
  m.hairColour = 3;
  // The template stands at the prompt's corner plus (385, 94), here (485, 206).
  players_.AddTemplate(m.promptX + 385, m.promptY + 94);
  players_.SetTemplateGender(1);
  players_.SetTemplateSkin(2);
  players_.SetTemplateHairStyle(3);
  players_.SetTemplateHairColour(3);
  players_.ResetSpriteState(world::Players::kTemplateId);
  Compose();
  gfx_.LoadMenuScreenTriple();
  hub_.SetSubState(core::kScreenCharacters);
  Render();
  EXPECT_TRUE(Goldens::Matches("prompt_create_character", screen_));
}

// The menu's characters drawn on the map view instead: a man and a woman
// alike but for their gender, each with an emote's face, a health bar and a
// damage number. The woman's face stands a pixel higher and her bar and
// number two pixels higher, as her balloon and name tag do.
TEST_F(MenuCharactersTest, OnTheMapAWomansFaceBarAndNumberStandHigher) {
  gfx_.CreateGameGraphics();
  gfx_.LoadGameGraphics();
  for (const std::int32_t gender : {0, 1}) {
    world::CharacterEntry entry;
    // Ids 11 and 12, standing at (3, 0) and (0, 3).
    entry.id = 11 + gender;
    entry.name = gender == 0 ? "Brom" : "Ilse";
    entry.x = gender == 0 ? 3 : 0;
    entry.y = gender == 0 ? 0 : 3;
    entry.gender = gender;
    entry.skin = 2;
    entry.hairStyle = 4;
    entry.hairColour = 2;
    players_.Add(entry);
    players_.SetArmourGraphic(entry.id, 3);
    players_.SetBootsGraphic(entry.id, 2);
    players_.StartEmote(entry.id, 3);
    players_.ShowHealthBar(entry.id, 60, 8);
    players_.ShowDamage(entry.id, 47, 0);
  }
  Compose();
  // One tick after composing, and the assert requires every character to show its emote, bar and
  // number before anything is drawn.
  players_.Tick();
  screen_.Clear(0x203040);
  for (std::int32_t i = 0; i < players_.CharacterCount(); ++i) {
    const graphics::CharacterView character = players_.CharacterAt(i);
    ASSERT_TRUE(character.emoteRunning && character.barShown && character.numberShown);
    gfx_.Sprites().DrawPlayer(character, false, 0);
  }
  EXPECT_TRUE(Goldens::Matches("map_characters_by_gender", screen_));
}

// The login screens with the soft keypad shown, from a settings file that
// turns SKIPSOFTPAD off.
class MenuGoldensKeypadTest : public MenuGoldensTest {
 protected:
  // The members below are built before this body runs, so the settings file is already written
  // when the keypad setting is read.
  MenuGoldensKeypadTest() { gfx_.LoadMenuGraphics(keypadConfig_.GetSkipSoftPad()); }
  test_support::TempFolder settings_;
  core::Config keypadConfig_{core::Config::Mode::Client, Settings(settings_)};
  // Declared after keypadConfig_, so it is built from the config read from the written file.
  MenuRenderer keypadRenderer_{Services(keypadConfig_)};

 private:
  // Writes the file through a const folder, then returns its path for keypadConfig_ to read.
  // settings_ is declared first, so the folder exists by then.
  static const std::filesystem::path& Settings(const test_support::TempFolder& folder) {
    folder.Write("config/setup.ini", "SkipSoftPad=off\n");
    return folder.Path();
  }
};

TEST_F(MenuGoldensKeypadTest, AccountOnlyLoginScreen) {
  ASSERT_FALSE(keypadConfig_.GetSkipSoftPad());
  gfx_.LoadMenuListScreen2();
  menu_.state.keypadButtonHover[1] = true;
  hub_.SetSubState(core::kScreenAccountLogin);
  // Drawn with the keypad renderer, since the fixture's renderer reads the fixture's own settings.
  keypadRenderer_.Render();
  EXPECT_TRUE(Goldens::Matches("screen7_account_login", screen_));
}

TEST_F(MenuGoldensKeypadTest, SoftKeypadScreen) {
  gfx_.LoadMenuListScreen();
  MenuDrawState& m = menu_.state;
  m.keypadAccount = "harbourmaster";
  m.keypadText = "abc";
  m.keypadColumn = 2;
  m.keypadRow = 3;
  m.keypadBlink = 6;
  m.keypadHover[1] = true;
  m.keypadHover[6] = true;
  hub_.SetSubState(core::kScreenSoftpad);
  keypadRenderer_.Render();
  EXPECT_TRUE(Goldens::Matches("screen8_softpad", screen_));
}

TEST_F(MenuGoldensTest, RecoveryScreen) {
  gfx_.LoadMenuScreenRandom(1, true);
  menu_.state.stepButtonHover[0] = true;
  Show(core::kScreenRecovery);
  EXPECT_TRUE(Goldens::Matches("screen9_recovery", screen_));
}

TEST_F(MenuGoldensTest, SignupCodeScreen) {
  gfx_.LoadMenuScreenA(1, true);
  menu_.state.signupState = 2;
  hub_.AccountTexts()[0] = "wanderer";
  // Entries 0 and 4 of the account texts are shown on this screen.
  hub_.AccountTexts()[4] = "wanderer@example.org";
  Show(core::kScreenSignupCode);
  EXPECT_TRUE(Goldens::Matches("screen10_signup_code", screen_));
}

TEST_F(MenuGoldensTest, QuestionMessageBoxWrapsItsText) {
  MenuDrawState& m = menu_.state;
  m.messageOpen = true;
  m.messageType = 3;
  m.messageTitle = "Leave the harbour";
  m.messageLine1 = "Do you really want to leave the harbour before the tide turns tonight?";
  m.messageButtonHover[0] = true;
  Show(core::kScreenMain);
  EXPECT_TRUE(Goldens::Matches("box_message", screen_));
}

TEST_F(MenuGoldensTest, ListBoxShowsSevenLinesFromItsTopLine) {
  MenuDrawState& m = menu_.state;
  m.listOpen = true;
  m.listLines = {"First notice",
                 "",
                 "Second notice, after a blank line",
                 "Third",
                 "Fourth",
                 "Fifth",
                 "Sixth",
                 "Seventh is not shown"};
  m.listTopLine = 0;
  m.listThumb = 20;
  m.listScrollHover[1] = true;
  Show(core::kScreenMain);
  EXPECT_TRUE(Goldens::Matches("box_list", screen_));
}

TEST_F(MenuGoldensTest, BusyBoxWithItsReasonAndWrappedText) {
  MenuDrawState& m = menu_.state;
  m.busyOpen = true;
  m.busyFrame = 5;
  m.busyWaiting = true;
  // Only reason 1 is set, with waiting on; the long text must wrap inside the box.
  m.busyReasons[1] = true;
  m.busyText = "The item table is out of date and is being fetched from the server now.";
  Show(core::kScreenMain);
  EXPECT_TRUE(Goldens::Matches("box_busy", screen_));
}

}  // namespace
}  // namespace ui
