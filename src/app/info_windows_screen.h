#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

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

// The information and the report window put together: both windows (owned
// by the hub, in their rows of the game windows), the information window's
// picture, the web page's opener, their drawings, what the Info, Command and
// Announce messages reach and the report's confirms. The help tab opens the
// report window through it.
class InfoWindowsScreen final : public input::ReportWindowService {
 public:
  struct Parts {
    core::AnimationController& hub;
    const world::ItemValues* items = nullptr;
    const world::NpcValues* npcs = nullptr;
    ui::ChatTextMeasurer* measurer = nullptr;
    const ui::TooltipSources* tooltipSources = nullptr;
    core::SfxControllerService* sfx = nullptr;
    protocol::PacketOperator* requests = nullptr;
    ui::GamePopups* popups = nullptr;
    windows::SharedGraphics* shopGraphics = nullptr;
    windows::ServiceWindows* exclusions = nullptr;
    graphics::GfxController* gfx = nullptr;
    windows::GameWindowSet* windows = nullptr;
    // The web page the report window's first link opens.
    std::string webAddress{};
    std::function<std::string(std::int32_t)> text{};
    std::function<std::string(std::int32_t, bool)> pairedText{};
    std::function<void()> raiseViewportRedraw{};
  };

  explicit InfoWindowsScreen(Parts parts);

  void ConnectMessages(dispatch::DispatchServices& services);
  void ConnectConfirms(input::PopupConfirms& confirms);
  void ConnectDrawing(ui::FrameCanvas& canvas, const themes::FileThemes& theme,
                      ui::GameWindows& windows);
  // Leaving the game: both hidden without Close, back at their places.
  void Leave();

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
