#pragma once

#include <cstdint>
#include <string>

#include "platform/geometry.h"
#include "ui/game_windows.h"
#include "windows/shop_window_graphics.h"

namespace windows {

class TradeController;

// The trade window on the off-screen surface while it is open: its
// background, the hovered own row's light, the arrows, each list's shown
// rows with slot frame and item picture, the thumbs; the agree and cancel
// buttons; the names, agreement labels and the rows' names and amounts;
// then the partner picture's tooltip.
class TradeWindowGraphics final : public ui::GameWindow {
 public:
  static constexpr int kAgreeRow = 4;
  static constexpr int kCancelRow = 1;
  // Gold is drawn as a pile by its amount.
  static constexpr int kSmallestPile = 134;

  TradeWindowGraphics(const TradeController& trade, graphics::GfxController& gfx,
                      ui::FrameCanvas& canvas, ServiceDrawingSources sources)
      : trade_(trade), gfx_(gfx), canvas_(canvas), sources_(std::move(sources)) {}

  // The picture of an offer: the gold pile by the amount for gold, else the
  // item's ground picture; below 0, none.
  static int PictureOf(const world::ItemValues* items, std::int32_t item, std::int32_t amount);

  bool IsOpen() const override;
  void DrawWindow() override;
  void DrawButtons() override;
  void DrawTexts() override;
  void DrawTooltipFrame() override;
  void DrawTooltipText() override;

 private:
  std::string Text(std::int32_t n) const { return sources_.text ? sources_.text(n) : ""; }

  const TradeController& trade_;
  graphics::GfxController& gfx_;
  ui::FrameCanvas& canvas_;
  ServiceDrawingSources sources_;
};

}  // namespace windows
