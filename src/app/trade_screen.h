#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "dispatch/dispatch_services.h"
#include "windows/shared_graphics.h"
#include "windows/trade_controller.h"
#include "windows/trade_window_graphics.h"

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
class InterfaceController;
class StatusController;
struct TooltipSources;
}  // namespace ui
namespace windows {
class GameWindowSet;
}

namespace app {

// The trade window put together: the window (owned by the hub, in its row
// of the game windows), its graphics holder, the trade messages' reach and
// the popups' confirms.
class TradeScreen {
 public:
  struct Parts {
    // Holds the window.
    core::AnimationController& hub;
    const world::ItemValues* items = nullptr;
    windows::InventoryController* inventory = nullptr;
    const ui::StatusController* status = nullptr;
    ui::InterfaceController* interfaceController = nullptr;
    protocol::PacketOperator* requests = nullptr;
    ui::GamePopups* popups = nullptr;
    core::SfxControllerService* sfx = nullptr;
    const ui::TooltipSources* tooltipSources = nullptr;
    graphics::GfxController* gfx = nullptr;
    windows::GameWindowSet* windows = nullptr;
    std::function<void(std::int32_t, const std::string&)> statusMessage{};
    std::function<std::string(std::int32_t)> text{};
    std::function<std::string(std::int32_t, bool)> pairedText{};
    std::function<void()> disableTyping{};
    std::function<void()> raiseViewportRedraw{};
  };

  explicit TradeScreen(Parts parts);

  void ConnectMessages(dispatch::DispatchServices& services);
  void ConnectConfirms(input::PopupConfirms& confirms);
  void ConnectDrawing(ui::FrameCanvas& canvas, const themes::FileThemes& theme,
                      ui::GameWindows& windows);
  windows::TradeController& Trade() { return *trade_; }

 private:
  Parts p_;
  windows::SharedGraphics graphics_;
  windows::TradeController* trade_ = nullptr;  // owned by the hub
  std::unique_ptr<windows::TradeWindowGraphics> drawing_;
};

}  // namespace app
