#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/shop_link.h"
#include "core/hook.h"
#include "core/service_ptr.h"
#include "dispatch/dispatch_services.h"
#include "windows/bank_controller.h"
#include "windows/bank_window_graphics.h"
#include "windows/chest_controller.h"
#include "windows/chest_window_graphics.h"
#include "windows/locker_controller.h"
#include "windows/locker_window_graphics.h"

namespace core {
class AnimationController;
}
namespace graphics {
class GfxController;
}
namespace input {
class PopupConfirms;
}
namespace ui {
class GamePopups;
class StatusController;
struct TooltipSources;
}  // namespace ui
namespace windows {
class GameWindowSet;
class ServiceWindows;
class SharedGraphics;
}  // namespace windows

namespace app {

class LeavingWindowsLink;

// The bank, the locker and the chest put together: the three windows (owned
// by the hub, in their rows of the game windows), what they read of the
// inventory and the status, their messages' reach, the popups' confirms and
// their drawing.
class StoreScreen {
 public:
  struct Parts {
    // Holds the three windows.
    core::AnimationController& hub;
    core::ServicePtr<const world::ItemValues> items{"app::StoreScreen::Parts::items"};
    core::ServicePtr<windows::InventoryController> inventory{"app::StoreScreen::Parts::inventory"};
    core::ServicePtr<const ui::StatusController> status{"app::StoreScreen::Parts::status"};
    core::ServicePtr<protocol::PacketOperator> requests{"app::StoreScreen::Parts::requests"};
    core::ServicePtr<ui::GamePopups> popups{"app::StoreScreen::Parts::popups"};
    core::ServicePtr<const ui::TooltipSources> tooltipSources{
        "app::StoreScreen::Parts::tooltipSources"};
    // The surfaces the locker shares with the shop, and the open bytes the
    // service windows' openings clear.
    core::ServicePtr<windows::SharedGraphics> shopGraphics{"app::StoreScreen::Parts::shopGraphics"};
    core::ServicePtr<windows::ServiceWindows> exclusions{"app::StoreScreen::Parts::exclusions"};
    core::ServicePtr<graphics::GfxController> gfx{"app::StoreScreen::Parts::gfx"};
    core::ServicePtr<windows::GameWindowSet> windows{"app::StoreScreen::Parts::windows"};
    core::Hook<void(std::int32_t, const std::string&)> statusMessage{
        "app::StoreScreen::Parts::statusMessage"};
    core::Hook<std::string(std::int32_t)> text{"app::StoreScreen::Parts::text"};
    core::Hook<std::string(std::int32_t, bool)> pairedText{"app::StoreScreen::Parts::pairedText"};
    core::Hook<void()> disableTyping{"app::StoreScreen::Parts::disableTyping"};
    core::Hook<void()> raiseViewportRedraw{"app::StoreScreen::Parts::raiseViewportRedraw"};
  };

  explicit StoreScreen(Parts parts);

  void ConnectMessages(dispatch::DispatchServices& services);
  void ConnectConfirms(input::PopupConfirms& confirms);
  void ConnectDrawing(ui::FrameCanvas& canvas, const themes::FileThemes& theme,
                      ui::GameWindows& windows);
  // Leaving the game: the bank and the chest close (the chest back at its
  // place), the locker is hidden so that no holderless locker takes the
  // next entry's presses.
  void ConnectLeaving(LeavingWindowsLink& leaving);

  windows::BankController& Bank() { return *bank_; }
  windows::LockerController& Locker() { return *locker_; }
  windows::ChestController& Chest() { return *chest_; }

 private:
  windows::TakeCheck::Services TakeServices();

  Parts p_;
  ShopLink link_;
  windows::BankController* bank_ = nullptr;      // owned by the hub
  windows::LockerController* locker_ = nullptr;  // owned by the hub
  windows::ChestController* chest_ = nullptr;    // owned by the hub
  std::unique_ptr<windows::BankWindowGraphics> bankDrawing_;
  std::unique_ptr<windows::LockerWindowGraphics> lockerDrawing_;
  std::unique_ptr<windows::ChestWindowGraphics> chestDrawing_;
};

}  // namespace app
