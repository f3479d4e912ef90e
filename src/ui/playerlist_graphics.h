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
class PlayerlistController;

// The player-list page of the bottom panel: the thumb, the filter mark and
// each shown player's icon over the page's picture, then the number of
// players shown and the shown rows' name, title, guild tag and class, and
// the two scroll arrows lit while the pointer is over them. It reads the
// player list and takes its redraw flags; nothing is drawn while the
// interface pictures do not exist.
class PlayerlistGraphics final : public PanelTabView {
 public:
  static constexpr int kScrollX = 569;
  static constexpr int kThumbTop = 366;
  static constexpr int kUpArrowY = 350;
  static constexpr int kDownArrowY = 432;
  static constexpr platform::Point kFilterMarkAt{106, 332};
  static constexpr int kIconX = 108;
  static constexpr int kFirstRowY = 350;
  static constexpr int kRowStep = 14;
  static constexpr int kCountRight = 580;
  static constexpr int kCountY = 332;
  // The columns: name, title, guild tag, class.
  static constexpr int kNameX = 124;
  static constexpr int kTitleX = 261;
  static constexpr int kGuildX = 405;
  static constexpr int kClassX = 460;
  static constexpr std::uint8_t kFace = 1;
  static constexpr int kSize = 8;

  // The small icon of a player's icon code text: "4" 12, "9" 13, "5" 14,
  // "10" 15, "6" 10, anything else 9.
  static int IconOf(const std::string& code);

  PlayerlistGraphics(PlayerlistController& list, const themes::FileThemes& theme,
                     PanelCanvas& canvas,
                     std::function<const graphics::InterfaceGraphics*()> surfaces)
      : list_(list), theme_(theme), canvas_(canvas) {
    surfaces_ = std::move(surfaces);
  }

  void DrawPlayerListPanel();
  // In its own text block; nothing when text cannot be drawn.
  void DrawPlayerListTexts();
  void DrawPlayerListButtons();

  bool TakeRedraw() override;
  // The texts keep a text block of their own, so they are drawn with the
  // panel rather than inside the bottom panel's block.
  void DrawPanel() override {
    DrawPlayerListPanel();
    DrawPlayerListTexts();
  }
  bool TakeButtonsRedraw() override;
  void DrawButtons() override { DrawPlayerListButtons(); }

 private:
  // The shown players the page shows: first and one past the last.
  struct Rows {
    std::size_t first;
    std::size_t end;
  };
  Rows ShownRows() const;

  PlayerlistController& list_;
  const themes::FileThemes& theme_;
  PanelCanvas& canvas_;
  core::Hook<const graphics::InterfaceGraphics*()> surfaces_{"ui::PlayerlistGraphics::surfaces_"};
};

}  // namespace ui
