#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "core/hook.h"
#include "themes/file_themes.h"
#include "ui/panel_tab_view.h"

namespace graphics {
class InterfaceGraphics;
}

namespace ui {

class PanelCanvas;
class PanelRows;

// A list page of the bottom panel, the news and the help: the thumb, the
// bullets of the rows shown and their texts (underlined where the row says),
// and the two scroll arrows, each plain or lit. Nothing is drawn while the
// interface pictures do not exist.
class PanelRowsGraphics final : public PanelTabView {
 public:
  static constexpr int kScrollX = 569;
  static constexpr int kThumbTop = 366;
  static constexpr int kUpArrowY = 350;
  static constexpr int kDownArrowY = 432;
  static constexpr int kIconX = 108;
  static constexpr int kTextX = 124;
  static constexpr int kFirstRowY = 350;
  static constexpr int kRowStep = 14;
  static constexpr int kShownRows = 7;
  static constexpr int kBulletIcon = 1;
  static constexpr std::uint8_t kFace = 1;
  static constexpr int kSize = 8;

  PanelRowsGraphics(PanelRows& rows, const themes::FileThemes& theme, PanelCanvas& canvas,
                    std::function<const graphics::InterfaceGraphics*()> surfaces)
      : rows_(rows), theme_(theme), canvas_(canvas) {
    surfaces_ = std::move(surfaces);
  }

  void DrawRowsPanel();
  // In its own text block; nothing when text cannot be drawn.
  void DrawRowsTexts();
  void DrawArrows();

  bool TakeRedraw() override;
  void DrawPanel() override {
    DrawRowsPanel();
    DrawRowsTexts();
  }
  bool TakeButtonsRedraw() override;
  void DrawButtons() override { DrawArrows(); }

 private:
  // The rows shown: first and one past the last.
  struct Shown {
    std::size_t first;
    std::size_t end;
  };
  Shown ShownRows() const;

  PanelRows& rows_;
  const themes::FileThemes& theme_;
  PanelCanvas& canvas_;
  core::Hook<const graphics::InterfaceGraphics*()> surfaces_{"ui::PanelRowsGraphics::surfaces_"};
};

}  // namespace ui
