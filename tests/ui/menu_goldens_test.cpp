// Golden pictures of the menu screens and boxes, drawn headless from the
// sample graphics with the fonts pinned. menu_harness.h tells how to look at
// them and how to renew them.
#include <gtest/gtest.h>

#include "ui/menu_harness.h"
#include "world/character_fakes.h"
#include "world/players.h"

namespace ui {
namespace {

class MenuGoldensTest : public MenuHarness {
 protected:
  void SetUp() override {
    ASSERT_TRUE(PinFonts().Available()) << "the pinned font files are missing";
  }
};

TEST_F(MenuGoldensTest, MainScreenWithAHoveredButtonAndTheVersionLine) {
  menu_.state.mainButtonHover[1] = true;
  Show(core::kScreenMain);
  EXPECT_TRUE(Goldens::Matches("screen1_main", screen_));
}

TEST_F(MenuGoldensTest, AccountCreationScreen) {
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

TEST_F(MenuGoldensTest, CharacterScreenShowsNamesValuesAndBadges) {
  world::FakeDrawing drawing;
  world::FakeGameController game;
  world::Players players(world::PlayersServices{&drawing, &game, config_, [] {}, [] { return 0; }});
  players.AddSelectionCharacters();
  const auto occupy = [&players](std::int32_t id, const char* name, std::int32_t value,
                                 std::int32_t marker) {
    players.SetName(id, name);
    players.SetListValue(id, value);
    players.SetMarkerLevel(id, marker);
    players.SetSelectLock(id, world::kMapCharacter);
  };
  occupy(999991, "Harbourmaster", 42, 1);
  occupy(999993, "Quill", 7, 2);
  gfx_.LoadMenuScreenTriple();
  MenuRendererServices services = Services(config_);
  services.players = &players;
  MenuRenderer renderer(services);
  menu_.state.characterButtonHover[3] = true;
  hub_.SetSubState(core::kScreenCharacters);
  renderer.Render();
  EXPECT_TRUE(Goldens::Matches("screen5_characters", screen_));
}

// The login screens with the soft keypad shown, from a settings file that
// turns SKIPSOFTPAD off.
class MenuGoldensKeypadTest : public MenuGoldensTest {
 protected:
  MenuGoldensKeypadTest() { gfx_.LoadMenuGraphics(keypadConfig_.GetSkipSoftPad()); }
  test_support::TempFolder settings_;
  core::Config keypadConfig_{core::Config::Mode::Client, Settings(settings_)};
  MenuRenderer keypadRenderer_{Services(keypadConfig_)};

 private:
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
  m.busyReasons[1] = true;
  m.busyText = "The item table is out of date and is being fetched from the server now.";
  Show(core::kScreenMain);
  EXPECT_TRUE(Goldens::Matches("box_busy", screen_));
}

}  // namespace
}  // namespace ui
