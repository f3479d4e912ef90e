/*
 * Declares TradeScreen, which builds and wires the trade window from a Parts bundle. Parts names
 * the hub that ends up owning the controller, along with optional services and hooks. The
 * constructor makes the controller. The Connect methods, called after it, hand closures over these
 * parts to the dispatch services, the popup confirms and the game windows.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"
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
    core::ServicePtr<const world::ItemValues> items{"app::TradeScreen::Parts::items"};
    core::ServicePtr<windows::InventoryController> inventory{"app::TradeScreen::Parts::inventory"};
    // Source of the gold that the trade messages read and of the weight that the confirms check.
    core::ServicePtr<const ui::StatusController> status{"app::TradeScreen::Parts::status"};
    // Holds the pending requester, which the messages set and the confirms read.
    core::ServicePtr<ui::InterfaceController> interfaceController{
        "app::TradeScreen::Parts::interfaceController"};
    core::ServicePtr<protocol::PacketOperator> requests{"app::TradeScreen::Parts::requests"};
    core::ServicePtr<ui::GamePopups> popups{"app::TradeScreen::Parts::popups"};
    core::ServicePtr<core::SfxControllerService> sfx{"app::TradeScreen::Parts::sfx"};
    core::ServicePtr<const ui::TooltipSources> tooltipSources{
        "app::TradeScreen::Parts::tooltipSources"};
    // Optional: without it the shared graphics has no operations and ConnectDrawing attaches
    // nothing.
    core::ServicePtr<graphics::GfxController> gfx{"app::TradeScreen::Parts::gfx"};
    // Used to attach the window and to ask whether the chest window is open.
    core::ServicePtr<windows::GameWindowSet> windows{"app::TradeScreen::Parts::windows"};
    core::Hook<void(std::int32_t, const std::string&)> statusMessage{
        "app::TradeScreen::Parts::statusMessage"};
    core::Hook<std::string(std::int32_t)> text{"app::TradeScreen::Parts::text"};
    core::Hook<std::string(std::int32_t, bool)> pairedText{"app::TradeScreen::Parts::pairedText"};
    core::Hook<void()> disableTyping{"app::TradeScreen::Parts::disableTyping"};
    core::Hook<void()> raiseViewportRedraw{"app::TradeScreen::Parts::raiseViewportRedraw"};
  };

  // The controller keeps a pointer to graphics_, so the object must stay where it was made.
  explicit TradeScreen(Parts parts);

  void ConnectMessages(dispatch::DispatchServices& services);
  void ConnectConfirms(input::PopupConfirms& confirms);
  void ConnectDrawing(ui::FrameCanvas& canvas, const themes::FileThemes& theme,
                      ui::GameWindows& windows);
  // Valid once the constructor has run; the hub owns what it returns.
  windows::TradeController& Trade() { return *trade_; }

 private:
  Parts p_;
  // Handed to the controller through its services, and the controller is added as one of its
  // users.
  windows::SharedGraphics graphics_;
  windows::TradeController* trade_ = nullptr;  // owned by the hub
  // Made by ConnectDrawing only when gfx is set, and empty otherwise.
  std::unique_ptr<windows::TradeWindowGraphics> drawing_;
};

}  // namespace app
