#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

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
    protocol::PacketOperator* requests = nullptr;
    ui::GamePopups* popups = nullptr;
    core::SfxControllerService* sfx = nullptr;
    ui::ChatTextMeasurer* measurer = nullptr;
    // The surfaces the two windows share with the other service windows,
    // and the open bytes their openings clear.
    windows::SharedGraphics* shopGraphics = nullptr;
    windows::ServiceWindows* exclusions = nullptr;
    windows::GameWindowSet* windows = nullptr;
    LeavingWindowsLink* leaving = nullptr;
    std::function<std::string(std::int32_t)> text{};
    std::function<void()> raiseViewportRedraw{};
    std::function<void(const std::string& text, std::int32_t steps)> showCenterMessage{};
    std::function<std::array<std::int32_t, 3>()> maxima{};
  };

  explicit NpcServiceScreen(Parts parts);

  void ConnectMessages(dispatch::DispatchServices& services);
  void ConnectConfirms(input::PopupConfirms& confirms) const;
  // The presses on an innkeeper and on a law office name their windows.
  void ConnectMapClicks(input::MapClickServices& onMap);
  void ConnectDrawing(graphics::GfxController& gfx, ui::FrameCanvas& canvas,
                      const themes::FileThemes& theme, ui::GameWindows& windows);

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
