// Presses on the account, sign-up-code, recovery and character screens and on
// the open menu boxes: their checks and the requests they send.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "input/menu_input_fixture.h"

namespace menu_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr platform::Point kStepOk{400, 430};
constexpr platform::Point kStepCancel{500, 430};
constexpr platform::Point kCorner{600, 20};

// The values of the account form, by box.
struct AccountForm {
  // These defaults pass every check. Each case below changes one or two of them, so the refusal it
  // expects comes from that change alone.
  std::string account = "Alice1";
  std::string password = "Secret1x";
  std::string again = "Secret1x";
  std::string name1 = "Ann";
  std::string name2 = "Lee";
  std::string email = "ann@lee.example";
};

struct AccountCase {
  const char* name;
  AccountForm form;
  // The message left in front: its title, and its text when it is not the
  // pair's second line.
  std::string title;
  std::string text;
  // Ids of the boxes expected to be empty after the refusal. The cases give them as plain numbers,
  // such as 1, 3, 4 and 10.
  std::vector<std::int32_t> emptied;
  // Id of the box expected to hold focus after the press.
  std::int32_t focus;
};

class AccountCreationTest : public MenuInputTest,
                            public ::testing::WithParamInterface<AccountCase> {
 protected:
  // The fixture starts on the account screen with the form marked ready.
  // TheButtonsOfTheAccountScreen shows that with the ready flag down a press on OK does nothing at
  // all.
  AccountCreationTest() {
    Screen(core::kScreenAccountCreation);
    menu_->accountFormReady = true;
  }

  // Fill adds all six boxes and then moves focus to the first name box. A refusal that moves focus
  // therefore shows up as a change, while AnEmptyBox expects focus to stay on the first name box.
  void Fill(const AccountForm& form) {
    AddBox(ui::kEditAccount, form.account);
    AddBox(ui::kEditNewPassword, form.password);
    AddBox(ui::kEditNewPasswordAgain, form.again);
    AddBox(ui::kEditAccountName1, form.name1);
    AddBox(ui::kEditAccountName2, form.name2);
    AddBox(ui::kEditEmail, form.email);
    edits_.Focus(ui::kEditAccountName1);
  }
};

// A good press sends only the account name at this step. It copies the form into the hub, drops
// the ready flag and turns typing off, and the flag staying down is what makes the second press
// send nothing.
TEST_F(AccountCreationTest, AGoodFormSendsTheAccountNameOnceAndKeepsTheForm) {
  Fill({});
  Press(kStepOk.x, kStepOk.y);
  EXPECT_EQ(Sent(), RequestsOf([](auto& p) { p.SendAccount1("Alice1"); }));
  EXPECT_FALSE(menu_->messageBoxOpen);
  EXPECT_FALSE(menu_->accountFormReady);
  EXPECT_FALSE(edits_.InputEnabled());
  // Five texts are kept: account, password, both names and e-mail. The repeated password is not
  // stored.
  EXPECT_EQ(hub_->AccountTexts(),
            (std::array<std::string, 5>{"Alice1", "Secret1x", "Ann", "Lee", "ann@lee.example"}));
  Press(kStepOk.x, kStepOk.y);
  EXPECT_EQ(sink_.sent.size(), 1u) << "a second press waits for the server";
}

// Every refusal has the same outcome: nothing is sent, a message box opens and typing goes off.
// The form also stays ready, so a corrected press can still send.
TEST_P(AccountCreationTest, ARefusedFormShowsItsMessageAndSendsNothing) {
  Fill(GetParam().form);
  Press(kStepOk.x, kStepOk.y);
  EXPECT_THAT(sink_.sent, IsEmpty());
  EXPECT_TRUE(menu_->messageBoxOpen);
  EXPECT_EQ(menu_->messageTitle, GetParam().title);
  if (!GetParam().text.empty()) {
    EXPECT_EQ(menu_->messageLine1, GetParam().text);
  }
  EXPECT_FALSE(edits_.InputEnabled());
  EXPECT_TRUE(menu_->accountFormReady);
  // Streaming the id names the box that failed in the test output.
  for (const std::int32_t id : GetParam().emptied) EXPECT_EQ(edits_.GetText(id), "") << id;
  EXPECT_EQ(FocusedId(edits_), GetParam().focus);
}

// With copies the defaults and applies one change, so each case below states only what it breaks.
AccountForm With(void (*change)(AccountForm&)) {
  AccountForm form;
  change(form);
  return form;
}

// The last argument names each instance by its case's name, so a failure reads as, for example,
// ShortAccount.
INSTANTIATE_TEST_SUITE_P(
    Checks, AccountCreationTest,
    ::testing::Values(
        AccountCase{"AnEmptyBox",
                    With([](AccountForm& f) { f.name2.clear(); }),
                    "caption 10",
                    "",
                    {},
                    ui::kEditAccountName1},
        AccountCase{"ShortAccount",
                    With([](AccountForm& f) { f.account = "Ali"; }),
                    "caption 6",
                    "message 6",
                    {1},
                    1},
        AccountCase{"TrailingBlank",
                    With([](AccountForm& f) { f.account = "Alice "; }),
                    "caption 6",
                    "Please remove the last spacebar token from your accountname and try again.",
                    {},
                    1},
        AccountCase{"LeadingBlank",
                    With([](AccountForm& f) { f.account = " Alice"; }),
                    "caption 6",
                    "Please remove the first spacebar token from your accountname and try again.",
                    {},
                    1},
        AccountCase{"TooSimpleAccount",
                    With([](AccountForm& f) { f.account = "abab"; }),
                    "caption 7",
                    "",
                    {1},
                    1},
        AccountCase{"Mismatch",
                    With([](AccountForm& f) { f.again = "Secret1y"; }),
                    "caption 3",
                    "",
                    {3, 4},
                    3},
        AccountCase{"NoUpperCase",
                    With([](AccountForm& f) { f.password = f.again = "secret1x"; }),
                    "caption 5",
                    "At least 1 uppercase character ( A,B etc..) is required in your new password",
                    {3, 4},
                    3},
        AccountCase{"NoDigitOrToken",
                    With([](AccountForm& f) { f.password = f.again = "Secretxy"; }),
                    "caption 5",
                    "At least 1 number or token ( 1,2,#,$ etc..) is required in your new password",
                    {3, 4},
                    3},
        // The strength is judged on what was typed, not on the boxes the
        // mismatch emptied, and its message comes last.
        AccountCase{"MismatchOfAWeakPassword",
                    With([](AccountForm& f) {
                      // The two passwords differ, so the mismatch empties boxes 3 and 4 and
                      // focuses 3, as in Mismatch. The weak "aaaaaaaa" is then judged as typed,
                      // and its caption 5 replaces caption 3.
                      f.password = "aaaaaaaa";
                      f.again = "bbbbbbbb";
                    }),
                    "caption 5",
                    "message 5",
                    {3, 4},
                    3},
        AccountCase{"ShortAccountAndShortPassword",
                    With([](AccountForm& f) {
                      // The account "Ali" alone gives caption 6, but together with the short
                      // password "Ab1" the title is caption 4. All three boxes 1, 3 and 4 are
                      // emptied, and focus goes to the password box 3 rather than the account box.
                      f.account = "Ali";
                      f.password = f.again = "Ab1";
                    }),
                    "caption 4",
                    "message 4",
                    {1, 3, 4},
                    3},
        AccountCase{"NotAnEmail",
                    With([](AccountForm& f) { f.email = "ann.lee@example"; }),
                    "caption 9",
                    "",
                    {10},
                    10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccountCreationTest, TheButtonsOfTheAccountScreen) {
  Fill({});
  // With the ready flag down the press is ignored entirely, not even a sound, which is the state a
  // good form leaves behind.
  menu_->accountFormReady = false;
  Press(kStepOk.x, kStepOk.y);
  EXPECT_THAT(sound_.effects, IsEmpty()) << "the form waits for the server's answer";

  edits_.SetText(ui::kEditEmail, "ann");
  // The "@" button at (590, 370) appends to the e-mail box, turning "ann" into "ann@", and moves
  // focus there.
  Press(590, 370);
  EXPECT_EQ(edits_.GetText(ui::kEditEmail), "ann@");
  EXPECT_EQ(FocusedId(edits_), ui::kEditEmail);

  // A delayed request is started so the cancel press can be seen stopping it.
  hub_->StartDelayedRequest();
  // Cancel leaves for the main screen and removes every box. It also turns typing back on and
  // loads the menu background exactly once.
  Press(kStepCancel.x, kStepCancel.y);
  EXPECT_EQ(Screen(), core::kScreenMain);
  EXPECT_FALSE(hub_->DelayedRequestActive());
  EXPECT_EQ(edits_.Count(), 0);
  EXPECT_TRUE(edits_.InputEnabled());
  EXPECT_THAT(graphics_.calls, ElementsAre("LoadMenuBackground new"));

  // After coming back to the account screen, the corner press leaves it the same way as cancel.
  Screen(core::kScreenAccountCreation);
  Press(kCorner.x, kCorner.y);
  EXPECT_EQ(Screen(), core::kScreenMain);
}

class SignupCodeTest : public MenuInputTest {
 protected:
  // The fixture holds the five account texts a good account form leaves, a seven-character code in
  // its box, sign-up step 2 and a ready form.
  SignupCodeTest() {
    Screen(core::kScreenSignupCode);
    hub_->AccountTexts() = {"Alice1", "Secret1x", "Ann", "Lee", "ann@lee.example"};
    AddBox(ui::kEditCode, "ABC1234");
    menu_->signupStep = 2;
    menu_->accountFormReady = true;
  }
};

// The request carries all five stored texts together with the code, and then the form stops being
// ready and typing goes off.
TEST_F(SignupCodeTest, ASevenCharacterCodeSendsTheWholeForm) {
  Press(kStepOk.x, kStepOk.y);
  const auto form = hub_->AccountTexts();
  EXPECT_EQ(Sent(), RequestsOf([&](auto& p) { p.SendAccount6(form, "ABC1234"); }));
  EXPECT_FALSE(menu_->accountFormReady);
  EXPECT_FALSE(edits_.InputEnabled());
}

TEST_F(SignupCodeTest, AShortCodeIsRefusedAndTheCodeWaitsForItsStep) {
  // Six characters are one short. The refusal empties the code box and focuses it for retyping.
  edits_.SetText(ui::kEditCode, "ABC123");
  Press(kStepOk.x, kStepOk.y);
  EXPECT_THAT(sink_.sent, IsEmpty());
  EXPECT_EQ(menu_->messageTitle, "Wrong PIN");
  EXPECT_EQ(menu_->messageLine1, "Please enter the 7-digit code you received in your email.");
  EXPECT_EQ(edits_.GetText(ui::kEditCode), "");
  EXPECT_EQ(FocusedId(edits_), ui::kEditCode);

  // The message box is closed by hand because an open box takes every press (see
  // AnOpenBoxTakesEveryPressAwayFromTheScreen). Otherwise the next press would never reach the
  // screen.
  menu_->messageBoxOpen = false;
  edits_.SetText(ui::kEditCode, "ABC1234");
  // At step 1 a valid code neither sends nor opens a message, so the code is only acted on at step
  // 2.
  menu_->signupStep = 1;
  Press(kStepOk.x, kStepOk.y);
  EXPECT_THAT(sink_.sent, IsEmpty());
  EXPECT_FALSE(menu_->messageBoxOpen);
}

struct RecoveryCase {
  const char* name;
  // The recovery step the screen is set to before the press.
  std::int32_t step;
  // Box ids and texts added before the press.
  std::vector<std::pair<std::int32_t, std::string>> boxes;
  std::vector<std::string> sent;
  std::string title;
  // Whether typing is expected to be on after the press.
  bool inputEnabled;
};

class RecoveryTest : public MenuInputTest, public ::testing::WithParamInterface<RecoveryCase> {};

TEST_P(RecoveryTest, TheRecoveryStepsConfirm) {
  Screen(core::kScreenRecovery);
  // Step 3 sends these stored account and code values together with the new password, as
  // NewPasswordSent expects.
  hub_->AccountTexts()[0] = "Alice1";
  hub_->AccountTexts()[1] = "ABC1234";
  menu_->recoverStep = GetParam().step;
  for (const auto& [id, text] : GetParam().boxes) AddBox(id, text);
  Press(kStepOk.x, kStepOk.y);
  EXPECT_EQ(Sent(), GetParam().sent);
  // A closed box counts as an empty title, so the cases expecting no message give "".
  EXPECT_EQ(menu_->messageBoxOpen ? menu_->messageTitle : "", GetParam().title);
  EXPECT_EQ(edits_.InputEnabled(), GetParam().inputEnabled);
}

// Step 0 reads the account from box 1, step 2 the code from box 22, and step 3 the new password
// from boxes 3 and 4. NoAccount shows that an empty account sends nothing, opens nothing and
// leaves typing on.
INSTANTIATE_TEST_SUITE_P(
    Steps, RecoveryTest,
    ::testing::Values(
        RecoveryCase{"AccountSent",
                     0,
                     {{1, "Bob1"}},
                     RequestsOf([](auto& p) { p.SendLogin6("Bob1"); }),
                     "",
                     false},
        RecoveryCase{"ShortAccount", 0, {{1, "Bob"}}, {}, "caption 6", false},
        RecoveryCase{"NoAccount", 0, {{1, ""}}, {}, "", true},
        RecoveryCase{"CodeSent",
                     2,
                     {{22, "XYZ9876"}},
                     RequestsOf([](auto& p) { p.SendLogin2("XYZ9876"); }),
                     "",
                     false},
        RecoveryCase{"ShortCode", 2, {{22, "XYZ98"}}, {}, "Wrong PIN", false},
        RecoveryCase{"NewPasswordSent",
                     3,
                     {{3, "Better1x"}, {4, "Better1x"}},
                     RequestsOf([](auto& p) { p.SendLogin5("Alice1", "ABC1234", "Better1x"); }),
                     "",
                     false},
        // A weak password keeps typing on here; a mismatch does not.
        RecoveryCase{
            "WeakNewPassword", 3, {{3, "better1x"}, {4, "better1x"}}, {}, "caption 5", true},
        RecoveryCase{
            "NewPasswordMismatch", 3, {{3, "Better1x"}, {4, "Better1y"}}, {}, "caption 3", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The account typed at the first step lands in account text 0 and the code typed at step 2 in
// account text 1. Step 3 later sends both.
TEST_F(MenuInputTest, TheRecoveryStepsRememberTheAccountAndTheCode) {
  Screen(core::kScreenRecovery);
  AddBox(ui::kEditAccount, "Bob1");
  Press(kStepOk.x, kStepOk.y);
  EXPECT_EQ(hub_->AccountTexts()[0], "Bob1");
  // The boxes are cleared between the two presses so that only the code box exists for the second
  // one.
  edits_.RemoveAll();
  AddBox(ui::kEditCode, "XYZ9876");
  menu_->recoverStep = 2;
  Press(kStepOk.x, kStepOk.y);
  EXPECT_EQ(hub_->AccountTexts()[1], "XYZ9876");

  // The "@" button of this screen finds no e-mail box: it only takes the focus.
  Press(590, 360);
  // Here the "@" press is at y 360, against 370 on the account screen. It leaves the focused id at
  // 0 and the code unchanged.
  EXPECT_EQ(FocusedId(edits_), 0);
  EXPECT_EQ(edits_.GetText(ui::kEditCode), "XYZ9876");
}

class CharacterScreenTest : public MenuInputTest {
 protected:
  // Slots 1 and 2 hold Anna and Bob with character ids 501 and 502, and slot 3 stays empty.
  CharacterScreenTest() {
    Screen(core::kScreenCharacters);
    FillSlot(1, "Anna", 501);
    FillSlot(2, "Bob", 502);
  }

  // Slots are 124 rows apart. Select presses at y 100, 224 and 348, and Delete 30 rows lower at
  // 130, 254 and 378, both at x 500.
  static platform::Point Select(int slot) { return {500, 100 + 124 * (slot - 1)}; }
  static platform::Point Delete(int slot) { return {500, 130 + 124 * (slot - 1)}; }
};

TEST_F(CharacterScreenTest, SelectingASlotEntersWithItsCharacterAndBlocksTheButtonsForAWhile) {
  // All six busy reasons and the waiting flag are set first, so the test can see which ones a
  // selection clears: 1, 2, 5 and 6 clear, 3 and 4 stay, and waiting clears.
  for (std::int32_t reason = 1; reason <= 6; ++reason) menu_->SetBusyReason(reason, true);
  menu_->SetBusyWaiting(true);
  menu_->promptOpen = false;
  Press(Select(2).x, Select(2).y);
  // The request carries the slot's character id, 502, not the slot number.
  EXPECT_EQ(Sent(), RequestsOf([](auto& p) { p.SendWelcome1(502); }));
  EXPECT_EQ(menu_->selectCooldown, 10);
  // The layout key gains the chosen name in lower case between backslashes, so Bob gives \bob\.
  EXPECT_THAT(LayoutKey(), HasSubstr("\\bob\\"));
  EXPECT_FALSE(menu_->BusyReason(1) || menu_->BusyReason(2) || menu_->BusyReason(5) ||
               menu_->BusyReason(6));
  EXPECT_TRUE(menu_->BusyReason(3) && menu_->BusyReason(4));
  EXPECT_FALSE(menu_->BusyWaiting());

  Press(Select(1).x, Select(1).y);
  EXPECT_EQ(sink_.sent.size(), 1u) << "cooling down";
  // Ten Step240 calls run the cooldown of 10 down. After that an empty slot still sends nothing,
  // but slot 1 sends.
  for (int i = 0; i < 10; ++i) hub_->Step240();
  Press(Select(3).x, Select(3).y);
  EXPECT_EQ(sink_.sent.size(), 1u) << "an empty slot";
  Press(Select(1).x, Select(1).y);
  EXPECT_EQ(sink_.sent.size(), 2u);
}

// The first Delete only arms a warning on that slot. Pressing Delete on another slot moves the
// warning there, and pressing the armed slot again sends the delete request with its character id
// and starts the cooldown of 10.
TEST_F(CharacterScreenTest, DeleteWarnsFirstAndAsksTheServerOnTheSecondPress) {
  Press(Delete(1).x, Delete(1).y);
  EXPECT_THAT(sink_.sent, IsEmpty());
  EXPECT_EQ(menu_->deleteSlot, 1);
  EXPECT_EQ(menu_->messageTitle, "caption 108");
  // The first line puts the slot's name in quotes before the numbered message text.
  EXPECT_EQ(menu_->messageLine1, "Character 'Anna' message 108");
  EXPECT_TRUE(edits_.InputEnabled()) << "the warning leaves typing on";

  // Closed by hand so the next press reaches the screen instead of the box.
  menu_->messageBoxOpen = false;
  Press(Delete(2).x, Delete(2).y);
  EXPECT_EQ(menu_->deleteSlot, 2) << "another slot moves the warning";
  EXPECT_THAT(sink_.sent, IsEmpty());

  menu_->messageBoxOpen = false;
  Press(Delete(2).x, Delete(2).y);
  EXPECT_EQ(Sent(), RequestsOf([](auto& p) { p.SendCharacter9(502); }));
  EXPECT_EQ(menu_->selectCooldown, 10);
}

TEST_F(CharacterScreenTest, TheOtherButtonsOfTheCharacterScreen) {
  const std::int32_t slot1 = world::Players::kSelectionIds[0];
  // The press at (400, 100) falls on slot 1's preview and turns it from 3 back to 0. So the
  // direction wraps after 3.
  players_.SetDirection(slot1, 3);
  Press(400, 100);
  EXPECT_EQ(players_.GetDirection(slot1), 0) << "the preview turns";

  // The button at (400, 430) sends its request and starts the cooldown. A second press inside the
  // cooldown sends nothing.
  Press(400, 430);
  EXPECT_EQ(Sent(), RequestsOf([](auto& p) { p.SendCharacter1(); }));
  EXPECT_EQ(menu_->selectCooldown, 10);
  Press(400, 430);
  EXPECT_EQ(sink_.sent.size(), 1u);

  // The busy box is closed and the socket marked active first. With these set, the corner press
  // logs exactly one close.
  menu_->busyBoxOpen = false;
  socket_.active = true;
  Press(kCorner.x, kCorner.y);
  EXPECT_THAT(socket_.log, ElementsAre("close"));
}

// The three previews are 106 rows tall, the second and the third one row
// lower than a step of 124 would put them: a press turns the preview it
// falls on, and none between them.
TEST_F(CharacterScreenTest, APressOnAPreviewTurnsThatPreviewOnly) {
  // From the cases, slot 1 covers y 45 to 150, slot 2 covers 170 to 275 and slot 3 covers 294 to
  // 399, each 106 rows inclusive. The gaps 151 to 169 and 276 to 293 turn nothing.
  struct Case {
    int y;
    int turned;  // the slot whose preview turns, 0 none
  };
  const Case cases[] = {{44, 0},  {45, 1},  {150, 1}, {151, 0}, {169, 0}, {170, 2},
                        {275, 2}, {276, 0}, {293, 0}, {294, 3}, {399, 3}, {400, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    // Every preview is reset to 0 before each press, so the one that turned is the only one
    // reading 1.
    for (const std::int32_t id : world::Players::kSelectionIds) players_.SetDirection(id, 0);
    Press(400, c.y);
    for (int slot = 1; slot <= 3; ++slot) {
      const std::int32_t id = world::Players::kSelectionIds[static_cast<std::size_t>(slot - 1)];
      EXPECT_EQ(players_.GetDirection(id), slot == c.turned ? 1 : 0) << "slot " << slot;
    }
  }
}

// The button at (500, 430) opens the prompt and loads its box graphic once. It then lays out the
// four boxes at x promptX + 200, all 226 wide with a maximum of 16. Only the first allows blanks
// and uses filter level 4, the last two hide their text, and box 6 shows the strength meter.
TEST_F(CharacterScreenTest, ChangePasswordOpensItsPromptWithFourBoxes) {
  Press(500, 430);
  EXPECT_TRUE(menu_->promptOpen);
  EXPECT_EQ(menu_->promptKind, ui::kPromptChangePassword);
  EXPECT_TRUE(menu_->passwordFormReady);
  EXPECT_THAT(graphics_.calls, ElementsAre("LoadMenuBox121"));
  const std::vector<ui::Edit> boxes = Boxes(edits_);
  ASSERT_EQ(boxes.size(), 4u);
  const std::int32_t ids[] = {1, 5, 6, 7};
  const int dys[] = {39, 76, 128, 166};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(ids[i]);
    EXPECT_EQ(boxes[i].id, ids[i]);
    EXPECT_EQ(boxes[i].x, menu_->promptX + 200);
    EXPECT_EQ(boxes[i].y, menu_->promptY + dys[i]);
    EXPECT_EQ(boxes[i].width, 226);
    EXPECT_FALSE(boxes[i].drawBackground);
    EXPECT_EQ(boxes[i].blanksAllowed, i == 0);
    EXPECT_EQ(boxes[i].filterLevel, i == 0 ? 4 : 3);
    EXPECT_EQ(boxes[i].password, i >= 2);
    EXPECT_EQ(boxes[i].maxLength, 16);
  }
  EXPECT_TRUE(boxes[2].strengthMeter);
  EXPECT_EQ(FocusedId(edits_), 1);
}

class MenuBoxesTest : public MenuInputTest {
 protected:
  // The message box's two buttons sit on the row 120 below its corner: left at +100 and right at
  // +200.
  platform::Point MessageRight() const {
    return {menu_->messageBoxX + 200, menu_->messageBoxY + 120};
  }
  platform::Point MessageLeft() const {
    return {menu_->messageBoxX + 100, menu_->messageBoxY + 120};
  }
};

// The list box button sits at (150, 200) from the box's corner. It closes the box, turns typing
// back on and plays effect 3.
TEST_F(MenuBoxesTest, TheListBoxButtonClosesItAndTurnsTypingOn) {
  menu_->OpenListBox();
  edits_.SetInputEnabled(false);
  Press(menu_->listBoxX + 150, menu_->listBoxY + 200);
  EXPECT_FALSE(menu_->listBoxOpen);
  EXPECT_TRUE(edits_.InputEnabled());
  EXPECT_THAT(sound_.effects, ElementsAre(3));
}

TEST_F(MenuBoxesTest, AnOpenBoxTakesEveryPressAwayFromTheScreen) {
  // While the notice is open, a press on the screen's own area does not reach the screen: it
  // raises no close request and leaves the box open.
  menu_->ShowMessage(ui::kMessageNotice, "t", "x");
  Press(100, 420);
  EXPECT_EQ(closeRequests_, 0);
  EXPECT_TRUE(menu_->messageBoxOpen);
  Press(MessageLeft().x, MessageLeft().y);
  EXPECT_TRUE(menu_->messageBoxOpen) << "a notice has no left button";
  Press(MessageRight().x, MessageRight().y);
  EXPECT_FALSE(menu_->messageBoxOpen);
}

// The left button of a question box sends the delete request with the stored token, 31 here. It
// also closes the box and turns typing on, without a sound.
TEST_F(MenuBoxesTest, ConfirmingTheServersDeleteQuestionSendsItsToken) {
  menu_->deleteToken = 31;
  menu_->ShowMessage(ui::kMessageQuestion, "Delete?", "");
  edits_.SetInputEnabled(false);
  Press(MessageLeft().x, MessageLeft().y);
  EXPECT_EQ(Sent(), RequestsOf([](auto& p) { p.SendCharacter4(31); }));
  EXPECT_FALSE(menu_->messageBoxOpen);
  EXPECT_TRUE(edits_.InputEnabled());
  EXPECT_THAT(sound_.effects, IsEmpty());
}

// The right button of a refused-recovery message leaves the recovery screen for the main screen.
// It removes the boxes and loads the menu background once.
TEST_F(MenuBoxesTest, ARefusedRecoveryReturnsToTheMainScreen) {
  Screen(core::kScreenRecovery);
  AddBox(ui::kEditAccount, "Bob1");
  menu_->ShowMessage(ui::kMessageRecoverRefused, "No", "");
  Press(MessageRight().x, MessageRight().y);
  EXPECT_EQ(Screen(), core::kScreenMain);
  EXPECT_EQ(edits_.Count(), 0);
  EXPECT_THAT(graphics_.calls, ElementsAre("LoadMenuBackground new"));

  // On the login screen the same message closes without changing the screen.
  menu_->ShowMessage(ui::kMessageRecoverRefused, "No", "");
  Screen(core::kScreenLogin);
  Press(MessageRight().x, MessageRight().y);
  EXPECT_EQ(Screen(), core::kScreenLogin) << "only the recovery screen is left";
}

// The right button of a code-sent message moves recovery to step 1, removes the boxes and reloads
// the screen picture once. Seventy Tick calls are then enough to reach step 2, the step at which
// CodeSent sends the code.
TEST_F(MenuBoxesTest, ASentCodeStartsTheWaitForTheCodeStep) {
  Screen(core::kScreenRecovery);
  menu_->EnterRecoverStep(0);
  // Clearing the calls leaves only the loads that the press makes.
  graphics_.calls.clear();
  menu_->ShowMessage(ui::kMessageRecoverCodeSent, "Sent", "");
  Press(MessageRight().x, MessageRight().y);
  EXPECT_EQ(menu_->recoverStep, 1);
  EXPECT_EQ(edits_.Count(), 0);
  EXPECT_THAT(graphics_.calls, ElementsAre("LoadMenuScreenRandom 0 same"));
  for (int i = 0; i < 70; ++i) menu_->Tick();
  EXPECT_EQ(menu_->recoverStep, 2);
}

class CreateCharacterTest : public MenuInputTest {
 protected:
  // The template player's look is set from the preview fields, so each appearance test starts with
  // the two matching. The form is ready and the name box already holds a valid name.
  CreateCharacterTest() {
    Screen(core::kScreenCharacters);
    players_.AddTemplate(0, 0);
    menu_->OpenPrompt(ui::kPromptCreateCharacter);
    players_.SetTemplateGender(menu_->previewGender);
    players_.SetTemplateHairStyle(menu_->previewHairStyle);
    players_.SetTemplateHairColour(menu_->previewHairColour);
    players_.SetTemplateSkin(menu_->previewSkin);
    menu_->characterFormReady = true;
    AddBox(ui::kEditInput, "Zorro");
  }

  // A press relative to the prompt's corner.
  void PressAt(int dx, int dy) { Press(menu_->promptX + dx, menu_->promptY + dy); }
};

struct AppearanceCase {
  const char* name;
  int dx, dy;
  std::int16_t page;
  // Gender, hair style, hair colour, skin and page after the press.
  std::array<std::int16_t, 5> want;
  std::vector<std::int32_t> sounds;
};

class AppearanceTest : public CreateCharacterTest,
                       public ::testing::WithParamInterface<AppearanceCase> {};

TEST_P(AppearanceTest, ThePromptsChoicesChangeThePreview) {
  // Twenty hair styles make pages 0 to 2 in the cases below. A press past the count changes
  // nothing.
  menu_->hairStyleCount = 20;
  menu_->hairStylePage = GetParam().page;
  PressAt(GetParam().dx, GetParam().dy);
  const std::array<std::int16_t, 5> got = {menu_->previewGender, menu_->previewHairStyle,
                                           menu_->previewHairColour, menu_->previewSkin,
                                           menu_->hairStylePage};
  EXPECT_EQ(got, GetParam().want);
  EXPECT_EQ(sound_.effects, GetParam().sounds);
  // After every press the template follows the preview fields, including in the cases that change
  // nothing.
  const std::int32_t id = world::Players::kTemplateId;
  EXPECT_EQ(players_.GetGender(id), menu_->previewGender);
  EXPECT_EQ(players_.GetHairStyle(id), menu_->previewHairStyle);
  EXPECT_EQ(players_.GetHairColour(id), menu_->previewHairColour);
  EXPECT_EQ(players_.GetSkin(id), menu_->previewSkin);
}

// The cases fit hair style cells 31 wide from x 45, eight to a page, so style = page × 8 + cell +
// 1. Cell 2 on page 0 gives 3, cell 0 on page 2 gives 17, and cell 4 on page 2 would be 21, past
// 20, so it is silent. Skin cells are 22 wide from 37 and colour cells 22 wide from 56. The page
// buttons at x 30 and 300 stop silently at pages 0 and 2.
INSTANTIATE_TEST_SUITE_P(
    Choices, AppearanceTest,
    ::testing::Values(
        // Before a press the preview has gender 0, hair style 1, colour 0, skin 0, page as given.
        AppearanceCase{"Bald", 440, 50, 0, {0, 0, 0, 0, 0}, {67}},
        AppearanceCase{"Gender", 40, 40, 0, {1, 1, 0, 0, 0}, {4}},
        AppearanceCase{"ThirdHairStyle", 45 + 62 + 5, 140, 0, {0, 3, 0, 0, 0}, {4}},
        AppearanceCase{"HairStyleOnPageTwo", 45 + 5, 140, 2, {0, 17, 0, 0, 2}, {4}},
        AppearanceCase{"HairStyleBeyondTheCount", 45 + 31 * 4 + 5, 140, 2, {0, 1, 0, 0, 2}, {}},
        AppearanceCase{"LastSkin", 37 + 22 * 11 + 5, 95, 0, {0, 1, 0, 11, 0}, {4}},
        AppearanceCase{"PageLeftAtTheFirstPage", 30, 140, 0, {0, 1, 0, 0, 0}, {}},
        AppearanceCase{"PageLeft", 30, 140, 1, {0, 1, 0, 0, 0}, {4}},
        AppearanceCase{"PageRight", 300, 140, 1, {0, 1, 0, 0, 2}, {4}},
        AppearanceCase{"PageRightAtTheLastPage", 300, 140, 2, {0, 1, 0, 0, 2}, {}},
        AppearanceCase{"HairColour", 56 + 22 * 9 + 3, 175, 0, {0, 1, 9, 0, 0}, {4}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CreateCharacterTest, ThePreviewTurnsWhenPressed) {
  const std::int32_t id = world::Players::kTemplateId;
  // The press turns the template from direction 1 to 2 and plays effect 4.
  players_.SetDirection(id, 1);
  PressAt(400, 150);
  EXPECT_EQ(players_.GetDirection(id), 2);
  EXPECT_THAT(sound_.effects, ElementsAre(4));
}

TEST_F(CreateCharacterTest, OkSendsTheNewCharacterOnce) {
  menu_->previewGender = 1;
  menu_->previewHairStyle = 5;
  menu_->previewHairColour = 2;
  menu_->previewSkin = 3;
  // The request carries gender, hair style, hair colour, skin and name in that order. The ready
  // flag then drops, so the second press sends nothing.
  PressAt(100, 230);
  EXPECT_EQ(Sent(), RequestsOf([](auto& p) { p.SendCharacter6(1, 5, 2, 3, "Zorro"); }));
  EXPECT_FALSE(menu_->characterFormReady);
  EXPECT_FALSE(edits_.InputEnabled());
  PressAt(100, 230);
  EXPECT_EQ(sink_.sent.size(), 1u);
}

TEST_F(CreateCharacterTest, OkRefusesShortNamesAndLockedSkins) {
  edits_.SetText(ui::kEditInput, "");
  // An empty name box is refused silently. A three-letter name gets caption 2 and is emptied for
  // retyping.
  PressAt(100, 230);
  EXPECT_FALSE(menu_->messageBoxOpen) << "nothing typed, nothing said";

  edits_.SetText(ui::kEditInput, "Zor");
  PressAt(100, 230);
  EXPECT_EQ(menu_->messageTitle, "caption 2");
  EXPECT_EQ(edits_.GetText(ui::kEditInput), "");
  EXPECT_EQ(FocusedId(edits_), ui::kEditInput);

  menu_->messageBoxOpen = false;
  edits_.SetText(ui::kEditInput, "Zorro");
  // With a valid name, skin 4 is still refused by the OK check. The form stays ready so another
  // skin can be sent.
  menu_->previewSkin = 4;
  PressAt(100, 230);
  EXPECT_EQ(menu_->messageTitle, "Skin Lock");
  EXPECT_EQ(menu_->messageLine1,
            "The selected skin is not supported on this server, please pick another one.");
  EXPECT_THAT(sink_.sent, IsEmpty());
  EXPECT_TRUE(menu_->characterFormReady);
}

TEST_F(CreateCharacterTest, CancelClosesThePromptAndTakesThePreviewAway) {
  // Cancel at (200, 230) closes the prompt and removes the template player and every box, playing
  // effect 3.
  PressAt(200, 230);
  EXPECT_FALSE(menu_->promptOpen);
  EXPECT_FALSE(players_.Exists(world::Players::kTemplateId));
  EXPECT_EQ(edits_.Count(), 0);
  EXPECT_THAT(sound_.effects, ElementsAre(3));
}

TEST_F(MenuInputTest, TheChangePasswordPromptSendsWhenAllFourBoxesPass) {
  menu_->OpenPrompt(ui::kPromptChangePassword);
  menu_->passwordFormReady = true;
  AddBox(ui::kEditAccount, "Alice1");
  AddBox(ui::kEditCurrentPassword, "Old1pass");
  AddBox(ui::kEditChangedPassword, "New1pass");
  AddBox(ui::kEditChangedPasswordAgain, "New1past");
  // OK sits at (250, 230) from the prompt's corner. This position differs from the
  // create-character prompt's (100, 230).
  const platform::Point ok{menu_->promptX + 250, menu_->promptY + 230};
  // New passwords that differ give caption 3 and send nothing. Once they match, the request
  // carries the account, the current password and the new one.
  Press(ok.x, ok.y);
  EXPECT_THAT(sink_.sent, IsEmpty());
  EXPECT_EQ(menu_->messageTitle, "caption 3");

  menu_->messageBoxOpen = false;
  edits_.SetText(ui::kEditChangedPassword, "New1pass");
  edits_.SetText(ui::kEditChangedPasswordAgain, "New1pass");
  Press(ok.x, ok.y);
  EXPECT_EQ(Sent(), RequestsOf([](auto& p) { p.SendAccount5("Alice1", "Old1pass", "New1pass"); }));
  EXPECT_FALSE(menu_->passwordFormReady);
}

}  // namespace
}  // namespace menu_test
