// The mouse handler's pointer store, its hover pass over the menu screens and
// the releases that end the menu's drags.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "input/menu_input_fixture.h"

namespace menu_test {
namespace {

using ::testing::ElementsAre;

class MouserTest : public MenuInputTest {
 protected:
  // The hover pass reads only the stored move, so the helper stores the point and then runs one
  // tick.
  void HoverAt(int x, int y) {
    mouser_->StoreMove({x, y});
    mouser_->HoverTick();
  }
};

// Only the last of the two stored points counts: 100,300 lights the first main button, and the
// tick clears Moved, so a second tick with no new move writes nothing.
TEST_F(MouserTest, TheHoverPassTakesTheLastStoredPositionOnce) {
  mouser_->StoreMove({10, 10});
  mouser_->StoreMove({100, 300});
  EXPECT_TRUE(mouser_->Moved());
  mouser_->HoverTick();
  EXPECT_FALSE(mouser_->Moved());
  EXPECT_THAT(menu_->mainButtonHover, ElementsAre(true, false, false, false));
  menu_->mainButtonHover = {};
  mouser_->HoverTick();
  EXPECT_THAT(menu_->mainButtonHover, ElementsAre(false, false, false, false))
      << "no new position, no pass";
}

TEST_F(MouserTest, TheIntroHasNoHover) {
  // In the intro state, Moved reads false after the tick and no main button lights.
  hub_->SetState(core::kStateIntro);
  HoverAt(100, 300);
  EXPECT_FALSE(mouser_->Moved());
  EXPECT_THAT(menu_->mainButtonHover, ElementsAre(false, false, false, false));
}

struct CornerCase {
  int x, y;
  bool lit;
};

class CornerTest : public MouserTest, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(CornerTest, TheSlantedCornerButton) {
  Screen(core::kScreenCharacters);
  HoverAt(GetParam().x, GetParam().y);
  EXPECT_EQ(menu_->cornerHover, GetParam().lit);
}

// At y 12, x 595 lights but 596 and 600 do not; at y 19, x 612 lights but 613 does not; at x 600,
// y 20 lights while y 10 and 31 do not; and 593,20 stays dark.
INSTANTIATE_TEST_SUITE_P(Points, CornerTest,
                         ::testing::Values(CornerCase{600, 12, false}, CornerCase{595, 12, true},
                                           CornerCase{596, 12, false}, CornerCase{600, 20, true},
                                           CornerCase{612, 19, true}, CornerCase{613, 19, false},
                                           CornerCase{600, 10, false}, CornerCase{600, 31, false},
                                           CornerCase{593, 20, false}));

struct ScreenHoverCase {
  const char* name;
  std::int32_t screen;
  int x, y;
  // The hover byte that must be lit; all others of the screen stay dark.
  std::function<bool(const ui::MenuController&)> lit;
};

class ScreenHoverTest : public MouserTest, public ::testing::WithParamInterface<ScreenHoverCase> {};

TEST_P(ScreenHoverTest, TheButtonUnderThePointerLights) {
  Screen(GetParam().screen);
  HoverAt(GetParam().x, GetParam().y);
  EXPECT_TRUE(GetParam().lit(*menu_));
  // 5,470 is outside every button in these cases, so the pass must set the flag back to false.
  HoverAt(5, 470);
  EXPECT_FALSE(GetParam().lit(*menu_)) << "the pass writes the byte back to 0";
}

using M = const ui::MenuController&;

// Two of these read arrays: on the keypad screen, Exit uses main-button slot 3, and keypad
// backspace and row-down use keypadHover slots 6 and 1.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ScreenHoverTest,
    ::testing::Values(ScreenHoverCase{"Play", core::kScreenMain, 30, 322,
                                      [](M m) { return m.mainButtonHover[1]; }},
                      ScreenHoverCase{"ExitOnTheKeypad", core::kScreenSoftpad, 210, 438,
                                      [](M m) { return m.mainButtonHover[3]; }},
                      ScreenHoverCase{"ChangePassword", core::kScreenCharacters, 452, 416,
                                      [](M m) { return m.changePasswordHover; }},
                      ScreenHoverCase{"NewCharacter", core::kScreenCharacters, 450, 456,
                                      [](M m) { return m.newCharacterHover; }},
                      ScreenHoverCase{"SelectThirdSlot", core::kScreenCharacters, 500, 368,
                                      [](M m) { return m.selectHover[2]; }},
                      ScreenHoverCase{"DeleteSecondSlot", core::kScreenCharacters, 585, 245,
                                      [](M m) { return m.deleteHover[1]; }},
                      ScreenHoverCase{"Login", core::kScreenLogin, 360, 423,
                                      [](M m) { return m.loginHover; }},
                      ScreenHoverCase{"Recover", core::kScreenAccountLogin, 500, 380,
                                      [](M m) { return m.recoverHover; }},
                      ScreenHoverCase{"KeypadBackspace", core::kScreenSoftpad, 558, 290,
                                      [](M m) { return m.keypadHover[6]; }},
                      ScreenHoverCase{"KeypadRowDown", core::kScreenSoftpad, 470, 360,
                                      [](M m) { return m.keypadHover[1]; }},
                      ScreenHoverCase{"CreateOnTheAccountScreen", core::kScreenAccountCreation, 478,
                                      430, [](M m) { return m.createHover; }},
                      ScreenHoverCase{"CancelOnTheCodeScreen", core::kScreenSignupCode, 598, 455,
                                      [](M m) { return m.codeCancelHover; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouserTest, TheLoginButtonsMoveWithTheKeypadSetting) {
  Screen(core::kScreenLogin);
  // With the keypad skipped, 470,400 is past the end of the login button and inside the cancel
  // button.
  HoverAt(470, 400);
  EXPECT_FALSE(menu_->loginHover) << "with the keypad skipped the login button ends at 450";
  EXPECT_TRUE(menu_->loginCancelHover);
}

class NoSkipHoverTest : public MenuInputTest {
 protected:
  NoSkipHoverTest() : MenuInputTest(false) {}
};

TEST_F(NoSkipHoverTest, WithTheKeypadTheLoginButtonsSitLowerAndThereIsNoRecoverLink) {
  Screen(core::kScreenAccountLogin);
  // recoverHover is preset to true; it is still true after the pass, because with the keypad in
  // use the pass does not write it.
  menu_->recoverHover = true;
  mouser_->StoreMove({470, 400});
  mouser_->HoverTick();
  EXPECT_TRUE(menu_->loginHover);
  EXPECT_FALSE(menu_->loginCancelHover);
  EXPECT_TRUE(menu_->recoverHover) << "not written without the link";
}

TEST_F(MouserTest, AnOpenBoxTakesTheHoverAndFollowsADrag) {
  menu_->ShowMessage(ui::kMessageQuestion, "t", "x");
  const int mx = menu_->messageBoxX;
  const int my = menu_->messageBoxY;
  // The right button of the question box is at +182,+114 and the left one at +100,+140, measured
  // from the box corner; while the box is open no main button lights.
  HoverAt(mx + 182, my + 114);
  EXPECT_TRUE(menu_->messageBoxRightHover);
  EXPECT_FALSE(menu_->messageBoxLeftHover);
  HoverAt(mx + 100, my + 140);
  EXPECT_TRUE(menu_->messageBoxLeftHover);
  EXPECT_FALSE(menu_->mainButtonHover[0] || menu_->mainButtonHover[1]);

  mouser_->StoreMove({mx + 5, my + 5});
  // A press at +5,+5 followed by hover at +25,+15 moves the box by the pointer's change, 20 and
  // 10; after MouseUp, further hovers leave the box where it is.
  mouser_->MouseDown({mx + 5, my + 5}, false);
  HoverAt(mx + 25, my + 15);
  EXPECT_EQ(menu_->messageBoxX, mx + 20);
  EXPECT_EQ(menu_->messageBoxY, my + 10);
  mouser_->MouseUp();
  HoverAt(mx + 60, my + 60);
  EXPECT_EQ(menu_->messageBoxX, mx + 20) << "the release ended the drag";
}

TEST_F(MouserTest, ThePromptsBoxesAndPreviewFollowTheDraggedPrompt) {
  players_.AddTemplate(0, 0);
  menu_->OpenPrompt(ui::kPromptCreateCharacter);
  AddBox(ui::kEditInput, "Zorro");
  const int px = menu_->promptX;
  const int py = menu_->promptY;
  mouser_->StoreMove({px + 10, py + 10});
  mouser_->MouseDown({px + 10, py + 10}, false);
  // Dragging the prompt by 30,20 moves it; its input box stays at +113,+38 and the template
  // preview at +385,+94 from the new corner.
  HoverAt(px + 40, py + 30);
  EXPECT_EQ(menu_->promptX, px + 30);
  const std::vector<ui::Edit> boxes = Boxes(edits_);
  EXPECT_EQ(boxes[0].x, menu_->promptX + 113);
  EXPECT_EQ(boxes[0].y, menu_->promptY + 38);
  const world::Player preview = players_.GetById(world::Players::kTemplateId);
  EXPECT_EQ(preview.x, menu_->promptX + 385);
  EXPECT_EQ(preview.y, menu_->promptY + 94);
}

TEST_F(MouserTest, ThePromptLightsItsRowsArrowsAndButtons) {
  menu_->OpenPrompt(ui::kPromptChangePassword);
  const int px = menu_->promptX;
  const int py = menu_->promptY;
  // On the change-password prompt, row 1 lights at +162,+111 but no row lights at +218; OK lights
  // at +306,+242, cancel at +311,+216, the bald button at +445,+66 and page-left at +25,+161.
  HoverAt(px + 162, py + 111);
  EXPECT_THAT(menu_->promptRowHover, ElementsAre(false, true, false, false));
  HoverAt(px + 218, py + 111);
  EXPECT_THAT(menu_->promptRowHover, ElementsAre(false, false, false, false));
  HoverAt(px + 306, py + 242);
  EXPECT_TRUE(menu_->promptOkHover);
  HoverAt(px + 311, py + 216);
  EXPECT_TRUE(menu_->promptCancelHover);
  EXPECT_FALSE(menu_->promptOkHover);
  HoverAt(px + 445, py + 66);
  EXPECT_TRUE(menu_->baldHover);
  HoverAt(px + 25, py + 161);
  EXPECT_TRUE(menu_->pageLeftHover);
}

TEST_F(MouserTest, ListCloseLightsAndTheListScrollsWithTheHeldButtonUntilReleased) {
  menu_->OpenListBox();
  // Twelve lines are added so the list can scroll.
  for (int i = 0; i < 12; ++i) menu_->AddWrappedText("line", false);
  HoverAt(menu_->listBoxX + 137, menu_->listBoxY + 196);
  EXPECT_TRUE(menu_->listCloseHover);
  mouser_->StoreMove({menu_->listBoxX + 325, menu_->listBoxY + 175});
  // Holding the button at +325,+175 scrolls one line at once; after the release, ten ticks leave
  // the top line at 1.
  mouser_->MouseDown({menu_->listBoxX + 325, menu_->listBoxY + 175}, false);
  EXPECT_EQ(menu_->ListTopLine(), 1);
  mouser_->MouseUp();
  for (int i = 0; i < 10; ++i) menu_->Tick();
  EXPECT_EQ(menu_->ListTopLine(), 1);
}

TEST_F(MouserTest, ReleasesAndTheWheelLeaveTheGameStatesMenuAlone) {
  menu_->ShowMessage(ui::kMessageNotice, "t", "x");
  const int mx = menu_->messageBoxX;
  mouser_->StoreMove({mx + 5, menu_->messageBoxY + 5});
  mouser_->MouseDown({mx + 5, menu_->messageBoxY + 5}, false);
  // The drag on the notice box is started in the menu; the release and the wheel come while the
  // game state is set, so the menu ignores them and the drag is still on after the return to the
  // menu.
  hub_->SetState(core::kStateGame);
  mouser_->MouseUp();
  mouser_->Wheel(1);
  hub_->SetState(core::kStateMenu);
  EXPECT_TRUE(menu_->Dragging()) << "a release in the game is not the menu's";
}

}  // namespace
}  // namespace menu_test
