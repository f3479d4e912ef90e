#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/shop_link.h"
#include "dispatch/dispatch_services.h"
#include "windows/crafter_controller.h"
#include "windows/crafter_window_graphics.h"
#include "windows/shop_controller.h"
#include "windows/shop_window_graphics.h"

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
class FrameCanvas;
class GamePopups;
class GameWindows;
class StatusController;
struct TooltipSources;
}  // namespace ui
namespace windows {
class GameWindowSet;
class ServiceWindows;
class SharedGraphics;
}  // namespace windows

namespace app {

// The shop and the crafter put together: both windows (owned by the hub, in
// their rows of the game windows), what they read of the inventory and the
// status, their drawings, the shop messages' reach and the popups' confirms.
class ShopScreen {
 public:
  struct Parts {
    // Holds the two windows.
    core::AnimationController& hub;
    const world::ItemValues* items = nullptr;
    const world::ClassValues* classes = nullptr;
    windows::InventoryController* inventory = nullptr;
    const ui::StatusController* status = nullptr;
    protocol::PacketOperator* requests = nullptr;
    ui::GamePopups* popups = nullptr;
    core::SfxControllerService* sfx = nullptr;
    const ui::TooltipSources* tooltipSources = nullptr;
    // The surfaces the shop shares with the other service windows, and the
    // open bytes their openings clear.
    windows::SharedGraphics* shopGraphics = nullptr;
    windows::ServiceWindows* exclusions = nullptr;
    graphics::GfxController* gfx = nullptr;
    windows::GameWindowSet* windows = nullptr;
    std::function<void(std::int32_t, const std::string&)> statusMessage{};
    std::function<std::string(std::int32_t)> text{};
    std::function<std::string(std::int32_t, bool)> pairedText{};
    std::function<void()> disableTyping{};
    std::function<void()> raiseViewportRedraw{};
    std::function<void(std::int32_t icon, const std::string& text)> quietSystemLine{};
  };

  explicit ShopScreen(Parts parts);

  void ConnectMessages(dispatch::DispatchServices& services);
  void ConnectConfirms(input::PopupConfirms& confirms);
  void ConnectDrawing(ui::FrameCanvas& canvas, const themes::FileThemes& theme,
                      ui::GameWindows& windows);
  // Leaving the game: both hidden without Close, the shop back at its place.
  void Leave();

  windows::ShopController& Shop() { return *shop_; }
  windows::CrafterController& Crafter() { return *crafter_; }

 private:
  Parts p_;
  ShopLink link_;
  windows::CrafterController* crafter_ = nullptr;  // owned by the hub
  windows::ShopController* shop_ = nullptr;        // owned by the hub
  std::unique_ptr<windows::ShopWindowGraphics> shopDrawing_;
  std::unique_ptr<windows::CrafterWindowGraphics> crafterDrawing_;
};

}  // namespace app
