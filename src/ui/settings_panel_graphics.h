#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/hook.h"
#include "themes/file_themes.h"
#include "ui/panel_tab_view.h"

namespace core {
class Config;
}
namespace graphics {
class InterfaceGraphics;
}

namespace ui {

class PanelCanvas;
class SettingsController;

// The settings page of the bottom panel: the ten entries' buttons and the
// help button, each lit under the pointer, and beside each entry what its
// setting is now ("on", "off", a volume, the keyboard layout, the language,
// the filter's two steps) in language texts. Nothing is drawn while the
// interface pictures do not exist.
class SettingsPanelGraphics final : public PanelTabView {
 public:
  static constexpr int kLeftButtonX = 317;
  static constexpr int kRightButtonX = 557;
  static constexpr int kFirstButtonY = 355;
  static constexpr int kLeftTextX = 222;
  static constexpr int kRightTextX = 462;
  static constexpr int kFirstTextY = 356;
  static constexpr int kRowStep = 18;
  static constexpr int kHelpButtonX = 556;
  static constexpr int kHelpButtonY = 330;
  static constexpr std::int32_t kOnText = 44;
  static constexpr std::int32_t kOffText = 45;
  static constexpr std::int32_t kFirstLayoutText = 254;
  static constexpr std::int32_t kLanguageText = 48;
  static constexpr std::int32_t kFilterText = 46;
  static constexpr std::int32_t kFilterAllText = 47;
  static constexpr std::uint8_t kFace = 1;
  static constexpr int kSize = 8;

  SettingsPanelGraphics(SettingsController& settings, const core::Config& config,
                        std::function<std::string(std::int32_t)> text,
                        const themes::FileThemes& theme, PanelCanvas& canvas,
                        std::function<const graphics::InterfaceGraphics*()> surfaces)
      : settings_(settings), config_(config), theme_(theme), canvas_(canvas) {
    text_ = std::move(text);
    surfaces_ = std::move(surfaces);
  }

  // A volume as the page shows it: "on" at 100 or more, "off" at 0 or less,
  // else the number and "% vol.".
  std::string VolumeText(std::int32_t volume) const;
  // The texts of the ten entries, left column first.
  std::array<std::string, 10> EntryTexts() const;

  void DrawSettingsPanel();
  // In its own text block; nothing when text cannot be drawn.
  void DrawSettingsTexts();

  bool TakeRedraw() override;
  void DrawPanel() override {
    DrawSettingsPanel();
    DrawSettingsTexts();
  }

 private:
  std::string Text(std::int32_t n) const { return text_ ? text_(n) : ""; }
  std::string OnOff(bool on) const { return Text(on ? kOnText : kOffText); }

  SettingsController& settings_;
  const core::Config& config_;
  core::Hook<std::string(std::int32_t)> text_{"ui::SettingsPanelGraphics::text_"};
  const themes::FileThemes& theme_;
  PanelCanvas& canvas_;
  core::Hook<const graphics::InterfaceGraphics*()> surfaces_{
      "ui::SettingsPanelGraphics::surfaces_"};
};

}  // namespace ui
