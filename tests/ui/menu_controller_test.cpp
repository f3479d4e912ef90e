/*
 * Tests MenuController through recording fakes for graphics, sound, random and clock, plus a real
 * Edits list. Text width is fixed at 10 pixels per character, and the screen sub-state is kept in
 * a fixture field. The tests drive the controller with MouseDown, MouseMove, MouseUp and Tick
 * calls and read its public fields. They cover opening boxes, wrapping and scrolling the list box,
 * dragging boxes, the countdowns behind background turns, keypad blink, recovery and signup
 * screens, and the on-screen keypad. They also cover busy-box file requests and the views that the
 * hub, the connection and the drawing take of the controller.
 */
#include "ui/menu_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "ui/edits.h"
#include "ui/menu_fakes.h"

namespace ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Every character is 10 pixels wide: 28 characters fill the list's 280.
int TenPixelsEach(std::string_view text) {
  // Width grows with length, so the wrap points in the cases below can be counted in characters.
  return static_cast<int>(text.size()) * 10;
}

class MenuControllerTest : public ::testing::Test {
 protected:
  // Members are built in declaration order and menu_ is declared last. So the fakes and subState_
  // already exist when Services() hands their addresses to the controller.
  MenuControllerTest() : edits_(0), menu_(Services()) {}

  MenuControllerServices Services() {
    MenuControllerServices services;
    services.edits = &edits_;
    services.graphics = &graphics_;
    services.sfx = &sound_;
    services.random = &random_;
    services.clock = &clock_;
    services.menuTextWidth = TenPixelsEach;
    // These two lambdas read and write subState_, so tests can switch screens themselves and see
    // which screen the controller switches to.
    services.getSubState = [this] { return subState_; };
    services.setSubState = [this](std::int32_t screen) { subState_ = screen; };
    return services;
  }

  void Ticks(int n) {
    for (int i = 0; i < n; ++i) menu_.Tick();
  }

  void AddLines(int n) {
    for (int i = 0; i < n; ++i) menu_.AddWrappedText("line " + std::to_string(i), false);
  }

  Edits edits_;
  menu_test::GraphicsRecorder graphics_;
  menu_test::SoundRecorder sound_;
  menu_test::ScriptedRandom random_;
  menu_test::ManualClock clock_;
  std::int32_t subState_ = core::kScreenMain;
  MenuController menu_;
};

// Every box starts closed at its fixed position. The character and background counts start at
// their defaults: 20 hair styles, 4 skins and a background count of 40.
TEST_F(MenuControllerTest, StartsWithItsBoxesInPlaceAndTheServerLimitsAtTheirDefaults) {
  EXPECT_FALSE(menu_.messageBoxOpen || menu_.listBoxOpen || menu_.promptOpen || menu_.busyBoxOpen);
  EXPECT_EQ(menu_.messageBoxX, 175);
  EXPECT_EQ(menu_.messageBoxY, 166);
  EXPECT_EQ(menu_.listBoxX, 140);
  EXPECT_EQ(menu_.listBoxY, 110);
  EXPECT_EQ(menu_.promptX, 100);
  EXPECT_EQ(menu_.promptY, 112);
  EXPECT_EQ(menu_.hairStyleCount, 20);
  EXPECT_EQ(menu_.skinCount, 4);
  EXPECT_EQ(menu_.BackgroundCount(), 40);
  EXPECT_THAT(menu_.ListLines(), IsEmpty());
}

// ShowMessage turns off every button hover it covers and the keypad help, and clears the old
// second message line.
TEST_F(MenuControllerTest, OpeningABoxStopsADragAndPutsOutTheButtonsItCovers) {
  menu_.mainButtonHover = {true, true, true, true};
  menu_.loginHover = menu_.recoverHover = menu_.createHover = menu_.codeOkHover = true;
  menu_.selectHover[1] = menu_.deleteHover[2] = menu_.changePasswordHover = true;
  menu_.promptOkHover = true;
  menu_.softpadHelp = true;
  menu_.messageLine2 = "old";
  menu_.ShowMessage(kMessageQuestion, "Title", "Text");
  EXPECT_TRUE(menu_.messageBoxOpen);
  EXPECT_FALSE(menu_.softpadHelp);
  EXPECT_EQ(menu_.messageType, kMessageQuestion);
  EXPECT_EQ(menu_.messageTitle, "Title");
  EXPECT_EQ(menu_.messageLine1, "Text");
  EXPECT_EQ(menu_.messageLine2, "");
  EXPECT_EQ(menu_.mainButtonHover, (std::array<bool, 4>{}));
  EXPECT_FALSE(menu_.loginHover || menu_.recoverHover || menu_.createHover || menu_.codeOkHover);
  EXPECT_FALSE(menu_.selectHover[1] || menu_.deleteHover[2] || menu_.changePasswordHover);
  EXPECT_FALSE(menu_.promptOkHover);

  // Opening the create-character prompt resets gender, colour and page to 0 and hair style to 1,
  // but keeps the skin as it was (7).
  menu_.previewSkin = 7;
  menu_.previewGender = 1;
  menu_.previewHairStyle = 9;
  menu_.previewHairColour = 3;
  menu_.hairStylePage = 2;
  menu_.pageLeftHover = menu_.newCharacterHover = true;
  menu_.OpenPrompt(kPromptCreateCharacter);
  EXPECT_TRUE(menu_.promptOpen);
  EXPECT_EQ(menu_.promptKind, kPromptCreateCharacter);
  EXPECT_EQ(menu_.previewGender, 0);
  EXPECT_EQ(menu_.previewHairStyle, 1);
  EXPECT_EQ(menu_.previewHairColour, 0);
  EXPECT_EQ(menu_.hairStylePage, 0);
  EXPECT_EQ(menu_.previewSkin, 7);
  EXPECT_FALSE(menu_.pageLeftHover || menu_.newCharacterHover);

  menu_.MouseDown(menu_.promptX + 5, menu_.promptY + 5);
  EXPECT_TRUE(menu_.Dragging());
  AddLines(3);
  menu_.OpenListBox();
  EXPECT_FALSE(menu_.Dragging());
  EXPECT_TRUE(menu_.listBoxOpen);
  EXPECT_THAT(menu_.ListLines(), IsEmpty());
  EXPECT_EQ(menu_.ListTopLine(), 0);
}

// One wrapping case: a name for the test, the text and the empty-line flag passed to
// AddWrappedText, and the list lines expected afterwards.
struct WrapCase {
  const char* name;
  std::string text;
  bool emptyLine;
  std::vector<std::string> lines;
};

class MenuWrapTest : public MenuControllerTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(MenuWrapTest, BreaksAtBlanksBeforeTheListWidth) {
  menu_.OpenListBox();
  menu_.AddWrappedText(GetParam().text, GetParam().emptyLine);
  EXPECT_EQ(menu_.ListLines(), GetParam().lines);
}

// Besides the cases that break at blanks, a 28-character word fits the 280-pixel line exactly. A
// 40-character word has no blank to break at, so it is cut after 27 characters, and the other 13
// carry on with " end".
INSTANTIATE_TEST_SUITE_P(
    Texts, MenuWrapTest,
    ::testing::Values(
        WrapCase{"ShortTextIsOneLine", "a short rule", false, {"a short rule"}},
        WrapCase{"ExactlyTheWidthIsOneLine", std::string(28, 'x'), false, {std::string(28, 'x')}},
        WrapCase{"EmptyLineAfterTheText", "rule one", true, {"rule one", ""}},
        // 27 characters with the blank stay below 280; the next word would
        // reach it.
        WrapCase{"BreakKeepsTheBlankOnTheLine",
                 "aaaaaaaaaaaaa bbbbbbbbbbbb ccccc",
                 false,
                 {"aaaaaaaaaaaaa bbbbbbbbbbbb ", "ccccc"}},
        WrapCase{
            "ThreeLines",
            "one two three four five six seven eight nine ten eleven twelve thirteen",
            false,
            {"one two three four five ", "six seven eight nine ten ", "eleven twelve thirteen"}},
        WrapCase{"WordWiderThanTheBoxIsBroken",
                 std::string(40, 'w') + " end",
                 false,
                 {std::string(27, 'w'), std::string(13, 'w') + " end"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Here the width function throws for texts over 30 characters. The 31-character text then adds no
// lines of its own, but its requested empty line still follows, and the next call still adds
// "next".
TEST_F(MenuControllerTest, ATextThatCannotBeMeasuredEndsItsWrappingAndTheListGoesOn) {
  MenuControllerServices services = Services();
  services.menuTextWidth = [](std::string_view text) -> int {
    if (text.size() > 30) throw std::runtime_error("no font");
    return static_cast<int>(text.size()) * 10;
  };
  MenuController menu(services);
  menu.AddWrappedText(std::string(31, 'x'), true);
  menu.AddWrappedText("next", false);
  EXPECT_THAT(menu.ListLines(), ElementsAre("", "next"));
}

// With eight lines the top line can only reach 1, so seven lines show at once. The down button at
// (x, y + 175) scrolls one line and puts the thumb at 72, the end of its travel. The up button at
// y + 70 brings both back to 0.
TEST_F(MenuControllerTest, EightLinesScrollOneLineAndTheThumbFollows) {
  menu_.OpenListBox();
  AddLines(8);
  const std::int32_t x = menu_.listBoxX + 325;
  const std::int32_t up = menu_.listBoxY + 70;
  const std::int32_t down = menu_.listBoxY + 175;
  menu_.MouseDown(x, down);
  EXPECT_EQ(menu_.ListTopLine(), 1);
  EXPECT_EQ(menu_.ListThumbPos(), 72);
  menu_.MouseUp();
  menu_.MouseDown(x, down);
  EXPECT_EQ(menu_.ListTopLine(), 1) << "the last line is already shown";
  menu_.MouseUp();
  menu_.MouseDown(x, up);
  EXPECT_EQ(menu_.ListTopLine(), 0);
  EXPECT_EQ(menu_.ListThumbPos(), 0);
  menu_.MouseUp();
}

TEST_F(MenuControllerTest, ThumbPositionsBelow72ShowTheFirstOfEightLines) {
  menu_.OpenListBox();
  AddLines(8);
  // Grab the thumb at its top edge, then move it by the offset wanted.
  const std::int32_t x = menu_.listBoxX + 330;
  const std::int32_t grabY = menu_.listBoxY + 81;
  menu_.MouseDown(x, grabY);
  for (const std::int32_t offset : {0, 35, 71}) {
    menu_.MouseMove(x, grabY + offset);
    EXPECT_EQ(menu_.ListThumbPos(), offset);
    EXPECT_EQ(menu_.ListTopLine(), 0) << offset;
  }
  menu_.MouseMove(x, grabY + 72);
  EXPECT_EQ(menu_.ListTopLine(), 1);
  menu_.MouseMove(x, grabY + 500);
  EXPECT_EQ(menu_.ListThumbPos(), 72);
  EXPECT_EQ(menu_.listBoxX, MenuController::kListStartX) << "a grabbed thumb does not drag the box";
  menu_.MouseUp();
}

// Three lines fit in the box, so the down button changes nothing. A drag still moves the thumb to
// 72, while the top line stays at 0.
TEST_F(MenuControllerTest, ShortListsDoNotScrollButTheThumbStillMoves) {
  menu_.OpenListBox();
  AddLines(3);
  const std::int32_t x = menu_.listBoxX + 325;
  menu_.MouseDown(x, menu_.listBoxY + 175);
  EXPECT_EQ(menu_.ListTopLine(), 0);
  EXPECT_EQ(menu_.ListThumbPos(), 0);
  menu_.MouseUp();
  menu_.MouseDown(x, menu_.listBoxY + 85);
  menu_.MouseMove(x, menu_.listBoxY + 85 + 72);
  EXPECT_EQ(menu_.ListThumbPos(), 72);
  EXPECT_EQ(menu_.ListTopLine(), 0);
}

TEST_F(MenuControllerTest, AHeldScrollButtonRepeatsEveryTickAfterFourTicks) {
  menu_.OpenListBox();
  AddLines(20);
  menu_.MouseDown(menu_.listBoxX + 325, menu_.listBoxY + 175);
  EXPECT_EQ(menu_.ListTopLine(), 1);
  Ticks(4);
  EXPECT_EQ(menu_.ListTopLine(), 1);
  Ticks(3);
  EXPECT_EQ(menu_.ListTopLine(), 4);
  menu_.MouseUp();
  Ticks(3);
  EXPECT_EQ(menu_.ListTopLine(), 4);
}

// The up button lights at x + 320 but not at x + 336, on row y + 81. The down button lights at row
// y + 185.
TEST_F(MenuControllerTest, ScrollButtonsLightUnderThePointer) {
  menu_.OpenListBox();
  menu_.MouseMove(menu_.listBoxX + 320, menu_.listBoxY + 81);
  EXPECT_TRUE(menu_.ListUpHover());
  EXPECT_FALSE(menu_.ListDownHover());
  menu_.MouseMove(menu_.listBoxX + 336, menu_.listBoxY + 81);
  EXPECT_FALSE(menu_.ListUpHover());
  menu_.MouseMove(menu_.listBoxX + 335, menu_.listBoxY + 185);
  EXPECT_TRUE(menu_.ListDownHover());
}

struct DragCase {
  const char* name;
  int box;  // 1 message, 2 prompt, 3 list
  // maxX and maxY are the largest position the box can be dragged to. The smallest is (0, 0).
  std::int32_t maxX;
  std::int32_t maxY;
};

class MenuDragTest : public MenuControllerTest, public ::testing::WithParamInterface<DragCase> {
 protected:
  std::pair<std::int32_t, std::int32_t> Position() {
    switch (GetParam().box) {
      case 1:
        return {menu_.messageBoxX, menu_.messageBoxY};
      case 2:
        return {menu_.promptX, menu_.promptY};
      default:
        return {menu_.listBoxX, menu_.listBoxY};
    }
  }
};

TEST_P(MenuDragTest, ABoxFollowsThePointerAndStopsAtTheScreenEdges) {
  switch (GetParam().box) {
    case 1:
      menu_.ShowMessage(kMessageNotice, "t", "x");
      break;
    case 2:
      menu_.OpenPrompt(kPromptChangePassword);
      break;
    default:
      menu_.OpenListBox();
  }
  // The press lands 10 pixels inside the box. Moving the pointer by (+20, -5) moves the box by the
  // same amount. Pointer positions far outside the screen pin the box to its limits.
  auto [x, y] = Position();
  menu_.MouseDown(x + 10, y + 10);
  menu_.MouseMove(x + 30, y + 5);
  EXPECT_EQ(Position(), std::make_pair(x + 20, y - 5));
  menu_.MouseMove(2000, 2000);
  EXPECT_EQ(Position(), std::make_pair(GetParam().maxX, GetParam().maxY));
  menu_.MouseMove(-500, -500);
  EXPECT_EQ(Position(), std::make_pair(0, 0));
  menu_.MouseUp();
  menu_.MouseMove(300, 300);
  EXPECT_EQ(Position(), std::make_pair(0, 0)) << "a release ends the drag";
}

// Each box has its own upper drag limit: the message box (350, 323), the prompt (171, 220) and the
// list box (280, 240).
INSTANTIATE_TEST_SUITE_P(Boxes, MenuDragTest,
                         ::testing::Values(DragCase{"MessageBox", 1, 350, 323},
                                           DragCase{"Prompt", 2, 171, 220},
                                           DragCase{"ListBox", 3, 280, 240}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuControllerTest, WhereBoxesOverlapTheLastOneTestedIsDragged) {
  menu_.OpenPrompt(kPromptChangePassword);
  menu_.ShowMessage(kMessageNotice, "t", "x");
  // (200, 200) lies inside both the prompt (100..565) and the message box (175..465).
  menu_.MouseDown(200, 200);
  menu_.MouseMove(210, 200);
  EXPECT_EQ(menu_.messageBoxX, 185);
  EXPECT_EQ(menu_.promptX, 100);
}

// The count starts at 40 and the first turn comes 13 ticks later. After that the picture turns
// every 53 ticks, the second time at tick 66.
TEST_F(MenuControllerTest, TheMainBackgroundTurnsFirstAfter13TicksThenEvery53) {
  Ticks(12);
  EXPECT_THAT(graphics_.calls, IsEmpty());
  Ticks(1);
  EXPECT_THAT(graphics_.calls, ElementsAre("NextMenuBackground"));
  Ticks(52);
  EXPECT_EQ(graphics_.calls.size(), 1u);
  Ticks(1);
  EXPECT_EQ(graphics_.calls.size(), 2u);

  // Off the main screen the picture never turns and the count reads 0. Back on the main screen a
  // full 53 ticks pass before the next turn.
  subState_ = core::kScreenLogin;
  Ticks(100);
  EXPECT_EQ(graphics_.calls.size(), 2u);
  EXPECT_EQ(menu_.BackgroundCount(), 0);
  subState_ = core::kScreenMain;
  Ticks(53);
  EXPECT_EQ(graphics_.calls.size(), 3u);
}

TEST_F(MenuControllerTest, TheKeypadBlinkRunsZeroToEightAndTheCountDownsStopAtZero) {
  menu_.softpadPress = 2;
  menu_.loginCooldown = 1;
  std::vector<std::int32_t> blink;
  for (int i = 0; i < 10; ++i) {
    menu_.Tick();
    blink.push_back(menu_.softpadFlash);
  }
  // The flash steps 1 to 8 and then wraps to 0, and it keeps running after the press countdown
  // ends. The press countdown (2) and the login cooldown (1) stop at 0 rather than going below it.
  EXPECT_THAT(blink, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 0, 1));
  EXPECT_EQ(menu_.softpadPress, 0);
  EXPECT_EQ(menu_.loginCooldown, 0);
}

TEST_F(MenuControllerTest, AnUnansweredRecoveryRequestTimesOutAfter2200MillisecondsOfSteadyTime) {
  menu_.StartRecoverTimeout();
  EXPECT_TRUE(menu_.recoverPending);
  // 2200 ms of steady time is not yet enough. One more millisecond raises the "not supported"
  // recovery message and clears the pending flag.
  clock_.steady += 2200;
  menu_.Tick();
  EXPECT_FALSE(menu_.messageBoxOpen);
  clock_.steady += 1;
  menu_.Tick();
  EXPECT_FALSE(menu_.recoverPending);
  EXPECT_TRUE(menu_.messageBoxOpen);
  EXPECT_EQ(menu_.messageType, kMessageRecoverRefused);
  EXPECT_EQ(menu_.messageTitle, "Account Recover");
  EXPECT_EQ(menu_.messageLine1, "The account recover feature is not supported on this server.");

  menu_.messageBoxOpen = false;
  menu_.StartRecoverTimeout();
  // Entering a recovery step counts as an answer. It clears the pending flag, so even 5000 ms
  // later no message opens.
  menu_.EnterRecoverStep(0);
  clock_.steady += 5000;
  menu_.Tick();
  EXPECT_FALSE(menu_.messageBoxOpen) << "an answer stops the time-out";
}

// One recovery step: the step number, the single graphics call it should record, the edit boxes it
// should set up, and the id that should hold the focus.
struct RecoverStepCase {
  std::int32_t step;
  std::string graphics;
  std::vector<menu_test::BoxSetUp> boxes;
  std::int32_t focus;
};

class MenuRecoverStepTest : public MenuControllerTest,
                            public ::testing::WithParamInterface<RecoverStepCase> {};

TEST_P(MenuRecoverStepTest, SetsUpTheRecoveryScreenOfTheStep) {
  // Input is disabled beforehand, so the last check shows that entering the step turns it back on.
  edits_.Add(kEditChatLine, kGroupPanel, 0, 0, 10, 10);
  edits_.SetInputEnabled(false);
  menu_.recoverPending = true;
  menu_.EnterRecoverStep(GetParam().step);
  EXPECT_FALSE(menu_.recoverPending);
  EXPECT_EQ(menu_.recoverStep, GetParam().step);
  EXPECT_EQ(subState_, core::kScreenRecovery);
  EXPECT_THAT(graphics_.calls, ElementsAre(GetParam().graphics));
  menu_test::ExpectBoxes(edits_, GetParam().boxes);
  EXPECT_EQ(menu_test::FocusedId(edits_), GetParam().focus);
  EXPECT_TRUE(edits_.InputEnabled());
}

// Step 0 loads a new random picture, while steps 2 and 3 keep the same one. Step 3 sets up two
// boxes, 51 pixels apart vertically, and focuses the first.
INSTANTIATE_TEST_SUITE_P(
    Steps, MenuRecoverStepTest,
    ::testing::Values(RecoverStepCase{0,
                                      "LoadMenuScreenRandom 1 new",
                                      {{1, 358, 300, 242, false, false, true, 4, 0, 16}},
                                      1},
                      RecoverStepCase{2,
                                      "LoadMenuScreenRandom 2 same",
                                      {{22, 358, 300, 80, false, false, false, 4, 4, 7}},
                                      22},
                      RecoverStepCase{3,
                                      "LoadMenuScreenRandom 3 same",
                                      {{3, 358, 300, 242, true, true, false, 3, 0, 16},
                                       {4, 358, 351, 242, true, false, false, 3, 0, 16}},
                                      3}),
    [](const auto& info) { return "Step" + std::to_string(info.param.step); });

// Waiting step 1 becomes step 2 on the 70th tick. It records the same graphics call as entering
// step 2 directly, and focuses the code box.
TEST_F(MenuControllerTest, TheCodeStepOfTheRecoveryOpens70TicksAfterTheCodeWasSent) {
  menu_.EnterRecoverStep(0);
  graphics_.calls.clear();
  subState_ = core::kScreenRecovery;
  menu_.recoverStep = 1;
  Ticks(69);
  EXPECT_EQ(menu_.recoverStep, 1);
  Ticks(1);
  EXPECT_EQ(menu_.recoverStep, 2);
  EXPECT_THAT(graphics_.calls, ElementsAre("LoadMenuScreenRandom 2 same"));
  EXPECT_EQ(menu_test::FocusedId(edits_), kEditCode);
}

// Entering the signup code screen removes the existing edit boxes, sets step 1 and marks the form
// ready. On the 40th tick step 2 loads picture 1, re-enables input and puts a single focused code
// box at (358, 320).
TEST_F(MenuControllerTest, TheSignupCodeBoxOpens40TicksAfterTheCodeScreen) {
  edits_.Add(kEditAccount, kGroupMenu, 0, 0, 10, 10);
  menu_.EnterSignupCodeScreen(0);
  EXPECT_EQ(subState_, core::kScreenSignupCode);
  EXPECT_EQ(menu_.signupStep, 1);
  EXPECT_TRUE(menu_.accountFormReady);
  EXPECT_EQ(edits_.Count(), 0);
  EXPECT_THAT(graphics_.calls, ElementsAre("LoadMenuScreenA 0 new"));

  menu_.accountFormReady = false;
  edits_.SetInputEnabled(false);
  Ticks(39);
  EXPECT_EQ(menu_.signupStep, 1);
  Ticks(1);
  EXPECT_EQ(menu_.signupStep, 2);
  EXPECT_TRUE(menu_.accountFormReady);
  EXPECT_THAT(graphics_.calls, ElementsAre("LoadMenuScreenA 0 new", "LoadMenuScreenA 1 same"));
  menu_test::ExpectBoxes(edits_, {{22, 358, 320, 80, false, false, false, 4, 4, 7}});
  EXPECT_EQ(menu_test::FocusedId(edits_), kEditCode);
  EXPECT_TRUE(edits_.InputEnabled());
}

// Only the waiting steps are stopped: signup step 1 and recovery step 1 go to 0, so no further
// picture loads. Steps 2 and 3 are left as they are.
TEST_F(MenuControllerTest, CallingOffTheScreenChangesStopsBothWaits) {
  menu_.EnterSignupCodeScreen(0);
  menu_.recoverStep = 1;
  menu_.ClearScreenChangeCountDowns();
  Ticks(100);
  EXPECT_EQ(menu_.signupStep, 0);
  EXPECT_EQ(menu_.recoverStep, 0);
  EXPECT_THAT(graphics_.calls, ElementsAre("LoadMenuScreenA 0 new"));

  menu_.signupStep = 2;
  menu_.recoverStep = 3;
  menu_.ClearScreenChangeCountDowns();
  EXPECT_EQ(menu_.signupStep, 2);
  EXPECT_EQ(menu_.recoverStep, 3);
}

// Each typed key is the one under the selection. It sets the press count to 4 and plays a sound.
// After every second character the selection jumps: here the random fake is asked twice with bound
// 4, and the selection lands on column 3, row 4.
TEST_F(MenuControllerTest, TheKeypadTakesSixteenCharactersAndJumpsAfterEverySecond) {
  random_.values = {2, 3};
  menu_.softpadColumn = 0;
  menu_.softpadRow = 0;
  menu_.SoftpadType();
  EXPECT_EQ(menu_.softpadText, "a");
  EXPECT_EQ(menu_.softpadPress, 4);
  EXPECT_EQ(menu_.softpadColumn, 0) << "an odd count keeps the selection";
  menu_.softpadColumn = 5;
  menu_.softpadRow = 5;
  menu_.SoftpadType();
  EXPECT_EQ(menu_.softpadText, "a9");
  EXPECT_EQ(menu_.softpadColumn, 3);
  EXPECT_EQ(menu_.softpadRow, 4);
  EXPECT_THAT(random_.bounds, ElementsAre(4, 4));
  EXPECT_THAT(sound_.effects, ElementsAre(2, 3));

  // A blank counts toward the 16-character limit. Further keys and blanks are ignored at 16, and
  // backspace on empty text leaves it empty.
  menu_.SoftpadSpace();
  EXPECT_EQ(menu_.softpadText, "a9 ") << "a blank counts as a character";
  while (menu_.softpadText.size() < 15) menu_.SoftpadType();
  menu_.SoftpadType();
  EXPECT_EQ(menu_.softpadText.size(), 16u);
  menu_.SoftpadType();
  menu_.SoftpadSpace();
  EXPECT_EQ(menu_.softpadText.size(), 16u);

  menu_.softpadText = "x";
  menu_.SoftpadBackspace();
  menu_.SoftpadBackspace();
  EXPECT_EQ(menu_.softpadText, "");
}

TEST_F(MenuControllerTest, TheKeyGridRunsRowByRowAndHoldsItsIndexesInside) {
  // Keys run row by row over six columns, so key = row * 6 + column: (2, 4) is index 26, the first
  // digit '0'. Out-of-range indexes are held inside the grid: (-3, 99) becomes (0, 5), index 30,
  // which is '4'.
  EXPECT_EQ(MenuController::SoftpadKey(0, 0), 'a');
  EXPECT_EQ(MenuController::SoftpadKey(5, 0), 'f');
  EXPECT_EQ(MenuController::SoftpadKey(0, 1), 'g');
  EXPECT_EQ(MenuController::SoftpadKey(2, 4), '0');
  EXPECT_EQ(MenuController::SoftpadKey(5, 5), '9');
  EXPECT_EQ(MenuController::SoftpadKey(-3, 99), '4');
}

TEST_F(MenuControllerTest, TheNextFileRequestWaits24MenuFramesAfterAPieceArrived) {
  // BusyAnimationStep is false until a flag is raised. Raising the flag starts a 24-frame pause:
  // the first 23 steps return false and the 24th returns true, which ends the pause.
  EXPECT_FALSE(menu_.BusyAnimationStep()) << "no pause runs";
  menu_.RaiseBusyFlag();
  for (int i = 0; i < 23; ++i) EXPECT_FALSE(menu_.BusyAnimationStep()) << i;
  EXPECT_TRUE(menu_.BusyAnimationStep());
  EXPECT_FALSE(menu_.BusyAnimationStep());
}

TEST_F(MenuControllerTest, AnAwaitedFileThatNeverComesIsAskedForAgain) {
  menu_.promptOpen = menu_.messageBoxOpen = true;
  menu_.selectHover = {true, false, false};
  // Opening the busy box closes the prompt and the message box, and turns off the select hover.
  menu_.OpenBusyBox("Hint");
  EXPECT_TRUE(menu_.busyBoxOpen);
  EXPECT_FALSE(menu_.promptOpen || menu_.messageBoxOpen || menu_.selectHover[0]);
  EXPECT_EQ(menu_.busyText, "Hint");

  // Twenty-five busy steps (6 s of the hub's 240 ms steps) without a file.
  menu_.AwaitFile();
  // One step short of kResendSteps no request is due. The last step sets the next-file pause to 1
  // and ends the resend wait.
  for (std::int32_t i = 0; i < MenuController::kResendSteps - 1; ++i) menu_.StepBusyFrame();
  EXPECT_EQ(menu_.NextFilePause(), 0);
  menu_.StepBusyFrame();
  EXPECT_EQ(menu_.NextFilePause(), 1);
  EXPECT_EQ(menu_.ResendWait(), 0);
  // A file that arrives raises the flag itself and ends the wait.
  menu_.AwaitFile();
  menu_.StepBusyFrame();
  menu_.RaiseBusyFlag();
  EXPECT_EQ(menu_.ResendWait(), 0);
  // A lost connection lowers the flag and ends the wait.
  menu_.AwaitFile();
  menu_.ClearBusyFlag();
  EXPECT_EQ(menu_.ResendWait(), 0);
  // Closing the box stops every request.
  menu_.AwaitFile();
  menu_.CloseBusyBox();
  EXPECT_FALSE(menu_.busyBoxOpen);
  EXPECT_EQ(menu_.NextFilePause(), 0);
  EXPECT_EQ(menu_.ResendWait(), 0);
}

TEST_F(MenuControllerTest, TheHubsSideOfTheMenu) {
  menu_.busyBoxOpen = true;
  // Nine busy frame steps leave the frame at 1. The waiting flag is only stored and read back.
  EXPECT_TRUE(menu_.BusyShowing());
  for (int i = 0; i < 9; ++i) menu_.StepBusyFrame();
  EXPECT_EQ(menu_.busyFrame, 1);
  menu_.SetBusyWaiting(true);
  EXPECT_TRUE(menu_.BusyWaiting());

  EXPECT_FALSE(menu_.AccountCreationPending());
  // Account creation counts as pending only while a request-progress message is open. Clearing it
  // leaves the box open, and a different message type is never pending.
  menu_.ShowMessage(kMessageRequestProgress, "Wait", "");
  EXPECT_TRUE(menu_.AccountCreationPending());
  menu_.ClearAccountCreationPending();
  EXPECT_TRUE(menu_.messageBoxOpen) << "the box waits for the server's answer";
  menu_.messageBoxOpen = false;
  EXPECT_FALSE(menu_.AccountCreationPending());
  menu_.ShowMessage(kMessageNotice, "Other", "");
  EXPECT_FALSE(menu_.AccountCreationPending());

  menu_.RaiseInputFlag();
  EXPECT_TRUE(menu_.accountFormReady);
  menu_.selectCooldown = 1;
  menu_.CountDownCharacterScreen();
  menu_.CountDownCharacterScreen();
  EXPECT_EQ(menu_.selectCooldown, 0);

  // Reason 6 is kept. Reason 7 still reads false after being set, and setting reason 0 does not
  // make reason 1 read true.
  menu_.SetBusyReason(6, true);
  menu_.SetBusyReason(7, true);
  menu_.SetBusyReason(0, true);
  EXPECT_TRUE(menu_.BusyReason(6));
  EXPECT_FALSE(menu_.BusyReason(7));
  EXPECT_FALSE(menu_.BusyReason(1));
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

TEST_F(MenuControllerTest, TheConnectionsSide) {
  using Pending = protocol::MenuConnectionService::PendingRequest;
  // The controller also serves as the connection's menu service. IsPending reads
  // connectThenAccount for account creation and connectThenLogin for login, and reads false for
  // other requests here. ClearPending resets only the flag of the request it is given.
  protocol::MenuConnectionService& connection = menu_;
  menu_.connectThenAccount = menu_.connectThenLogin = true;
  EXPECT_TRUE(connection.IsPending(Pending::kAccountCreation));
  EXPECT_FALSE(connection.IsPending(Pending::kOther));
  EXPECT_TRUE(connection.IsPending(Pending::kLogin));
  connection.ClearPending(Pending::kLogin);
  EXPECT_FALSE(menu_.connectThenLogin);
  EXPECT_TRUE(menu_.connectThenAccount);

  menu_.OpenListBox();
  menu_.OpenPrompt(kPromptCreateCharacter);
  connection.CloseListBox();
  connection.ClosePrompt();
  EXPECT_FALSE(menu_.listBoxOpen || menu_.promptOpen);

  // Restoring the saved login sets a 500-tick login cooldown. Clearing the busy flag cancels the
  // 24-frame pause started by raising it.
  connection.RestoreSavedLogin();
  EXPECT_EQ(menu_.loginCooldown, 500);
  menu_.RaiseBusyFlag();
  connection.ClearBusyFlag();
  EXPECT_FALSE(menu_.BusyAnimationStep());
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

TEST_F(MenuControllerTest, TheDrawingReadsTheStateAndWritesBackItsCountsAndWrappedLines) {
  menu_.ShowMessage(kMessageNotice, "Title", "one two three");
  menu_.changePasswordHover = menu_.deleteHover[2] = true;
  menu_.cornerHover = menu_.codeCancelHover = menu_.recoverHover = true;
  menu_.recoverStep = 2;
  menu_.softpadText = "ab";
  // DrawState gathers the separate hover fields into the arrays the drawing reads. Here two
  // character-button flags, the back button, the second step button and the third keypad button
  // are set. It also carries the recovery step, the keypad text and the message.
  MenuDrawState& drawn = menu_.DrawState();
  EXPECT_EQ(drawn.characterButtonHover,
            (std::array<bool, 8>{true, false, false, false, false, false, false, true}));
  EXPECT_TRUE(drawn.backButtonHover);
  EXPECT_EQ(drawn.stepButtonHover, (std::array<bool, 2>{false, true}));
  EXPECT_EQ(drawn.keypadButtonHover, (std::array<bool, 3>{false, false, true}));
  EXPECT_EQ(drawn.recoveryStep, 2);
  EXPECT_EQ(drawn.keypadText, "ab");
  EXPECT_TRUE(drawn.messageOpen);
  EXPECT_EQ(drawn.messageLine1, "one two three");

  // The drawing wraps the message and steps the recovery marker.
  drawn.messageLine1 = "one two";
  drawn.messageLine2 = "three";
  drawn.recoveryArrow = 17;
  menu_.DrawState();
  EXPECT_EQ(menu_.messageLine1, "one two");
  EXPECT_EQ(menu_.messageLine2, "three");
  EXPECT_EQ(menu_.recoveryArrow, 17);

  // A new message is not overwritten by the last pass's lines.
  MenuDrawState& again = menu_.DrawState();
  again.messageLine1 = "stale";
  // A message opened after the last pass replaces the stale lines held in the draw state, so the
  // new text wins both in the controller and in the next draw state.
  menu_.ShowMessage(kMessageNotice, "New", "fresh text");
  EXPECT_EQ(menu_.DrawState().messageLine1, "fresh text");
  EXPECT_EQ(menu_.messageLine1, "fresh text");
}

}  // namespace
}  // namespace ui
