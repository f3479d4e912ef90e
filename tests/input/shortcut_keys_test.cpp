/*
 * Tests ShortcutKeys through the KeyBoard that ticks it. Keys go down on a Keyboard device, and
 * each keys.Tick reads them. The effects show up as walks on FakeWalker, calls logged by
 * FakeScreen, text in the chat line edit, or lines sent through the PacketOperator to a recording
 * sink. The fixture puts the hub in the game state, adds the chat line edit and places the own
 * character at (5,5). Key repeat is counted in keyboard ticks, while the refresh and emote locks
 * are counted in hub steps.
 */
#include "input/shortcut_keys.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/animation_controller.h"
#include "core/program_state.h"
#include "core/window_services.h"
#include "input/key_board.h"
#include "protocol/number_code.h"
#include "protocol/packet_operator.h"
#include "support/fake_clock.h"
#include "support/fake_machine_identity.h"
#include "support/recording_request_sink.h"
#include "support/temp_folder.h"
#include "ui/edits.h"
#include "ui/game_controller.h"
#include "world/map_harness.h"
#include "world/players_peer.h"

namespace input {
namespace {

using namespace platform;

// Encodes value as a protocol number of width bytes, for building expected sent lines.
std::string Num(std::int32_t value, int width) {
  return protocol::NumberCode::EncodeNumber(static_cast<std::uint32_t>(value), width);
}

// Reports open only the elements in open, and logs each screen call as text so a test can check
// both order and count.
class FakeScreen final : public GameShortcutService {
 public:
  bool IsOpen(GameElement element) const override { return open.count(element) != 0; }
  void ShowTab(BottomTab tab) override { log.push_back("tab " + std::to_string(int(tab))); }
  void SelectChatTab(std::int32_t tab) override { log.push_back("chat tab " + std::to_string(tab)); }
  void ShowAllGameBars() override { log.push_back("bars"); }
  void RequestQuests() override { log.push_back("quests"); }
  void OpenHotkeyBar() override { log.push_back("open hotkeys"); }
  void CloseHotkeyBar() override { log.push_back("close hotkeys"); }
  void ClosePaperdoll() override { log.push_back("close paperdoll"); }
  void UseHotkey(std::int32_t slot, std::int32_t row) override {
    log.push_back("hotkey " + std::to_string(slot) + " " + std::to_string(row));
  }
  void SaveScreenshot() override { log.push_back("screenshot"); }
  std::set<GameElement> open;
  std::vector<std::string> log;
};

// Each walk records its direction; both the up arrow and W give 2 here. CancelPath does nothing.
class FakeWalker final : public KeyWalkService {
 public:
  bool CanAct() override { return canAct; }
  void CancelPath() override {}
  void Walk(std::int32_t direction) override { walks.push_back(direction); }
  bool canAct = true;
  std::vector<std::int32_t> walks;
};

// Always reports itself open, so each Escape that reaches it counts one more close.
class FakeWindow final : public core::GameWindowService {
 public:
  bool IsOpen() const override { return true; }
  void Close() override { ++closes; }
  void Tick() override {}
  int closes = 0;
};

class ShortcutKeysTest : public testing::Test {
 protected:
  static constexpr std::int32_t kOwn = 1;

  ShortcutKeysTest() {
    hub.SetState(core::kStateGame);
    device.Acquire();
    // The edit allows 200 characters, but a paste of 200 is expected to leave 128, so the paste
    // applies its own shorter cap.
    edits.Add(ShortcutKeys::kChatLine, ui::kGroupMenu, 0, 0, 300, 20);
    edits.SetMaxLength(ShortcutKeys::kChatLine, 200);
    world::CharacterEntry own;
    own.id = kOwn;
    own.x = 5;
    own.y = 5;
    harness.players.Add(own);
    world::PlayersTestPeer::Record(harness.players, kOwn).poses.fill(true);
    ui::OwnActionServices s;
    s.requests = &requests;
    s.hub = &hub;
    s.ownId = [] { return kOwn; };
    game.Connect(s);
    KeyBoardLinks links;
    links.hub = &hub;
    links.edits = &edits;
    links.walker = &walker;
    links.shortcutKeys = &stage;
    keys.Connect(links);
  }

  // Builds hub controllers with only a FakeWindow in the social slot and hands its pointer back
  // through window, so tests can count closes.
  static core::HubControllers Controllers(FakeWindow*& window) {
    core::HubControllers c;
    auto social = std::make_unique<FakeWindow>();
    window = social.get();
    c.windows[static_cast<std::size_t>(core::GameWindow::Social)] = std::move(social);
    return c;
  }

  void Ticks(int n) {
    for (int i = 0; i < n; ++i) keys.Tick();
  }
  std::vector<std::string> Sent() const { return sink.Lines(); }

  test_support::TempFolder folder;
  core::Config config{core::Config::Mode::Client, folder.Path()};
  Keyboard device;
  FakeWindow* social = nullptr;
  // Building hub through Controllers also sets social, which is declared just before it.
  core::AnimationController hub{true, Controllers(social), core::HubServices{}};
  ui::Edits edits{0};
  FakeWalker walker;
  FakeScreen screen;
  test_support::RecordingRequestSink sink;
  test_support::FakeClock clock;
  test_support::FakeMachineIdentity machine;
  protocol::ActionThrottle throttle{clock};
  protocol::PacketOperator requests{sink, throttle, clock, machine};
  world::MapHarness harness{folder.Path() / "maps"};
  ui::GameController game{harness.players, harness.map};
  ShortcutKeys stage{{&screen, &game, &requests, &config, [] { return kOwn; }}};
  KeyBoard keys{device, config, [] { return true; }};
};

TEST_F(ShortcutKeysTest, AnOpenWindowLeavesOnlyEscapeAndScrollLock) {
  // The amount box alone counts as an open window.
  screen.open = {GameElement::kAmountBox};
  EXPECT_TRUE(stage.AnyWindowOpen());
  edits.SetText(ShortcutKeys::kChatLine, "hello");
  // Arrows, space, F1, Alt+E and Ctrl held for a hundred ticks with a window open do nothing at
  // all.
  for (const std::uint8_t key : {DIK_RIGHT, DIK_SPACE, DIK_F1, DIK_LMENU, DIK_E, DIK_LCONTROL})
    device.KeyDown(key);
  Ticks(100);
  for (const std::uint8_t key : {DIK_RIGHT, DIK_SPACE, DIK_F1, DIK_LMENU, DIK_E, DIK_LCONTROL})
    device.KeyUp(key);
  EXPECT_TRUE(walker.walks.empty());
  EXPECT_TRUE(sink.sent.empty());
  EXPECT_TRUE(screen.log.empty());

  // Scroll Lock still saves a screenshot while a window is open.
  device.KeyDown(DIK_SCROLL);
  keys.Tick();
  device.KeyUp(DIK_SCROLL);
  EXPECT_EQ(screen.log, (std::vector<std::string>{"screenshot"}));
  // The first Escape empties the chat line, the second closes a window.
  device.KeyDown(DIK_ESCAPE);
  keys.Tick();
  device.KeyUp(DIK_ESCAPE);
  keys.Tick();
  EXPECT_EQ(edits.GetText(ShortcutKeys::kChatLine), "");
  EXPECT_EQ(social->closes, 0);
  device.KeyDown(DIK_ESCAPE);
  keys.Tick();
  EXPECT_EQ(social->closes, 1);
  // Held: again after 74 ticks.
  Ticks(73);
  EXPECT_EQ(social->closes, 1);
  keys.Tick();
  EXPECT_EQ(social->closes, 2);
}

TEST_F(ShortcutKeysTest, AHeldAltShortcutFiresEvery48Ticks) {
  device.KeyDown(DIK_LMENU);
  device.KeyDown(DIK_E);
  // The shortcut fires on ticks 1, 49 and 97 of the hundred, so it appears three times.
  Ticks(100);
  EXPECT_EQ(screen.log, (std::vector<std::string>{"bars", "bars", "bars"}));
  EXPECT_EQ(edits.GetText(ShortcutKeys::kChatLine), "");  // never typed
}

TEST_F(ShortcutKeysTest, TheAltTable) {
  struct Case {
    std::uint8_t key;
    std::vector<std::string> log;
    std::vector<std::string> sent;
  };
  const Case cases[] = {
      {DIK_H, {"close paperdoll", "open hotkeys"}, {}},
      {DIK_Q, {"quests"}, {}},
      {DIK_I, {"tab 0"}, {}},
      {DIK_W, {"tab 1"}, {}},
      {DIK_V, {"tab 4", "chat tab 4"}, {}},
      {DIK_N, {"tab 4", "chat tab 6"}, {}},
      {DIK_O, {"tab 7"}, {}},
      {DIK_4, {}, {"9/21 " + Num(4, 1)}},
      {DIK_0, {}, {"9/21 " + Num(14, 1)}},
      {DIK_MINUS, {}, {"9/21 " + Num(10, 1)}},
      // No menu has been opened: the own paperdoll.
      {DIK_P, {"close hotkeys"}, {"30/1 " + Num(kOwn, 2)}},
  };
  for (const Case& c : cases) {
    screen.log.clear();
    sink.sent.clear();
    for (int i = 0; i < 5; ++i) hub.Step240();  // the emote lock runs out
    for (int i = 0; i < 8; ++i) harness.players.Tick();
    // Right Alt counts as Alt just like left Alt.
    device.KeyDown(DIK_RMENU);
    device.KeyDown(c.key);
    keys.Tick();
    device.KeyUp(c.key);
    device.KeyUp(DIK_RMENU);
    Ticks(48);
    EXPECT_EQ(screen.log, c.log) << int(c.key);
    EXPECT_EQ(Sent(), c.sent) << int(c.key);
  }
  // With the menu open on another character, and after it closed.
  game.OpenPlayerMenu(10, 10, 9, "nine");
  sink.sent.clear();
  device.KeyDown(DIK_LMENU);
  device.KeyDown(DIK_P);
  keys.Tick();
  game.ClosePlayerMenu();
  Ticks(48);
  // Alt+P with the menu open on character 9 asks for 9's paperdoll. The repeat 48 ticks later,
  // after the menu closed, asks for the own paperdoll.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"30/1 " + Num(9, 2), "30/1 " + Num(kOwn, 2)}));
}

TEST_F(ShortcutKeysTest, CtrlWithArrowsAttacksAndDoesNotWalk) {
  device.KeyDown(DIK_LCONTROL);
  device.KeyDown(DIK_UP);
  // Ctrl+Up starts an attack instead of a walk. Once Ctrl is released, the held Up walks in
  // direction 2.
  keys.Tick();
  EXPECT_TRUE(walker.walks.empty());
  EXPECT_TRUE(harness.players.IsAttacking(kOwn));
  device.KeyUp(DIK_LCONTROL);
  keys.Tick();
  EXPECT_EQ(walker.walks, (std::vector<std::int32_t>{2}));
  // Space with text in the chat line neither attacks nor blocks walking.
  walker.walks.clear();
  edits.SetText(ShortcutKeys::kChatLine, "hi");
  device.KeyDown(DIK_SPACE);
  keys.Tick();
  EXPECT_EQ(walker.walks, (std::vector<std::int32_t>{2}));
}

TEST_F(ShortcutKeysTest, WasdWalksOnlyWithAnEmptyLineAndNoEnterLock) {
  config.SetWasdKeys(true);
  edits.SetText(ShortcutKeys::kChatLine, "x");
  device.KeyDown(DIK_W);
  keys.Tick();
  EXPECT_TRUE(walker.walks.empty());
  EXPECT_EQ(edits.GetText(ShortcutKeys::kChatLine), "xw");  // typed instead
  edits.SetText(ShortcutKeys::kChatLine, "");
  // An enterLock of 60 blocks WASD walking. At 0, W walks in direction 2 and nothing is typed.
  keys.GetFields().enterLock = 60;
  keys.Tick();
  EXPECT_TRUE(walker.walks.empty());
  keys.GetFields().enterLock = 0;
  keys.Tick();
  EXPECT_EQ(walker.walks, (std::vector<std::int32_t>{2}));
  EXPECT_EQ(edits.GetText(ShortcutKeys::kChatLine), "");
  // With Shift held, W does not walk. With WASD turned off, W does not walk even after Shift is
  // released.
  device.KeyDown(DIK_LSHIFT);
  walker.walks.clear();
  keys.Tick();
  EXPECT_TRUE(walker.walks.empty());
  config.SetWasdKeys(false);
  device.KeyUp(DIK_LSHIFT);
  keys.Tick();
  EXPECT_TRUE(walker.walks.empty());
}

TEST_F(ShortcutKeysTest, HotkeyRows) {
  device.KeyDown(DIK_LSHIFT);
  device.KeyDown(DIK_F2);
  Ticks(200);  // each press uses its hotkey once
  device.KeyUp(DIK_F2);
  device.KeyUp(DIK_LSHIFT);
  keys.Tick();
  device.KeyDown(DIK_LMENU);
  device.KeyDown(DIK_F2);
  keys.Tick();
  device.KeyUp(DIK_LMENU);
  device.KeyUp(DIK_F2);
  keys.Tick();
  device.KeyDown(DIK_F8);
  keys.Tick();
  // Shift+F2 and Alt+F2 both use slot 1 of row 1, and F8 alone uses slot 7 of row 0.
  EXPECT_EQ(screen.log, (std::vector<std::string>{"hotkey 1 1", "hotkey 1 1", "hotkey 7 0"}));
}

TEST_F(ShortcutKeysTest, RefreshAtMostEvery14Steps) {
  device.KeyDown(DIK_F12);
  Ticks(10);
  // F12 sent once in the first ten ticks. Thirteen more hub steps still do not allow another send;
  // the fourteenth does.
  for (int i = 0; i < 13; ++i) hub.Step240();
  keys.Tick();
  EXPECT_EQ(sink.sent.size(), 1u);
  hub.Step240();
  keys.Tick();
  EXPECT_EQ(sink.sent.size(), 2u);
  EXPECT_EQ(static_cast<int>(sink.sent[0].family), 25);
}

TEST_F(ShortcutKeysTest, SitAndNumpadEmotes) {
  device.KeyDown(DIK_F11);
  keys.Tick();
  device.KeyUp(DIK_F11);
  // F11 sends a sit line with 1 and the own position 5, 5.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"41/1 " + Num(1, 1) + Num(5, 1) + Num(5, 1)}));
  sink.sent.clear();
  for (int i = 0; i < 8; ++i) hub.Step240();
  harness.map.Tick120();
  harness.map.Tick120();
  device.KeyDown(DIK_NUMPAD0);
  Ticks(5);  // every tick, limited by the emote's own lock
  // Numpad 0 held for five ticks sends emote 14 once, the same code as Alt+0.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"9/21 " + Num(14, 1)}));
}

TEST_F(ShortcutKeysTest, CtrlVPastesIntoAnEmptyChatLineOnly) {
  keys.SetClipboardText(std::string(200, 'a'));
  device.KeyDown(DIK_LCONTROL);
  device.KeyDown(DIK_V);
  keys.Tick();
  // The 200 clipboard characters are cut to 128.
  EXPECT_EQ(edits.GetText(ShortcutKeys::kChatLine), std::string(128, 'a'));
  device.KeyUp(DIK_V);
  device.KeyUp(DIK_LCONTROL);
  keys.Tick();
  edits.SetText(ShortcutKeys::kChatLine, "x");
  device.KeyDown(DIK_LCONTROL);
  device.KeyDown(DIK_V);
  // Three ticks of Ctrl+V on a line that already holds text paste nothing.
  Ticks(3);
  EXPECT_EQ(edits.GetText(ShortcutKeys::kChatLine), "x");  // and no V typed
}

TEST_F(ShortcutKeysTest, CtrlVWithAnEmptyClipboardStopsTheTick) {
  // F1 held with the paste keys: its hotkey is used only in a tick the paste
  // let go on.
  for (const auto& [clipboard, used] : {std::pair{"", false}, std::pair{"hi", true}}) {
    SCOPED_TRACE(clipboard);
    screen.log.clear();
    edits.SetText(ShortcutKeys::kChatLine, "");
    keys.SetClipboardText(clipboard);
    device.KeyDown(DIK_LCONTROL);
    device.KeyDown(DIK_V);
    device.KeyDown(DIK_F1);
    keys.Tick();
    for (const std::uint8_t key : {DIK_F1, DIK_V, DIK_LCONTROL}) device.KeyUp(key);
    keys.Tick();
    EXPECT_EQ(edits.GetText(ShortcutKeys::kChatLine), clipboard);
    // The empty clipboard ends the tick before F1 is used. With "hi", the paste is made and the
    // same tick goes on to use slot 0 of row 0.
    EXPECT_EQ(screen.log,
              used ? std::vector<std::string>{"hotkey 0 0"} : std::vector<std::string>{});
  }
}

TEST_F(ShortcutKeysTest, DeleteIsLatchedForTheMainThread) {
  device.KeyDown(DIK_DELETE);
  keys.Tick();
  // The latch reads true once after Delete and false after that.
  EXPECT_TRUE(keys.TakeDeleteLatch());
  EXPECT_FALSE(keys.TakeDeleteLatch());
}

}  // namespace
}  // namespace input
