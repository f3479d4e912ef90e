#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "core/hook.h"
#include "platform/canvas.h"
#include "platform/colour.h"
#include "platform/surface.h"
#include "themes/file_themes.h"
#include "ui/panel_tab_view.h"

namespace graphics {
class InterfaceGraphics;
}

namespace ui {

class GroupController;
class PanelCanvas;

// The party page of the bottom panel: the thumb, each shown member's icon
// (the leader's apart) and row button over the page's picture, then the
// number of members and each shown member's name, level and "HP", then the
// health bars in their outlines; the two scroll arrows lit while the pointer
// is over them. It reads the party and takes its redraw flags; nothing is
// drawn while the interface pictures do not exist.
class GroupGraphics final : public PanelTabView {
 public:
  static constexpr int kScrollX = 569;
  static constexpr int kThumbTop = 366;
  static constexpr int kUpArrowY = 350;
  static constexpr int kDownArrowY = 432;
  static constexpr int kIconX = 108;
  static constexpr int kFirstRowY = 350;
  static constexpr int kRowStep = 14;
  static constexpr int kRowButtonX = 460;
  static constexpr int kRowButtonY = 351;
  static constexpr int kMemberIcon = 9;
  static constexpr int kLeaderIcon = 5;
  static constexpr int kCountRight = 580;
  static constexpr int kCountY = 332;
  static constexpr int kNameX = 124;
  static constexpr int kLevelX = 266;
  static constexpr int kHealthX = 325;
  static constexpr int kBarLeft = 351;
  static constexpr int kBarTop = 352;
  static constexpr int kBarBottom = 360;
  static constexpr std::uint8_t kFace = 1;
  static constexpr int kSize = 8;

  // The bar's colour by health percent: green above 40, yellow from 21, red
  // below (red low, as pens and brushes take them).
  static platform::Colour BarColour(std::int32_t percent);
  // The filled width: a percent outside 0..100 never leaves the outline.
  static int BarWidth(std::int32_t percent);

  GroupGraphics(GroupController& group, const themes::FileThemes& theme, PanelCanvas& canvas,
                platform::Surface& offscreen,
                std::function<const graphics::InterfaceGraphics*()> surfaces)
      : group_(group), theme_(theme), canvas_(canvas), offscreen_(offscreen) {
    surfaces_ = std::move(surfaces);
  }

  void DrawGroupPanel();
  // In its own text block; nothing when text cannot be drawn.
  void DrawGroupTexts();
  // Onto the off-screen surface.
  void DrawGroupHealthBars();
  void DrawGroupButtons();

  bool TakeRedraw() override;
  // The texts keep a text block of their own, so they are drawn with the
  // panel rather than inside the bottom panel's block.
  void DrawPanel() override {
    DrawGroupPanel();
    DrawGroupTexts();
    DrawGroupHealthBars();
  }
  bool TakeButtonsRedraw() override;
  void DrawButtons() override { DrawGroupButtons(); }

 private:
  // The shown members: first and one past the last.
  struct Rows {
    std::size_t first;
    std::size_t end;
  };
  Rows ShownRows() const;

  GroupController& group_;
  const themes::FileThemes& theme_;
  PanelCanvas& canvas_;
  platform::Surface& offscreen_;
  platform::Canvas shapes_;
  core::Hook<const graphics::InterfaceGraphics*()> surfaces_{"ui::GroupGraphics::surfaces_"};
};

}  // namespace ui
