// The real assembly on the sample data: in the game through the loopback
// test server every hook and service pointer the running client holds is
// connected and named by its member; and every window the game makes is on
// each list it belongs to, as is every page of the bottom panel and every
// popup purpose.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/hook_census.h"
#include "core/sdl_devices.h"
#include "loops/sample_session.h"
#include "ui/bottom_panel_renderer.h"
#include "windows/game_window_set.h"
#include "windows/service_windows.h"
#include "windows/window_controller.h"
#include "windows/window_orders.h"

namespace core {
namespace {

std::string Lines(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += "\n  " + name;
  return text;
}

TEST(AssemblyCensusLoopTest, InTheGameEveryHookIsConnectedAndNamed) {
  loop_test::SampleClient sample;
  test_support::LoopbackServer server(
      {"--menu", "--data", sample.data.string(), "--timeout", "120"});
  ASSERT_NE(server.Port(), 0);
  sample.WriteSettings(server.Port());

  SdlDevices devices;
  app::QuarvelAssembly assembly(devices);
  TMainForm form(assembly, devices, {});
  ASSERT_TRUE(form.Started());
  std::vector<std::string> unconnected;
  std::vector<std::string> unnamed;
  bool entered = false;
  std::thread player([&] {
    loop_test::Session session(form, assembly);
    entered =
        session.WaitForScreen(kScreenMain) && session.Play(server, "Quill7") && session.Enter();
    if (entered) {
      std::lock_guard lock(form.WorldMutex());
      unconnected = HookCensus::Unconnected();
      unnamed = HookCensus::Unnamed();
    }
    loop_test::PushQuit();
  });
  form.Run();
  player.join();
  ASSERT_TRUE(entered) << server.Log();

  EXPECT_TRUE(unconnected.empty()) << "left unconnected:" << Lines(unconnected);
  EXPECT_TRUE(unnamed.empty()) << "made without their member's name:" << Lines(unnamed);
}

// Where each window the hub holds belongs besides the lists every window is
// on (the input's rows, the drawing's rows, leaving the game's hide list).
struct Places {
  GameWindow window;
  const char* name;
  // Leaving the game puts it back where it first opens.
  bool resetOnLeaving = false;
  // Leaving the game forgets the own equipment it shows.
  bool equipmentOnLeaving = false;
  // A warp to another map hides it.
  bool hiddenByWarp = false;
  // It draws from the shop's pictures, which stay while any of their users
  // is open.
  bool shopPictures = false;
};

// One row per window, in the hub's order, so that a window added to the hub
// cannot go without saying where it belongs.
constexpr Places kPlaces[] = {
    {GameWindow::VisualDoc, "visual document"},
    {GameWindow::Hotkeys, "hotkey bar", true, false, false, true},
    {GameWindow::Paperdoll, "paperdoll", true, true},
    {GameWindow::Book, "book", true},
    {GameWindow::Bank, "bank", false, false, true},
    {GameWindow::Musician, "musician"},
    {GameWindow::Jukebox, "jukebox"},
    {GameWindow::Learn, "skill master", false, false, false, true},
    {GameWindow::Crafter, "crafter", false, false, true},
    {GameWindow::Shop, "shop", true, false, true, true},
    {GameWindow::Locker, "locker", false, false, false, true},
    {GameWindow::Law, "law office", false, false, false, true},
    {GameWindow::Inn, "inn", false, false, false, true},
    {GameWindow::Guild, "guild", false, false, true, true},
    {GameWindow::Report, "report window", false, false, false, true},
    {GameWindow::Dialog, "NPC dialog", true},
    {GameWindow::Memo, "information window", false, false, false, true},
    {GameWindow::Chest, "chest", true, false, true},
    {GameWindow::Barber, "barber", true},
    {GameWindow::Stat, "stats"},
    {GameWindow::Quest, "quests"},
    {GameWindow::Social, "friends and ignore lists", true},
    {GameWindow::MsgBoard, "message board", true},
    {GameWindow::Captcha, "captcha"},
    {GameWindow::Trade, "trade", true, false, true},
    {GameWindow::Priest, "priest (no window)"},
};
static_assert(std::size(kPlaces) == static_cast<std::size_t>(GameWindow::Count));

// Every purpose of each popup that has an action on its confirm; the others
// (message box notices 0, the lost connection's 1) do nothing there.
std::vector<std::int32_t> Range(std::int32_t first, std::int32_t last) {
  std::vector<std::int32_t> numbers;
  for (std::int32_t n = first; n <= last; ++n) numbers.push_back(n);
  return numbers;
}

class AssemblyWindowListsLoopTest : public testing::Test {
 protected:
  loop_test::SampleClient sample_;
  SdlDevices devices_;
  app::QuarvelAssembly assembly_{devices_};
  TMainForm form_{assembly_, devices_, {}};
};

TEST_F(AssemblyWindowListsLoopTest, EveryWindowIsOnEachListItBelongsTo) {
  ASSERT_TRUE(form_.Started());
  std::lock_guard lock(form_.WorldMutex());
  AnimationController& hub = *assembly_.Hub();
  const app::QuarvelAssembly::WindowLists lists = assembly_.Lists();

  for (std::size_t i = 0; i < std::size(kPlaces); ++i) {
    const Places& places = kPlaces[i];
    SCOPED_TRACE(places.name);
    ASSERT_EQ(static_cast<std::size_t>(places.window), i) << "out of the hub's order";
    GameWindowService* held = hub.Window(places.window);
    ASSERT_NE(held, nullptr) << "not held by the hub";
    const auto row = windows::RowOf(places.window);
    if (!row) continue;
    const auto* window = dynamic_cast<const windows::WindowController*>(held);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(lists.input.Window(*row), window) << "not in the input's row";
    EXPECT_NE(lists.drawing.At(*row), nullptr) << "not drawn";
    EXPECT_TRUE(lists.leaving.Hides().Holds(*row)) << "not hidden on leaving the game";
    if (places.resetOnLeaving) {
      EXPECT_TRUE(lists.leaving.Resets().Holds(*row)) << "not put back on leaving the game";
    }
    if (places.equipmentOnLeaving) {
      EXPECT_TRUE(lists.leaving.Clears().Holds(*row)) << "keeps the equipment on leaving";
    }
    EXPECT_EQ(lists.warpHides.Holds(*row), places.hiddenByWarp) << "a warp's hiding";
    if (places.shopPictures) {
      EXPECT_TRUE(lists.shopGraphics.Serves(*window)) << "not a user of the shop's pictures";
    }
  }

  // Every row is a popup or one of the hub's windows.
  for (std::size_t r = 0; r < ui::GameWindows::kRowCount; ++r) {
    const auto row = static_cast<windows::Row>(r);
    SCOPED_TRACE(r);
    EXPECT_NE(lists.drawing.At(row), nullptr) << "a row never drawn";
    if (windows::IsPopup(row)) continue;
    bool held = false;
    for (const Places& places : kPlaces) held = held || windows::RowOf(places.window) == row;
    EXPECT_TRUE(held) << "a row of no window the hub holds";
  }

  // An opening clears the others' open bytes only through what they
  // registered.
  for (const windows::ServiceWindows::Exclusion& exclusion : windows::ServiceWindows::kExclusions)
    for (std::size_t i = 0; i < exclusion.count; ++i)
      EXPECT_TRUE(lists.exclusions.Registered(exclusion.cleared[i]))
          << "row " << static_cast<int>(exclusion.cleared[i]) << " cannot be cleared";
}

TEST_F(AssemblyWindowListsLoopTest, EveryPageOfTheBottomPanelIsMadeAndDrawn) {
  ASSERT_TRUE(form_.Started());
  std::lock_guard lock(form_.WorldMutex());
  const app::QuarvelAssembly::WindowLists lists = assembly_.Lists();
  const ui::PanelTabs& pages = lists.pages;
  const std::pair<const char*, const void*> made[] = {{"chat", pages.chat.get()},
                                                      {"status", pages.status.get()},
                                                      {"player list", pages.playerList.get()},
                                                      {"group", pages.group.get()},
                                                      {"settings", pages.settings.get()},
                                                      {"news", pages.news.get()},
                                                      {"help", pages.help.get()},
                                                      {"inventory", pages.inventory.get()},
                                                      {"spells", pages.spells.get()},
                                                      {"skills", pages.skills.get()}};
  for (const auto& [name, page] : made) EXPECT_NE(page, nullptr) << "no " << name << " page";
  for (const std::int32_t tab : ui::BottomPanelRenderer::kTabOrder)
    EXPECT_NE(lists.pageDrawing.View(tab), nullptr) << "tab " << tab << " is never drawn";
}

TEST_F(AssemblyWindowListsLoopTest, EveryPopupPurposeHasItsConfirm) {
  ASSERT_TRUE(form_.Started());
  std::lock_guard lock(form_.WorldMutex());
  using Popup = input::PopupConfirms::Popup;
  const input::PopupConfirms& confirms = assembly_.Lists().confirms;
  std::vector<std::int32_t> amounts = Range(4, 11);
  amounts.insert(amounts.begin(), {1, 2});
  EXPECT_EQ(confirms.Purposes(Popup::kMessage), Range(2, 27));
  EXPECT_EQ(confirms.Purposes(Popup::kQuestion), Range(2, 4));
  EXPECT_EQ(confirms.Purposes(Popup::kInput), Range(0, 12));
  EXPECT_EQ(confirms.Purposes(Popup::kForm), Range(1, 5));
  EXPECT_EQ(confirms.Purposes(Popup::kAmount), amounts);
}

}  // namespace
}  // namespace core
