// The real assembly on the sample data, in the game through the loopback
// test server: every hook and service pointer the running client holds is
// connected, but for those on the list of hooks still waiting below.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/hook_census.h"
#include "core/sdl_devices.h"
#include "loops/sample_session.h"

namespace core {
namespace {

// Hooks whose behaviour is not wired yet, by the change that wires it. Each
// entry leaves this list with the change that connects it; the test fails
// while a connected hook still stands here.
const std::set<std::string> kPending = {
    // Items and interface: tooltips, notifications, item effects, drunk
    // chat, emotes and the weakness pop-up in the running client.
    "dispatch::ItemMessageServices::applyWarpRequest",
    "dispatch::ItemMessageServices::mapBusy",
    "dispatch::ItemMessageServices::placeSpell",
    "dispatch::ItemMessageServices::setDrunk",
    "dispatch::ItemMessageServices::startLevelUpEffect",
    "dispatch::ItemMessageServices::startRedrawCountdown",
    "dispatch::ItemMessageServices::storeWarpRequest",
    "input::ItemDropServices::disableInput",
    "input::MapClickServices::showPopupElement",
    "input::PanelDrags::inventoryTooltipWheel",
    "ui::ChatLineIndicatorServices::hasGuildTag",
    "ui::ChatServices::emotes",
    "ui::NotificationGraphicsServices::spellIcon",
    "ui::NotificationServices::requestIcon",
    "ui::NotificationServices::requestItemImage",
    "ui::SpellControllerServices::notify",
    "ui::SpellControllerServices::notifyPlain",
    "windows::HotkeyBarSources::itemDragged",
    "windows::InventoryGraphicsServices::drawTooltipFrame",
    "windows::InventoryGraphicsServices::drawTooltipText",
    "windows::InventoryInputServices::hideTooltip",
    "windows::InventoryInputServices::showTooltip",
    "windows::InventoryServices::equippedItems",
    "windows::ItemUseServices::clearEditFocus",
    "windows::ItemUseServices::hasSpell",
    "windows::ItemUseServices::notify",
    "windows::PaperdollController::Drawing::tooltipFrame",
    "windows::PaperdollController::Drawing::tooltipText",
    "windows::PaperdollServices::clearEditFocus",
    "windows::PaperdollServices::hideTooltip",
    "windows::PaperdollServices::showTooltip",
    // Leaving, warping and the small departures: the gold-drop warning and
    // the popups' places on leaving.
    "protocol::PacketOperator::DropWarningServices::confirmation",
    "protocol::PacketOperator::DropWarningServices::game",
    "protocol::PacketOperator::DropWarningServices::sfx",
    "protocol::PacketOperator::DropWarningServices::texts",
    "ui::InterfaceLinks::popups",
    "windows::PopupGraphicsServices::friendsOpen",
};

std::string Lines(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += "\n  " + name;
  return text;
}

TEST(AssemblyCensusLoopTest, InTheGameEveryHookIsConnected) {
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
  bool entered = false;
  std::thread player([&] {
    loop_test::Session session(form, assembly);
    entered =
        session.WaitForScreen(kScreenMain) && session.Play(server, "Quill7") && session.Enter();
    if (entered) {
      std::lock_guard lock(form.WorldMutex());
      unconnected = HookCensus::Unconnected();
    }
    loop_test::PushQuit();
  });
  form.Run();
  player.join();
  ASSERT_TRUE(entered) << server.Log();

  std::vector<std::string> unexpected;
  std::copy_if(unconnected.begin(), unconnected.end(), std::back_inserter(unexpected),
               [](const std::string& name) { return !kPending.contains(name); });
  std::vector<std::string> connectedSince;
  std::copy_if(kPending.begin(), kPending.end(), std::back_inserter(connectedSince),
               [&](const std::string& name) {
                 return std::find(unconnected.begin(), unconnected.end(), name) ==
                        unconnected.end();
               });
  EXPECT_TRUE(unexpected.empty()) << "left unconnected:" << Lines(unexpected);
  EXPECT_TRUE(connectedSince.empty())
      << "connected, still on the pending list:" << Lines(connectedSince);
}

}  // namespace
}  // namespace core
