#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/shop_link.h"
#include "core/hook.h"
#include "core/service_ptr.h"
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

class LeavingWindowsLink;

// The shop and the crafter put together: both windows (owned by the hub, in
// their rows of the game windows), what they read of the inventory and the
// status, their drawings, the shop messages' reach and the popups' confirms.
class ShopScreen {
 public:
  struct Parts {
    // Holds the two windows.
    core::AnimationController& hub;
    core::ServicePtr<const world::ItemValues> items{"app::ShopScreen::Parts::items"};
    core::ServicePtr<const world::ClassValues> classes{"app::ShopScreen::Parts::classes"};
    core::ServicePtr<windows::InventoryController> inventory{"app::ShopScreen::Parts::inventory"};
    core::ServicePtr<const ui::StatusController> status{"app::ShopScreen::Parts::status"};
    core::ServicePtr<protocol::PacketOperator> requests{"app::ShopScreen::Parts::requests"};
    core::ServicePtr<ui::GamePopups> popups{"app::ShopScreen::Parts::popups"};
    core::ServicePtr<core::SfxControllerService> sfx{"app::ShopScreen::Parts::sfx"};
    core::ServicePtr<const ui::TooltipSources> tooltipSources{
        "app::ShopScreen::Parts::tooltipSources"};
    // The surfaces the shop shares with the other service windows, and the
    // open bytes their openings clear.
    core::ServicePtr<windows::SharedGraphics> shopGraphics{"app::ShopScreen::Parts::shopGraphics"};
    core::ServicePtr<windows::ServiceWindows> exclusions{"app::ShopScreen::Parts::exclusions"};
    core::ServicePtr<graphics::GfxController> gfx{"app::ShopScreen::Parts::gfx"};
    core::ServicePtr<windows::GameWindowSet> windows{"app::ShopScreen::Parts::windows"};
    core::Hook<void(std::int32_t, const std::string&)> statusMessage{
        "app::ShopScreen::Parts::statusMessage"};
    core::Hook<std::string(std::int32_t)> text{"app::ShopScreen::Parts::text"};
    core::Hook<std::string(std::int32_t, bool)> pairedText{"app::ShopScreen::Parts::pairedText"};
    core::Hook<void()> disableTyping{"app::ShopScreen::Parts::disableTyping"};
    core::Hook<void()> raiseViewportRedraw{"app::ShopScreen::Parts::raiseViewportRedraw"};
    core::Hook<void(std::int32_t icon, const std::string& text)> quietSystemLine{
        "app::ShopScreen::Parts::quietSystemLine"};
  };

  explicit ShopScreen(Parts parts);

  void ConnectMessages(dispatch::DispatchServices& services);
  void ConnectConfirms(input::PopupConfirms& confirms);
  void ConnectDrawing(ui::FrameCanvas& canvas, const themes::FileThemes& theme,
                      ui::GameWindows& windows);
  // Leaving the game: both hidden without Close, the shop back at its place.
  void ConnectLeaving(LeavingWindowsLink& leaving);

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
