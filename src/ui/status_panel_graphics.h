#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/hook.h"
#include "platform/geometry.h"
#include "themes/file_themes.h"
#include "ui/panel_tab_view.h"

namespace graphics {
class InterfaceGraphics;
}

namespace ui {

class PanelCanvas;
class StatusTabValues;

// The status page of the bottom panel: the six training buttons while there
// are stat points to spend (lit in the second half of their blink), then the
// own character's values in four columns: the base stats, HP, TP, damage and
// the combat values, name, guild, weight and points, gold, experience and the
// alignment's name, and the level in the corner. Nothing is drawn while the
// interface pictures do not exist.
class StatusPanelGraphics final : public PanelTabView {
 public:
  static constexpr int kStatsX = 153;
  static constexpr int kCombatX = 261;
  static constexpr int kNamesX = 382;
  static constexpr int kGoldX = 482;
  static constexpr int kLevelX = 554;
  static constexpr int kFirstRowY = 338;
  static constexpr int kRowStep = 18;
  static constexpr platform::Point kTrainingAt{208, 337};
  static constexpr std::int32_t kBlinkLit = 5;
  static constexpr std::uint8_t kFace = 1;
  static constexpr int kSize = 8;

  // The name of an alignment value, from "Demonic" to "Pure".
  static std::string AlignmentName(std::int32_t alignment);

  StatusPanelGraphics(StatusTabValues& values, const themes::FileThemes& theme, PanelCanvas& canvas,
                      std::function<const graphics::InterfaceGraphics*()> surfaces)
      : values_(values), theme_(theme), canvas_(canvas) {
    surfaces_ = std::move(surfaces);
  }

  void DrawTrainingButtons();
  // In its own text block; nothing when text cannot be drawn.
  void DrawStatusTexts();

  bool TakeRedraw() override;
  void DrawPanel() override { DrawStatusTexts(); }
  // The training buttons blink on every pass of the page.
  void DrawEveryPass() override { DrawTrainingButtons(); }

 private:
  StatusTabValues& values_;
  const themes::FileThemes& theme_;
  PanelCanvas& canvas_;
  core::Hook<const graphics::InterfaceGraphics*()> surfaces_{"ui::StatusPanelGraphics::surfaces_"};
};

}  // namespace ui
