#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/shop_link.h"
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

// The bank, the locker and the chest put together: the three windows (owned
// by the hub, in their rows of the game windows), what they read of the
// inventory and the status, their messages' reach, the popups' confirms and
// their drawing.
class StoreScreen {
 public:
  struct Parts {
    // Holds the three windows.
    core::AnimationController& hub;
    const world::ItemValues* items = nullptr;
    windows::InventoryController* inventory = nullptr;
    const ui::StatusController* status = nullptr;
    protocol::PacketOperator* requests = nullptr;
    ui::GamePopups* popups = nullptr;
    const ui::TooltipSources* tooltipSources = nullptr;
    // The surfaces the locker shares with the shop, and the open bytes the
    // service windows' openings clear.
    windows::SharedGraphics* shopGraphics = nullptr;
    windows::ServiceWindows* exclusions = nullptr;
    graphics::GfxController* gfx = nullptr;
    windows::GameWindowSet* windows = nullptr;
    std::function<void(std::int32_t, const std::string&)> statusMessage{};
    std::function<std::string(std::int32_t)> text{};
    std::function<std::string(std::int32_t, bool)> pairedText{};
    std::function<void()> disableTyping{};
    std::function<void()> raiseViewportRedraw{};
  };

  explicit StoreScreen(Parts parts);

  // The stores' messages; a warp also hides the bank and the chest, after
  // what the map change already hid.
  void ConnectMessages(dispatch::DispatchServices& services);
  void ConnectConfirms(input::PopupConfirms& confirms);
  void ConnectDrawing(ui::FrameCanvas& canvas, const themes::FileThemes& theme,
                      ui::GameWindows& windows);
  // Leaving the game: the bank and the chest close (the chest back at its
  // place), the locker is hidden so that no holderless locker takes the
  // next entry's presses.
  void Leave();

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
