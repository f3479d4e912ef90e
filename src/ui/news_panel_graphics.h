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

class NewslistController;
class PanelCanvas;

// The news page of the bottom panel: the thumb, a bullet before the first
// row of each news text and the rows shown, and the two scroll arrows, the
// down arrow lit under the pointer or while the news invites scrolling.
// Nothing is drawn while the interface pictures do not exist.
class NewsPanelGraphics final : public PanelTabView {
 public:
  static constexpr int kIconX = 108;
  static constexpr int kTextX = 124;
  static constexpr int kFirstRowY = 350;
  static constexpr int kRowStep = 14;
  static constexpr int kBulletIcon = 1;
  static constexpr std::uint8_t kFace = 1;
  static constexpr int kSize = 8;

  NewsPanelGraphics(NewslistController& news, const themes::FileThemes& theme, PanelCanvas& canvas,
                    std::function<const graphics::InterfaceGraphics*()> surfaces)
      : news_(news), theme_(theme), canvas_(canvas), surfaces_(std::move(surfaces)) {}

  void DrawNewsPanel();
  // In its own text block; nothing when text cannot be drawn.
  void DrawNewsTexts();
  void DrawNewsButtons();

  bool TakeRedraw() override;
  void DrawPanel() override {
    DrawNewsPanel();
    DrawNewsTexts();
  }
  bool TakeButtonsRedraw() override;
  void DrawButtons() override { DrawNewsButtons(); }

 private:
  NewslistController& news_;
  const themes::FileThemes& theme_;
  PanelCanvas& canvas_;
  std::function<const graphics::InterfaceGraphics*()> surfaces_;
};

}  // namespace ui
