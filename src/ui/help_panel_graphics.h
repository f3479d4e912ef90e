#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "themes/file_themes.h"
#include "ui/panel_tab_view.h"

namespace graphics {
class InterfaceGraphics;
}

namespace ui {

class HelpController;
class PanelCanvas;

// The help page of the bottom panel: the thumb, the bullets of the rows
// shown and their texts, emphasised rows and link rows underlined, and the
// two scroll arrows lit under the pointer. Nothing is drawn while the
// interface pictures do not exist.
class HelpPanelGraphics final : public PanelTabView {
 public:
  static constexpr int kIconX = 108;
  static constexpr int kTextX = 124;
  static constexpr int kFirstRowY = 350;
  static constexpr int kRowStep = 14;
  static constexpr int kBulletIcon = 1;
  static constexpr std::uint8_t kFace = 1;
  static constexpr int kSize = 8;

  HelpPanelGraphics(HelpController& help, const themes::FileThemes& theme, PanelCanvas& canvas,
                    std::function<const graphics::InterfaceGraphics*()> surfaces)
      : help_(help), theme_(theme), canvas_(canvas), surfaces_(std::move(surfaces)) {}

  void DrawHelpPanel();
  // In its own text block; nothing when text cannot be drawn.
  void DrawHelpTexts();
  void DrawHelpButtons();

  bool TakeRedraw() override;
  void DrawPanel() override {
    DrawHelpPanel();
    DrawHelpTexts();
  }
  bool TakeButtonsRedraw() override;
  void DrawButtons() override { DrawHelpButtons(); }

 private:
  HelpController& help_;
  const themes::FileThemes& theme_;
  PanelCanvas& canvas_;
  std::function<const graphics::InterfaceGraphics*()> surfaces_;
};

}  // namespace ui
