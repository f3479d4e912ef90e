#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/hook.h"
#include "core/sdl_devices.h"
#include "core/service_ptr.h"

namespace core {
class Config;
struct LoopWork;
}  // namespace core
namespace graphics {
class Fonts;
class InterfaceGraphics;
}  // namespace graphics
namespace input {
class PopupConfirms;
class SoundSwitchConfirms;
struct SoundSwitchServices;
}  // namespace input
namespace platform {
class Surface;
}
namespace themes {
class FileThemes;
}
namespace ui {
class BottomPanelRenderer;
class FontsChatMeasurer;
class HelpController;
class InterfaceController;
class NewslistController;
class OffscreenPanelCanvas;
class PanelRowsGraphics;
class SettingsController;
class SettingsPanelGraphics;
class StatusController;
class StatusPanelGraphics;
}  // namespace ui

namespace app {

class NewsLink;
class SettingsLink;
class StatusTabLink;
struct SettingsLinkServices;

// The status, settings, news and help pages of the bottom panel: their
// controllers put on the interface's pages, their drawings on the bottom
// panel, their steps on the logic tick, and the settings page's two
// questions on the popups' confirms.
class InfoPages {
 public:
  InfoPages();
  ~InfoPages();
  InfoPages(const InfoPages&) = delete;
  InfoPages& operator=(const InfoPages&) = delete;

  // The settings, news and help pages on the interface.
  void Create(ui::InterfaceController& ui, graphics::Fonts* fonts, SettingsLinkServices settings,
              core::Config& config);
  // What entering the game fills.
  NewsLink* News() const { return newsLink_.get(); }

  struct Drawing {
    ui::BottomPanelRenderer& panel;
    platform::Surface& offscreen;
    graphics::Fonts& fonts;
    const themes::FileThemes& theme;
    const core::Config& config;
    core::Hook<std::string(std::int32_t)> text{"app::InfoPages::Drawing::text"};
    core::Hook<const graphics::InterfaceGraphics*()> surfaces{"app::InfoPages::Drawing::surfaces"};
    core::ServicePtr<ui::StatusController> status{"app::InfoPages::Drawing::status"};
  };
  void AttachDrawing(Drawing drawing);

  void AddWork(core::LoopWork& work);

  // Purposes 5 and 6. The devices are the sound devices of the switch.
  void RegisterConfirms(input::PopupConfirms& confirms, input::SoundSwitchServices services);

 private:
  std::unique_ptr<ui::FontsChatMeasurer> measurer_;
  ui::NewslistController* news_ = nullptr;
  ui::HelpController* help_ = nullptr;
  ui::SettingsController* settings_ = nullptr;
  std::unique_ptr<NewsLink> newsLink_;
  std::unique_ptr<SettingsLink> settingsLink_;
  std::unique_ptr<StatusTabLink> statusLink_;
  std::unique_ptr<ui::OffscreenPanelCanvas> canvas_;
  std::unique_ptr<ui::StatusPanelGraphics> statusDrawing_;
  std::unique_ptr<ui::SettingsPanelGraphics> settingsDrawing_;
  std::unique_ptr<ui::PanelRowsGraphics> newsDrawing_;
  std::unique_ptr<ui::PanelRowsGraphics> helpDrawing_;
  core::SdlDevices devices_;
  std::unique_ptr<input::SoundSwitchConfirms> soundSwitch_;
};

}  // namespace app
