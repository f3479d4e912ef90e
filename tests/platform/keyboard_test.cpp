#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include "platform/sdl/key_map.h"
#include "support/fake_clock.h"

namespace platform {
namespace {

TEST(KeyboardTest, StateFollowsTheKeysWhileAcquired) {
  Keyboard keyboard;
  Keyboard::State state;
  keyboard.KeyDown(DIK_A);
  EXPECT_FALSE(keyboard.GetDeviceState(state)) << "not acquired yet";
  EXPECT_EQ(state[DIK_A], 0);
  ASSERT_TRUE(keyboard.Acquire());
  ASSERT_TRUE(keyboard.GetDeviceState(state));
  EXPECT_EQ(state[DIK_A], 0x80);
  keyboard.KeyUp(DIK_A);
  keyboard.GetDeviceState(state);
  EXPECT_EQ(state[DIK_A], 0);
  keyboard.KeyDown(DIK_LSHIFT);
  keyboard.ReleaseAll();
  keyboard.GetDeviceState(state);
  EXPECT_EQ(state[DIK_LSHIFT], 0);
}

TEST(KeyboardTest, APressBetweenTwoPollsIsSeenOnce) {
  Keyboard keyboard;
  keyboard.Acquire();
  Keyboard::State state;
  keyboard.KeyDown(DIK_TAB);
  keyboard.KeyUp(DIK_TAB);
  keyboard.GetDeviceState(state);
  EXPECT_EQ(state[DIK_TAB], 0x80);
  keyboard.GetDeviceState(state);
  EXPECT_EQ(state[DIK_TAB], 0);
}

// A batch of events between two polls is replayed over several polls, each
// press seen with the keys that were down when it was pressed.
TEST(KeyboardTest, EachPressIsSeenWithTheModifiersOfItsMoment) {
  Keyboard keyboard;
  keyboard.Acquire();
  keyboard.KeyDown(DIK_LSHIFT);
  keyboard.KeyDown(DIK_Q);
  keyboard.KeyUp(DIK_Q);
  keyboard.KeyUp(DIK_LSHIFT);
  keyboard.KeyDown(DIK_W);
  keyboard.KeyUp(DIK_W);
  keyboard.KeyDown(DIK_W);
  keyboard.KeyUp(DIK_W);
  struct Poll {
    std::uint8_t shift, q, w;
  };
  // Q with Shift, W alone; the doubled W is released in between, so it reads
  // as two presses.
  const Poll polls[] = {{0x80, 0x80, 0}, {0, 0, 0x80}, {0, 0, 0}, {0, 0, 0x80}, {0, 0, 0}};
  Keyboard::State state;
  for (std::size_t i = 0; i < std::size(polls); ++i) {
    ASSERT_TRUE(keyboard.GetDeviceState(state));
    EXPECT_EQ(state[DIK_LSHIFT], polls[i].shift) << "poll " << i;
    EXPECT_EQ(state[DIK_Q], polls[i].q) << "poll " << i;
    EXPECT_EQ(state[DIK_W], polls[i].w) << "poll " << i;
  }
}

TEST(KeyboardTest, AWithdrawnPressIsNeverSeen) {
  Keyboard keyboard;
  keyboard.Acquire();
  Keyboard::State state;
  keyboard.KeyDown(DIK_F10);
  keyboard.Withdraw(DIK_F10);
  keyboard.GetDeviceState(state);
  EXPECT_EQ(state[DIK_F10], 0);
  // Once seen, a withdrawn key is released.
  keyboard.KeyDown(DIK_APPS);
  keyboard.GetDeviceState(state);
  keyboard.Withdraw(DIK_APPS);
  keyboard.GetDeviceState(state);
  EXPECT_EQ(state[DIK_APPS], 0);
}

TEST(KeyboardTest, UnpolledEventsStayBounded) {
  Keyboard keyboard;
  keyboard.Acquire();
  for (int i = 0; i < 10000; ++i) {
    keyboard.KeyDown(DIK_A);
    keyboard.KeyUp(DIK_A);
  }
  keyboard.KeyDown(DIK_B);
  Keyboard::State state{};
  // The oldest events were folded away; the newest press is still replayed.
  for (int i = 0; i < 1000 && state[DIK_B] == 0; ++i) keyboard.GetDeviceState(state);
  EXPECT_EQ(state[DIK_B], 0x80);
  EXPECT_EQ(state[DIK_A], 0);
}

// While the pump's thread is stalled, a key it has not yet seen released must
// not read as held: the poll is refused until the pump catches up.
TEST(KeyboardTest, APollWaitsForAStalledPump) {
  test_support::FakeClock clock;
  Keyboard keyboard(clock);
  keyboard.Acquire();
  Keyboard::State state{};
  keyboard.KeyDown(DIK_A);
  EXPECT_TRUE(keyboard.GetDeviceState(state)) << "no pump has reported yet";
  keyboard.MarkPumped();
  clock.Advance(30);
  EXPECT_TRUE(keyboard.GetDeviceState(state));
  clock.Advance(1);
  state.fill(0x11);
  EXPECT_FALSE(keyboard.GetDeviceState(state));
  EXPECT_EQ(state[DIK_A], 0x11) << "a refused poll leaves the copy alone";
  keyboard.KeyUp(DIK_A);
  keyboard.MarkPumped();
  ASSERT_TRUE(keyboard.GetDeviceState(state));
  EXPECT_EQ(state[DIK_A], 0);
}

TEST(KeyboardTest, PrintScreenIsLatchedUntilTaken) {
  Keyboard keyboard;
  EXPECT_FALSE(keyboard.TakePrintScreen());
  keyboard.KeyDown(DIK_SYSRQ);
  keyboard.KeyUp(DIK_SYSRQ);
  EXPECT_TRUE(keyboard.TakePrintScreen());
  EXPECT_FALSE(keyboard.TakePrintScreen());
}

TEST(KeyMapTest, TheGamesKeysAreMapped) {
  const std::pair<SDL_Scancode, std::uint8_t> keys[] = {
      {SDL_SCANCODE_A, DIK_A},          {SDL_SCANCODE_Z, DIK_Z},
      {SDL_SCANCODE_0, DIK_0},          {SDL_SCANCODE_9, DIK_9},
      {SDL_SCANCODE_KP_0, DIK_NUMPAD0}, {SDL_SCANCODE_KP_PERIOD, DIK_DECIMAL},
      {SDL_SCANCODE_UP, DIK_UP},        {SDL_SCANCODE_RETURN, DIK_RETURN},
      {SDL_SCANCODE_F1, DIK_F1},        {SDL_SCANCODE_F12, DIK_F12},
      {SDL_SCANCODE_ESCAPE, DIK_ESCAPE}, {SDL_SCANCODE_BACKSPACE, DIK_BACK},
      {SDL_SCANCODE_TAB, DIK_TAB},      {SDL_SCANCODE_DELETE, DIK_DELETE},
      {SDL_SCANCODE_SCROLLLOCK, DIK_SCROLL}, {SDL_SCANCODE_RALT, DIK_RMENU},
      {SDL_SCANCODE_GRAVE, DIK_GRAVE},  {SDL_SCANCODE_SLASH, DIK_SLASH},
      {SDL_SCANCODE_APPLICATION, DIK_APPS},
  };
  for (const auto& [scancode, key] : keys) EXPECT_EQ(KeyCodeOfScancode(scancode), key) << scancode;
  EXPECT_EQ(KeyCodeOfScancode(SDL_SCANCODE_UNKNOWN), 0);
  EXPECT_EQ(KeyCodeOfScancode(static_cast<SDL_Scancode>(-1)), 0);
  EXPECT_EQ(KeyCodeOfScancode(static_cast<SDL_Scancode>(SDL_NUM_SCANCODES)), 0);
}

}  // namespace
}  // namespace platform
