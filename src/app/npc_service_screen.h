#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "dispatch/dispatch_services.h"
#include "input/map_click_services.h"
#include "windows/inn_controller.h"
#include "windows/law_controller.h"
#include "windows/priest_controller.h"
#include "windows/service_pages_graphics.h"
#include "windows/window_controller.h"
#include "windows/window_orders.h"

namespace core {
class AnimationController;
}
namespace graphics {
class GfxController;
}
namespace input {
class PopupConfirms;
}
namespace themes {
class FileThemes;
}
namespace ui {
class ChatTextMeasurer;
class FrameCanvas;
class GamePopups;
class GameWindows;
}  // namespace ui
namespace windows {
class GameWindowSet;
class ServiceWindows;
class SharedGraphics;
}  // namespace windows

namespace app {

class LeavingWindowsLink;

// The priest, the inn and the law office put together: the priest's number
// and the two windows (held by the hub, the windows in their rows of the
// game windows), what their messages and the map view's NPC presses reach,
// their popups' confirms and their drawing.
class NpcServiceScreen {
 public:
  struct Parts {
    core::AnimationController& hub;
    core::ServicePtr<protocol::PacketOperator> requests{"app::NpcServiceScreen::Parts::requests"};
    core::ServicePtr<ui::GamePopups> popups{"app::NpcServiceScreen::Parts::popups"};
    core::ServicePtr<core::SfxControllerService> sfx{"app::NpcServiceScreen::Parts::sfx"};
    core::ServicePtr<ui::ChatTextMeasurer> measurer{"app::NpcServiceScreen::Parts::measurer"};
    // The surfaces the two windows share with the other service windows,
    // and the open bytes their openings clear.
    core::ServicePtr<windows::SharedGraphics> shopGraphics{
        "app::NpcServiceScreen::Parts::shopGraphics"};
    core::ServicePtr<windows::ServiceWindows> exclusions{
        "app::NpcServiceScreen::Parts::exclusions"};
    core::ServicePtr<windows::GameWindowSet> windows{"app::NpcServiceScreen::Parts::windows"};
    core::Hook<std::string(std::int32_t)> text{"app::NpcServiceScreen::Parts::text"};
    core::Hook<void()> raiseViewportRedraw{"app::NpcServiceScreen::Parts::raiseViewportRedraw"};
    core::Hook<void(const std::string& text, std::int32_t steps)> showCenterMessage{
        "app::NpcServiceScreen::Parts::showCenterMessage"};
    core::Hook<std::array<std::int32_t, 3>()> maxima{"app::NpcServiceScreen::Parts::maxima"};
  };

  explicit NpcServiceScreen(Parts parts);

  void ConnectMessages(dispatch::DispatchServices& services);
  void ConnectConfirms(input::PopupConfirms& confirms) const;
  // The presses on an innkeeper and on a law office name their windows.
  void ConnectMapClicks(input::MapClickServices& onMap);
  void ConnectDrawing(graphics::GfxController& gfx, ui::FrameCanvas& canvas,
                      const themes::FileThemes& theme, ui::GameWindows& windows);
  // Leaving the game hides both where they stand, without closing them.
  void ConnectLeaving(LeavingWindowsLink& leaving);

 private:
  windows::ServicePagesServices PageServices(windows::Row row,
                                             const windows::WindowController*& window) const;

  Parts p_;
  windows::PriestController* priest_ = nullptr;  // owned by the hub
  std::unique_ptr<windows::InnController> inn_;
  std::unique_ptr<windows::LawController> law_;
  const windows::WindowController* innWindow_ = nullptr;  // owned by the hub
  const windows::WindowController* lawWindow_ = nullptr;  // owned by the hub
  std::unique_ptr<windows::ServicePagesGraphics> innDrawing_;
  std::unique_ptr<windows::ServicePagesGraphics> lawDrawing_;
};

}  // namespace app
