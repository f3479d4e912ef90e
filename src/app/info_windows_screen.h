#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "dispatch/dispatch_services.h"
#include "input/panel_input.h"
#include "platform/url_opener.h"
#include "windows/memo_controller.h"
#include "windows/memo_picture.h"
#include "windows/memo_window_graphics.h"
#include "windows/report_controller.h"
#include "windows/report_window_graphics.h"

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

// The information and the report window put together: both windows (owned
// by the hub, in their rows of the game windows), the information window's
// picture, the web page's opener, their drawings, what the Info, Command and
// Announce messages reach and the report's confirms. The help tab opens the
// report window through it.
class InfoWindowsScreen final : public input::ReportWindowService {
 public:
  struct Parts {
    core::AnimationController& hub;
    core::ServicePtr<const world::ItemValues> items{"app::InfoWindowsScreen::Parts::items"};
    core::ServicePtr<const world::NpcValues> npcs{"app::InfoWindowsScreen::Parts::npcs"};
    core::ServicePtr<ui::ChatTextMeasurer> measurer{"app::InfoWindowsScreen::Parts::measurer"};
    core::ServicePtr<const ui::TooltipSources> tooltipSources{
        "app::InfoWindowsScreen::Parts::tooltipSources"};
    core::ServicePtr<core::SfxControllerService> sfx{"app::InfoWindowsScreen::Parts::sfx"};
    core::ServicePtr<protocol::PacketOperator> requests{"app::InfoWindowsScreen::Parts::requests"};
    core::ServicePtr<ui::GamePopups> popups{"app::InfoWindowsScreen::Parts::popups"};
    core::ServicePtr<windows::SharedGraphics> shopGraphics{
        "app::InfoWindowsScreen::Parts::shopGraphics"};
    core::ServicePtr<windows::ServiceWindows> exclusions{
        "app::InfoWindowsScreen::Parts::exclusions"};
    core::ServicePtr<graphics::GfxController> gfx{"app::InfoWindowsScreen::Parts::gfx"};
    core::ServicePtr<windows::GameWindowSet> windows{"app::InfoWindowsScreen::Parts::windows"};
    // The web page the report window's first link opens.
    std::string webAddress{};
    core::Hook<std::string(std::int32_t)> text{"app::InfoWindowsScreen::Parts::text"};
    core::Hook<std::string(std::int32_t, bool)> pairedText{
        "app::InfoWindowsScreen::Parts::pairedText"};
    core::Hook<void()> raiseViewportRedraw{"app::InfoWindowsScreen::Parts::raiseViewportRedraw"};
  };

  explicit InfoWindowsScreen(Parts parts);

  void ConnectMessages(dispatch::DispatchServices& services);
  void ConnectConfirms(input::PopupConfirms& confirms);
  void ConnectDrawing(ui::FrameCanvas& canvas, const themes::FileThemes& theme,
                      ui::GameWindows& windows);
  // Leaving the game: both hidden without Close, back at their places.
  void ConnectLeaving(LeavingWindowsLink& leaving);

  // The help tab.
  void Open(const std::string& title) override { report_->Open(title); }
  void AddLine(const std::string& text, const std::string& second) override {
    report_->AddLine(text, second, false);
  }

  windows::MemoController& Memo() { return *memo_; }
  windows::ReportController& Report() { return *report_; }

 private:
  Parts p_;
  platform::UrlOpener opener_;
  std::unique_ptr<windows::MemoPicture> picture_;
  windows::MemoController* memo_ = nullptr;      // owned by the hub
  windows::ReportController* report_ = nullptr;  // owned by the hub
  std::unique_ptr<windows::MemoWindowGraphics> memoDrawing_;
  std::unique_ptr<windows::ReportWindowGraphics> reportDrawing_;
};

}  // namespace app
