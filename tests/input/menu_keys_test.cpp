// The menu's keyboard stage and Enter on the login screens, driven through
// the real keyboard tick.

#include "input/menu_keys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "input/key_board.h"
#include "input/login_keys.h"
#include "input/menu_actions.h"
#include "input/menu_input_fixture.h"
#include "platform/keyboard.h"

namespace menu_test {
namespace {

using namespace platform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MenuKeysTest : public MenuInputTest {
 protected:
  MenuKeysTest() : actions_(services_), menuKeys_(actions_), loginKeys_(actions_) {
    services_.deferPlay = [this] { ++deferredPlays_; };
    // actions_ is rebuilt after deferPlay is set, so its services include the counting callback;
    // menuKeys_ and loginKeys_ were built from this same actions_ member.
    actions_ = input::MenuActions(services_);
    // The device is acquired before the keyboard is connected and ticked.
    device_.Acquire();
    input::KeyBoardLinks links;
    links.hub = hub_.get();
    links.edits = &edits_;
    links.sfx = &sound_;
    links.menuKeys = &menuKeys_;
    links.chatEnterKeys = &loginKeys_;
    keys_.Connect(links);
  }

  void Ticks(int n) {
    for (int i = 0; i < n; ++i) keys_.Tick();
  }
  void Down(std::uint8_t key) { device_.KeyDown(key); }
  void Up(std::uint8_t key) { device_.KeyUp(key); }
  // A held tick followed by a released tick, so the next Tap counts as a fresh press.
  void Tap(std::uint8_t key) {
    Down(key);
    keys_.Tick();
    Up(key);
    keys_.Tick();
  }

  input::MenuActions actions_;
  input::MenuKeys menuKeys_;
  input::LoginKeys loginKeys_;
  Keyboard device_;
  input::KeyBoard keys_{device_, config_, [] { return true; }};
  int deferredPlays_ = 0;
};

// The first press acts on its own tick. Held, it repeats only after 200 more ticks: after 199 the
// count is still 1, and the 200th makes it 2.
TEST_F(MenuKeysTest, EnterOnTheMainScreenDefersPlayAndRepeatsEvery200Ticks) {
  Down(DIK_RETURN);
  keys_.Tick();
  EXPECT_EQ(deferredPlays_, 1);
  Ticks(199);
  EXPECT_EQ(deferredPlays_, 1);
  Ticks(1);
  EXPECT_EQ(deferredPlays_, 2);
  Up(DIK_RETURN);
  keys_.Tick();
  Tap(DIK_RETURN);
  EXPECT_EQ(deferredPlays_, 3) << "a release lets the next press act at once";
  // Enter only counts a deferred play here; the socket log stays empty.
  EXPECT_THAT(socket_.log, IsEmpty()) << "the socket is left to the main thread";
}

TEST_F(MenuKeysTest, EnterOnlyClosesAnOpenMessageBox) {
  menu_->ShowMessage(ui::kMessageNotice, "t", "x");
  edits_.SetInputEnabled(false);
  Tap(DIK_RETURN);
  EXPECT_FALSE(menu_->messageBoxOpen);
  EXPECT_TRUE(edits_.InputEnabled());
  // Closing the box plays effect 3 and does not also defer a play.
  EXPECT_THAT(sound_.effects, ElementsAre(3));
  EXPECT_EQ(deferredPlays_, 0);
}

TEST_F(MenuKeysTest, EnterThatClosesTheBoxAlsoSendsTheLoginInTheSameTick) {
  Screen(core::kScreenLogin);
  AddBox(ui::kEditAccount, "Alice");
  AddBox(ui::kEditLoginPassword, "Secret1");
  menu_->loginFormReady = true;
  menu_->ShowMessage(ui::kMessageNotice, "Wrong", "x");
  edits_.SetInputEnabled(false);
  Down(DIK_RETURN);
  keys_.Tick();
  EXPECT_FALSE(menu_->messageBoxOpen);
  // The expected requests come from SendLogin1 called on a separate builder.
  EXPECT_EQ(Sent(), RequestsOf([](auto& p) { p.SendLogin1("Alice", "Secret1"); }));
  Ticks(300);
  EXPECT_EQ(sink_.sent.size(), 1u) << "held Enter logs in once";
}

TEST_F(MenuKeysTest, EnterOnTheLoginScreenNeedsThePasswordBoxFocused) {
  Screen(core::kScreenLogin);
  AddBox(ui::kEditAccount, "Alice");
  AddBox(ui::kEditLoginPassword, "Secret1");
  menu_->loginFormReady = true;
  edits_.Focus(ui::kEditAccount);
  Tap(DIK_RETURN);
  EXPECT_THAT(sink_.sent, IsEmpty());
  edits_.Focus(ui::kEditLoginPassword);
  Tap(DIK_RETURN);
  EXPECT_EQ(sink_.sent.size(), 1u);
  EXPECT_FALSE(menu_->loginFormReady);
}

// Three failed logins route Enter to the keypad. The scripted random values {0, 3} give column 1
// and row 4, the account is capitalised and the failed-login count resets.
TEST_F(MenuKeysTest, EnterOnTheAccountOnlyScreenOpensTheKeypadWithoutTypingAKey) {
  client_.SetFailedLogins(3);
  Screen(core::kScreenAccountLogin);
  AddBox(ui::kEditAccount, "alice");
  random_.values = {0, 3};
  Down(DIK_RETURN);
  Ticks(20);
  EXPECT_EQ(Screen(), core::kScreenSoftpad);
  EXPECT_EQ(menu_->softpadAccount, "Alice");
  EXPECT_EQ(menu_->softpadColumn, 1);
  EXPECT_EQ(menu_->softpadRow, 4);
  EXPECT_EQ(menu_->softpadText, "") << "the Enter that opened the keypad types nothing";
  EXPECT_EQ(client_.GetFailedLogins(), 0);
}

TEST_F(MenuKeysTest, EscapeClosesTheBoxElseEmptiesTheFocusedBox) {
  Screen(core::kScreenLogin);
  AddBox(ui::kEditAccount, "Alice");
  menu_->ShowMessage(ui::kMessageNotice, "t", "x");
  Tap(DIK_ESCAPE);
  EXPECT_FALSE(menu_->messageBoxOpen);
  EXPECT_EQ(edits_.GetText(ui::kEditAccount), "Alice");
  Tap(DIK_ESCAPE);
  EXPECT_EQ(edits_.GetText(ui::kEditAccount), "");
}

TEST_F(MenuKeysTest, CtrlVPastesAtMost64CharactersOnce) {
  Screen(core::kScreenLogin);
  AddBox(ui::kEditAccount, "");
  keys_.SetClipboardText(std::string(70, 'p'));
  Down(DIK_LCONTROL);
  Down(DIK_V);
  keys_.Tick();
  // Of 70 pasted characters, 64 are kept, and the paste uses one hub action.
  EXPECT_EQ(edits_.GetText(ui::kEditAccount), std::string(64, 'p'));
  EXPECT_EQ(hub_->ActionsUsed(), 1);
  keys_.Tick();
  EXPECT_EQ(edits_.GetText(ui::kEditAccount).size(), 64u) << "held keys paste once";
}

// name becomes the test suffix, keys are held down together, and characterNumber is the expected
// SendWelcome1 argument.
struct SlotKeyCase {
  const char* name;
  std::vector<std::uint8_t> keys;
  std::int32_t characterNumber;
};

class SlotKeyTest : public MenuKeysTest, public ::testing::WithParamInterface<SlotKeyCase> {};

TEST_P(SlotKeyTest, NumberKeysChooseACharacter) {
  Screen(core::kScreenCharacters);
  FillSlot(1, "Anna", 501);
  FillSlot(2, "Bob", 502);
  for (const std::uint8_t key : GetParam().keys) Down(key);
  keys_.Tick();
  // GetParam is static in WithParamInterface, so the lambda can call it without a capture.
  EXPECT_EQ(Sent(), RequestsOf([](auto& p) { p.SendWelcome1(GetParam().characterNumber); }));
  // After one choice, 50 more held ticks still send nothing, because of the cool-down.
  EXPECT_EQ(menu_->selectCooldown, 10);
  EXPECT_THAT(sound_.effects, ElementsAre(2));
  Ticks(50);
  EXPECT_EQ(sink_.sent.size(), 1u) << "held keys wait for the cool-down";
}

// Both 1 and numpad 0 choose slot 1, and numpad 2 chooses slot 2; with 1 and 2 held together, slot
// 1 wins.
INSTANTIATE_TEST_SUITE_P(Keys, SlotKeyTest,
                         ::testing::Values(SlotKeyCase{"One", {DIK_1}, 501},
                                           SlotKeyCase{"NumpadZero", {DIK_NUMPAD0}, 501},
                                           SlotKeyCase{"NumpadTwo", {DIK_NUMPAD2}, 502},
                                           SlotKeyCase{"OneAndTwoChooseOne", {DIK_1, DIK_2}, 501}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuKeysTest, NumberKeysKeepTheLayoutsOfTheChosenCharacter) {
  Screen(core::kScreenCharacters);
  FillSlot(2, "Bob", 502);
  Tap(DIK_2);
  // The layout key holds the chosen name in lower case as a path segment.
  EXPECT_THAT(LayoutKey(), ::testing::HasSubstr("\\bob\\"));
}

TEST_F(MenuKeysTest, NumberKeysWaitForOpenBoxesAndEmptySlots) {
  Screen(core::kScreenCharacters);
  FillSlot(1, "Anna", 501);
  menu_->busyBoxOpen = true;
  Tap(DIK_1);
  EXPECT_THAT(sink_.sent, IsEmpty());
  menu_->busyBoxOpen = false;
  Tap(DIK_3);
  EXPECT_THAT(sink_.sent, IsEmpty()) << "slot 3 is empty";
}

// The keypad starts at column 2, row 2, for every test in this group.
class SoftpadKeysTest : public MenuKeysTest {
 protected:
  SoftpadKeysTest() {
    Screen(core::kScreenSoftpad);
    menu_->softpadColumn = 2;
    menu_->softpadRow = 2;
  }
};

// Held Enter at (2, 2) types "o" only once; a release and a new tap add a second character.
TEST_F(SoftpadKeysTest, HeldEnterTypesOneKey) {
  Down(DIK_RETURN);
  Ticks(100);
  EXPECT_EQ(menu_->softpadText, "o");
  Up(DIK_RETURN);
  keys_.Tick();
  Tap(DIK_RETURN);
  EXPECT_EQ(menu_->softpadText.size(), 2u);
}

TEST_F(SoftpadKeysTest, BackspaceRemovesOneCharacterPerPress) {
  menu_->softpadText = "abc";
  Down(DIK_BACK);
  Ticks(100);
  EXPECT_EQ(menu_->softpadText, "ab");
  EXPECT_THAT(sound_.effects, ElementsAre(19));
}

// Column 2 becomes 3 on the first tick, with flash 5. It reaches 4 on tick 17 and stops at 5.
// There are three moves and three sounds, and none at the edge.
TEST_F(SoftpadKeysTest, AHeldArrowMovesEvery16TicksAndStopsSilentlyAtTheEdge) {
  Down(DIK_RIGHT);
  Ticks(1);
  EXPECT_EQ(menu_->softpadColumn, 3);
  EXPECT_EQ(menu_->softpadFlash, 5);
  Ticks(15);
  EXPECT_EQ(menu_->softpadColumn, 3);
  Ticks(1);
  EXPECT_EQ(menu_->softpadColumn, 4);
  Ticks(100);
  EXPECT_EQ(menu_->softpadColumn, 5);
  EXPECT_THAT(sound_.effects, ElementsAre(20, 20, 20));
  Up(DIK_RIGHT);
  keys_.Tick();
  Tap(DIK_UP);
  EXPECT_EQ(menu_->softpadRow, 1);
  Tap(DIK_DOWN);
  EXPECT_EQ(menu_->softpadRow, 2);
  Tap(DIK_LEFT);
  EXPECT_EQ(menu_->softpadColumn, 4);
}

// The even digit 2 stays silent, while the letter Q opens help with texts 41 and 384 and turns
// input off.
TEST_F(SoftpadKeysTest, TypingALetterOrAnOddDigitExplainsTheKeypadOnce) {
  Tap(DIK_2);
  EXPECT_FALSE(menu_->messageBoxOpen) << "the even digits say nothing";
  Tap(DIK_Q);
  EXPECT_TRUE(menu_->messageBoxOpen);
  EXPECT_TRUE(menu_->softpadHelp);
  EXPECT_EQ(menu_->messageTitle, "text 41");
  EXPECT_EQ(menu_->messageLine1, "text 384");
  EXPECT_FALSE(edits_.InputEnabled());

  // The box is closed through the flag only, so softpadHelp stays set, and the odd digit 1 still
  // opens the box again.
  menu_->messageBoxOpen = false;
  Tap(DIK_1);
  EXPECT_TRUE(menu_->messageBoxOpen);
}

TEST_F(SoftpadKeysTest, KeypadKeysWaitWhileTheMessageBoxIsOpen) {
  menu_->ShowMessage(ui::kMessageNotice, "t", "x");
  Tap(DIK_RIGHT);
  EXPECT_EQ(menu_->softpadColumn, 2);
}

TEST_F(MenuKeysTest, TheMenuKeysRestOutsideTheMenu) {
  // In the game state the menu keys ignore Enter.
  hub_->SetState(core::kStateGame);
  Tap(DIK_RETURN);
  EXPECT_EQ(deferredPlays_, 0);
}

}  // namespace
}  // namespace menu_test
