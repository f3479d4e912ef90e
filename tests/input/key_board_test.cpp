/*
 * Tests KeyBoard, which on each Tick reads the keyboard device and turns key state into typing in
 * the focused edit box. It also handles key repeat, Tab focus moves, minimap toggles, walking
 * directions and a chain of key stages owned by other parts. The fixture wires a device that the
 * test drives, one 100 × 20 menu box with id 1, a mock sound, and recording minimap, walker and
 * scripted stages that append their names to one log. Press holds a key for one tick and releases
 * it on the next, so each press types once, and Text reads box 1. Cases drive ticks directly and
 * read GetFields for the counters and flags kept between ticks.
 */
#include "input/key_board.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/mock_sfx.h"
#include "core/program_state.h"
#include "support/temp_folder.h"

namespace input {
namespace {

using namespace platform;

// Keeps the sound flag of each toggle, so a test sees both how many toggles happened and whether
// they played.
class RecordingMinimap final : public MinimapToggleService {
 public:
  void ToggleMinimap(bool sound) override { toggles.push_back(sound); }
  std::vector<bool> toggles;
};

// canAct decides whether walking may act; cancels and walks count what KeyBoard asked of the
// walker.
class RecordingWalker final : public KeyWalkService {
 public:
  bool CanAct() override { return canAct; }
  void CancelPath() override { ++cancels; }
  void Walk(std::int32_t direction) override { walks.push_back(direction); }
  bool canAct = true;
  int cancels = 0;
  std::vector<std::int32_t> walks;
};

// A stage of another part: records its calls into a shared log and does what
// the test asks of it.
class ScriptedStage final : public KeyStage {
 public:
  ScriptedStage(std::string name, std::vector<std::string>& log)
      : name_(std::move(name)), log_(log) {}
  // Logs first, so a stage that throws still shows in the log; the returned result decides whether
  // the chain goes on.
  bool Run(KeyBoard& keys) override {
    log_.push_back(name_);
    if (action) action(keys);
    if (throws) throw std::runtime_error("stage failed");
    return result;
  }
  bool result = true;
  bool throws = false;
  std::function<void(KeyBoard&)> action;

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class KeyBoardTest : public ::testing::Test {
 protected:
  KeyBoardTest() {
    // Every full effect played is kept in played_ for the Tab tests.
    ON_CALL(sfx_, PlayEffectFull).WillByDefault([this](std::int32_t e) { played_.push_back(e); });
    // Starts acquired; one test drops it to check that it is acquired again.
    device_.Acquire();
    edits_.Add(1, ui::kGroupMenu, 0, 0, 100, 20);
    // 200 characters leave room for every layout row and repeat case.
    edits_.SetMaxLength(1, 200);
    links_.hub = &hub_;
    links_.edits = &edits_;
    links_.sfx = &sfx_;
    links_.minimap = &minimap_;
    links_.walker = &walker_;
    links_.menuKeys = &menu_;
    links_.chatEnterKeys = &chat_;
    links_.shortcutKeys = &shortcuts_;
    // Minimap, walker and stages are linked after the box exists, so the first tick sees them all.
    keys_.Connect(links_);
  }

  void Ticks(int n) {
    for (int i = 0; i < n; ++i) keys_.Tick();
  }
  // One press: down for a tick, then up for a tick.
  void Press(std::uint8_t key) {
    device_.KeyDown(key);
    keys_.Tick();
    device_.KeyUp(key);
    keys_.Tick();
  }
  // Shift is held across the whole list when asked and always released after, so the next call
  // starts unshifted.
  void PressAll(const std::vector<std::uint8_t>& keys, bool shifted) {
    if (shifted) device_.KeyDown(DIK_LSHIFT);
    for (const std::uint8_t key : keys) Press(key);
    device_.KeyUp(DIK_LSHIFT);
  }
  std::string Text() { return edits_.GetText(1); }

  test_support::TempFolder folder_;
  // The config lives in a temporary folder; the layout test changes its keyboard setting.
  core::Config config_{core::Config::Mode::Client, folder_.Path()};
  Keyboard device_;
  // Read through the lambda given to KeyBoard on each tick; false makes the window inactive.
  bool active_ = true;
  // SKIPINTRO: the hub starts on the menu screens.
  core::AnimationController hub_{true, core::HubControllers{}, core::HubServices{}};
  ui::Edits edits_{0};
  ::testing::NiceMock<core::MockSfx> sfx_;
  std::vector<std::int32_t> played_;
  RecordingMinimap minimap_;
  RecordingWalker walker_;
  std::vector<std::string> stages_;
  ScriptedStage menu_{"menu", stages_};
  ScriptedStage chat_{"chat", stages_};
  ScriptedStage shortcuts_{"shortcuts", stages_};
  KeyBoardLinks links_;
  // Declared last, so the device, config and active_ it uses already exist.
  KeyBoard keys_{device_, config_, [this] { return active_; }};
};

// Every key of the character table, in its order.
const std::vector<std::uint8_t> kCharacterKeys = {
    DIK_SPACE,     DIK_GRAVE,  DIK_1,        DIK_2,        DIK_3,         DIK_4,
    DIK_5,         DIK_6,      DIK_7,        DIK_8,        DIK_9,         DIK_0,
    DIK_MINUS,     DIK_EQUALS, DIK_LBRACKET, DIK_RBRACKET, DIK_SEMICOLON, DIK_APOSTROPHE,
    DIK_BACKSLASH, DIK_COMMA,  DIK_PERIOD,   DIK_SLASH};
// Alphabetical; a layout that types other letters lists them in this order, so layout 3 types q
// for A.
const std::vector<std::uint8_t> kLetters = {
    DIK_A, DIK_B, DIK_C, DIK_D, DIK_E, DIK_F, DIK_G, DIK_H, DIK_I, DIK_J, DIK_K, DIK_L, DIK_M,
    DIK_N, DIK_O, DIK_P, DIK_Q, DIK_R, DIK_S, DIK_T, DIK_U, DIK_V, DIK_W, DIK_X, DIK_Y, DIK_Z};

TEST_F(KeyBoardTest, EachLayoutTypesItsCharacters) {
  struct Case {
    std::int32_t layout;
    std::string plain;
    std::string shifted;
    std::string letters;
  };
  const Case cases[] = {
      {0, " ~1234567890-=[];'\\,./", " ~!@#$%^&*()_+[]:\"|<>?", "abcdefghijklmnopqrstuvwxyz"},
      {1, " ~1234567890/'**+'<,..", " ~!'#$%&_()'?~^|+\">;:=", "abcdefghijklmnopqrstuvwxyz"},
      {2, " ~1234567890+'\xE5\\\xF6\xE4',.-", " ~!@#$%&/()=?'\xC5^\xD6\xC4*;:_",
       "abcdefghijklmnopqrstuvwxyz"},
      {3, " ~&\xE9\"'(\xA7\xE8!\xE7\xE0)-[]-'?;/=", " ~1234567890)-^*M%\xA3.:+",
       "qbcdefghijklmnoparstuvzxyw"},
  };
  for (const Case& row : cases) {
    // Each row gives what the plain, shifted and letter presses type; the box is emptied before
    // each part.
    config_.SetKeyboard(row.layout);
    edits_.SetText(1, "");
    PressAll(kCharacterKeys, false);
    EXPECT_EQ(Text(), row.plain) << "layout " << row.layout;
    edits_.SetText(1, "");
    PressAll(kCharacterKeys, true);
    EXPECT_EQ(Text(), row.shifted) << "layout " << row.layout;
    edits_.SetText(1, "");
    PressAll(kLetters, false);
    PressAll(kLetters, true);
    std::string upper = row.letters;
    // The rows hold only lowercase ASCII letters, so this gives their capitals, which shifted
    // letters type on every layout.
    for (char& c : upper) c = static_cast<char>(c - 'a' + 'A');
    EXPECT_EQ(Text(), row.letters + upper) << "layout " << row.layout;
  }
}

TEST_F(KeyBoardTest, TheKeypadTypesDigitsOnTheMenuScreensOnly) {
  const std::vector<std::uint8_t> keypad = {DIK_NUMPAD0, DIK_NUMPAD1, DIK_NUMPAD2, DIK_NUMPAD3,
                                            DIK_NUMPAD4, DIK_NUMPAD5, DIK_NUMPAD6, DIK_NUMPAD7,
                                            DIK_NUMPAD8, DIK_NUMPAD9, DIK_DECIMAL};
  // Layout 3 and Shift are chosen to show that neither changes the keypad's digits.
  config_.SetKeyboard(3);
  PressAll(keypad, true);
  EXPECT_EQ(Text(), "0123456789.");
  hub_.SetState(core::kStateGame);
  // In the game the keypad types nothing, so the text stays as the menu press left it.
  PressAll(keypad, false);
  EXPECT_EQ(Text(), "0123456789.");
}

TEST_F(KeyBoardTest, HeldKeysRepeat) {
  struct Case {
    std::uint8_t key;
    int ticksHeld;
    std::string text;
  };
  // A letter types at the press, 74 ticks (444 ms) later, then every 10
  // ticks (60 ms); Backspace deletes at the press, 62 ticks (372 ms) later,
  // then every 14 ticks (84 ms).
  const Case cases[] = {
      {DIK_A, 1, "abcdefga"},   {DIK_A, 74, "abcdefga"},   {DIK_A, 75, "abcdefgaa"},
      {DIK_A, 84, "abcdefgaa"}, {DIK_A, 85, "abcdefgaaa"}, {DIK_A, 95, "abcdefgaaaa"},
      {DIK_BACK, 1, "abcdef"},  {DIK_BACK, 62, "abcdef"},  {DIK_BACK, 63, "abcde"},
      {DIK_BACK, 76, "abcde"},  {DIK_BACK, 77, "abcd"},
  };
  for (const Case& row : cases) {
    edits_.SetText(1, "abcdefg");
    device_.KeyDown(row.key);
    Ticks(row.ticksHeld);
    device_.KeyUp(row.key);
    // One tick with the key up before reading. For A held 75 ticks, the press types at tick 1 and
    // the first repeat at tick 75, so two a's; Backspace held 77 ticks deletes at 1, 63 and 77.
    keys_.Tick();
    EXPECT_EQ(Text(), row.text) << int{row.key} << " held " << row.ticksHeld;
  }
}

TEST_F(KeyBoardTest, ALetterAndBackspaceInOneTickTypeTheLetterAndDeleteOnTheNext) {
  edits_.SetText(1, "xy");
  device_.KeyDown(DIK_A);
  device_.KeyDown(DIK_BACK);
  keys_.Tick();
  // The letter goes in first; the delete waits for the second tick and removes the a just typed.
  EXPECT_EQ(Text(), "xya");
  keys_.Tick();
  EXPECT_EQ(Text(), "xy");
}

TEST_F(KeyBoardTest, KeysHeldTogetherTypeInTheTablesOrder) {
  for (const std::uint8_t key : {DIK_Z, DIK_A, DIK_1, DIK_SPACE}) device_.KeyDown(key);
  keys_.Tick();
  // Z, A, 1 and Space down in one tick type " 1az": the tables' order, space and digits first, not
  // the order the keys went down.
  EXPECT_EQ(Text(), " 1az");
}

// On the menu screens menu then chat run, in the game chat then shortcuts, in the intro only chat.
// A stage returning false or throwing ends the chain with nothing typed; with no box or input off,
// the chat stage is skipped.
TEST_F(KeyBoardTest, TheStagesRunInOrderAndEachCanStopTheChain) {
  struct Case {
    const char* name;
    std::int32_t state;
    std::function<void()> setUp;
    std::vector<std::string> stages;
    bool typed;
  };
  const Case cases[] = {
      {"menu screens", core::kStateMenu, [] {}, {"menu", "chat"}, true},
      {"in the game", core::kStateGame, [] {}, {"chat", "shortcuts"}, true},
      {"the intro", core::kStateIntro, [] {}, {"chat"}, true},
      {"the menu stage stops it",
       core::kStateMenu,
       [this] { menu_.result = false; },
       {"menu"},
       false},
      {"a failing stage stops it",
       core::kStateGame,
       [this] { chat_.throws = true; },
       {"chat"},
       false},
      {"the shortcuts stop typing",
       core::kStateGame,
       [this] { shortcuts_.result = false; },
       {"chat", "shortcuts"},
       false},
      {"no box: no chat stage and no typing",
       core::kStateMenu,
       [this] { edits_.RemoveAll(); },
       {"menu"},
       false},
      {"input off: no chat stage and no typing",
       core::kStateGame,
       [this] { edits_.SetInputEnabled(false); },
       {"shortcuts"},
       false},
  };
  for (const Case& row : cases) {
    stages_.clear();
    // Each row starts from every stage passing and one box 1 with input on.
    menu_.result = chat_.result = shortcuts_.result = true;
    chat_.throws = false;
    edits_.RemoveAll();
    edits_.Add(1, ui::kGroupMenu, 0, 0, 100, 20);
    edits_.SetInputEnabled(true);
    hub_.SetState(row.state);
    row.setUp();
    device_.KeyDown(DIK_K);
    keys_.Tick();
    // Up before the closing tick, so the next row starts with no key held.
    device_.KeyUp(DIK_K);
    EXPECT_EQ(stages_, row.stages) << row.name;
    EXPECT_EQ(edits_.GetText(1) == "k", row.typed) << row.name;
    keys_.Tick();
  }
}

TEST_F(KeyBoardTest, AFailingStageClearsTheActionFlags) {
  hub_.SetState(core::kStateGame);
  shortcuts_.action = [](KeyBoard& keys) {
    // A throw after setting these clears the three action flags but keeps direction at 3.
    keys.GetFields().wasdUsed = keys.GetFields().ctrlAttack = keys.GetFields().spaceAttack = 1;
    keys.GetFields().direction = 3;
  };
  shortcuts_.throws = true;
  keys_.Tick();
  EXPECT_EQ(keys_.GetFields().wasdUsed, 0);
  EXPECT_EQ(keys_.GetFields().ctrlAttack, 0);
  EXPECT_EQ(keys_.GetFields().spaceAttack, 0);
  EXPECT_EQ(keys_.GetFields().direction, 3);
}

TEST_F(KeyBoardTest, AnAttackOrWalkOfTheTickTypesNothingInTheGame) {
  hub_.SetState(core::kStateGame);
  // Member pointers let one loop try each flag the shortcuts stage sets during the tick.
  for (const auto flag : {&KeyBoard::Fields::spaceAttack, &KeyBoard::Fields::wasdUsed}) {
    shortcuts_.action = [flag](KeyBoard& keys) { keys.GetFields().*flag = 1; };
    Press(DIK_W);
    EXPECT_EQ(Text(), "");
  }
  // The same flags do not hold typing back on the menu screens.
  hub_.SetState(core::kStateMenu);
  keys_.GetFields().spaceAttack = 1;
  Press(DIK_W);
  EXPECT_EQ(Text(), "w");
}

TEST_F(KeyBoardTest, NothingIsTypedForThreeHundredMillisecondsAfterALineWasSent) {
  // Typing stays off for four 60 ms steps; after the fifth, 300 ms in all, the still-held A types.
  hub_.StartKeyCooldown();
  device_.KeyDown(DIK_A);
  for (int i = 0; i < 4; ++i) {
    keys_.Tick();
    hub_.Tick60();
  }
  EXPECT_EQ(Text(), "");
  hub_.Tick60();
  keys_.Tick();
  EXPECT_EQ(Text(), "a");  // a key still held when the count-down ends types then
}

TEST_F(KeyBoardTest, AnInactiveWindowReadsNoKeysButCountsTheSoftpadLockDown) {
  // Four inactive ticks lower the softpad lock from 24 to 20, one per tick, while no key is read
  // and no stage runs.
  keys_.GetFields().softpadLock = 24;
  active_ = false;
  device_.KeyDown(DIK_A);
  Ticks(4);
  EXPECT_EQ(Text(), "");
  EXPECT_TRUE(stages_.empty());
  EXPECT_EQ(keys_.GetFields().softpadLock, 20);
  active_ = true;
  keys_.Tick();
  EXPECT_EQ(Text(), "a");
}

TEST_F(KeyBoardTest, ALostDeviceIsMadeAgainAndReadFromTheNextTick) {
  // The tick that finds the device lost acquires it again but reads nothing; the held A types on
  // the next tick.
  device_.Unacquire();
  device_.KeyDown(DIK_A);
  keys_.Tick();
  EXPECT_TRUE(device_.IsAcquired());
  EXPECT_EQ(Text(), "");
  keys_.Tick();
  EXPECT_EQ(Text(), "a");
}

TEST_F(KeyBoardTest, TabMovesTheFocusWithItsSoundOncePer60Ticks) {
  edits_.Add(2, ui::kGroupMenu, 0, 30, 100, 20);
  // Held Tab moves focus to box 1 with its sound, 59 more ticks keep it there, and the 61st tick
  // moves it to box 2.
  device_.KeyDown(DIK_TAB);
  keys_.Tick();
  EXPECT_TRUE(edits_.HasFocus(1));
  EXPECT_EQ(played_, std::vector<std::int32_t>{KeyBoard::kTabSound});
  Ticks(59);
  EXPECT_TRUE(edits_.HasFocus(1));
  keys_.Tick();
  EXPECT_TRUE(edits_.HasFocus(2));
  // The lock runs down also while Tab is up, so the next press acts at once.
  device_.KeyUp(DIK_TAB);
  Ticks(60);
  // After the lock has run down, one press wraps focus back to box 1 and plays the third sound.
  Press(DIK_TAB);
  EXPECT_TRUE(edits_.HasFocus(1));
  EXPECT_EQ(played_.size(), 3u);
  EXPECT_TRUE(minimap_.toggles.empty());
}

TEST_F(KeyBoardTest, TabWithASingleBoxSwitchesTheMinimapUnlessAltIsDown) {
  hub_.SetState(core::kStateGame);
  // With one box in the game, Tab toggles the minimap with sound instead of moving focus.
  Press(DIK_TAB);
  EXPECT_EQ(minimap_.toggles, std::vector<bool>{true});
  Ticks(60);
  device_.KeyDown(DIK_LMENU);
  Press(DIK_TAB);
  EXPECT_EQ(minimap_.toggles.size(), 1u);
  // With left Alt down the toggle is skipped, yet tabLock is set and reads 59 after Press's
  // release tick.
  EXPECT_EQ(keys_.GetFields().tabLock, 59);  // locked all the same
  EXPECT_TRUE(played_.empty());
}

TEST_F(KeyBoardTest, TheAltLockHoldsTypingInTheGameAndIsDroppedOutsideIt) {
  hub_.SetState(core::kStateGame);
  // TakeAltLock succeeds only while no lock runs, so the second call fails.
  ASSERT_TRUE(keys_.TakeAltLock());
  EXPECT_FALSE(keys_.TakeAltLock());
  // Counter 5 at 20 shows that while the lock holds in the game, counters are not lowered either.
  keys_.GetFields().keyCounters[5] = 20;
  Press(DIK_A);
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(keys_.GetFields().keyCounters[5], 20);  // no counter runs down either
  // The game is left while the lock still runs: the menu's boxes take typing.
  hub_.SetState(core::kStateMenu);
  Press(DIK_A);
  EXPECT_EQ(Text(), "a");
  // Leaving the game drops the lock to 0, and typing resumes at once.
  EXPECT_EQ(keys_.GetFields().altLock, 0);
}

TEST_F(KeyBoardTest, TheRepeatGateOfTheFunctionKeysIsNeverLowered) {
  // F1's counter fires once and stays closed even after 200 ticks, because ticks never lower it;
  // only ResetKey opens it again.
  EXPECT_TRUE(keys_.KeyFires(KeyBoard::kCounterF1));
  Ticks(200);
  EXPECT_FALSE(keys_.KeyFires(KeyBoard::kCounterF1));
  keys_.ResetKey(KeyBoard::kCounterF1);
  EXPECT_TRUE(keys_.KeyFires(KeyBoard::kCounterF1));
}

TEST_F(KeyBoardTest, TheDeleteLatchIsTakenOnce) {
  keys_.GetFields().deleteLatch = 1;
  // A set latch is taken once and cleared by the taking.
  EXPECT_TRUE(keys_.TakeDeleteLatch());
  EXPECT_FALSE(keys_.TakeDeleteLatch());
}

TEST_F(KeyBoardTest, TheClipboardTextWaitsForThePasteKeys) {
  // The text is stored byte for byte, non-ASCII byte included, until the paste keys read it.
  keys_.SetClipboardText("Pasted \xE9");
  EXPECT_EQ(keys_.ClipboardText(), "Pasted \xE9");
}

TEST_F(KeyBoardTest, WalkingKeysChooseTheLastPressedDirection) {
  // Index into directionKeys, and also the number passed to Walk.
  enum : std::uint8_t { kDown = 0, kLeft = 1, kUp = 2, kRight = 3 };
  struct Case {
    const char* name;
    // The direction keys held in each tick, one tick after another.
    std::vector<std::vector<std::uint8_t>> ticks;
    std::int32_t walked;
  };
  // Up, then up and right: right is newer, so it walks right; releasing right goes back to up.
  // Keys new in the same tick fall back to the order left, up, right, down, the last held winning:
  // down, then left and up together, walks up.
  const Case cases[] = {
      {"one key", {{kLeft}}, kLeft},
      {"up, then right added", {{kUp}, {kUp, kRight}}, kRight},
      {"right released again", {{kUp}, {kUp, kRight}, {kUp}}, kUp},
      {"right, then up added", {{kRight}, {kRight, kUp}}, kUp},
      {"down, then left added", {{kDown}, {kDown, kLeft}}, kLeft},
      {"three keys: the last of left, up, right, down", {{kLeft, kUp, kDown}}, kDown},
      {"three keys without down", {{kLeft, kUp, kRight}}, kRight},
      {"two at once with an older third", {{kDown}, {kLeft, kUp}}, kUp},
  };
  for (const Case& row : cases) {
    // A fresh KeyBoard for each row, so no direction history carries over; only the walker is
    // linked.
    KeyBoard keys(device_, config_, [] { return true; });
    RecordingWalker walker;
    KeyBoardLinks links;
    links.walker = &walker;
    keys.Connect(links);
    for (const auto& held : row.ticks) {
      // Each inner list replaces the held set for one WalkKeys call.
      keys.GetFields().directionKeys = {};
      for (const std::uint8_t d : held) keys.GetFields().directionKeys[d] = 1;
      EXPECT_TRUE(keys.WalkKeys()) << row.name;
    }
    ASSERT_EQ(walker.walks.size(), row.ticks.size()) << row.name;
    EXPECT_EQ(walker.walks.back(), row.walked) << row.name;
    // Every walk first cancels the click path, so cancels equal the number of calls.
    EXPECT_EQ(walker.cancels, static_cast<int>(row.ticks.size())) << row.name;
  }
}

TEST_F(KeyBoardTest, NoWalkWithoutKeysOrWhileTheThrottleHolds) {
  // No key held: WalkKeys returns false.
  EXPECT_FALSE(keys_.WalkKeys());
  keys_.GetFields().directionKeys[2] = 1;
  walker_.canAct = false;
  // A key held while the walker may not act: true, with no walk and no cancel, though direction is
  // still recorded as 2.
  EXPECT_TRUE(keys_.WalkKeys());
  EXPECT_TRUE(walker_.walks.empty());
  EXPECT_EQ(walker_.cancels, 0);
  EXPECT_EQ(keys_.GetFields().direction, 2);
}

}  // namespace
}  // namespace input
