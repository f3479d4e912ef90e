#pragma once

#include <cstdint>
#include <string>

#include "platform/geometry.h"
#include "ui/game_windows.h"
#include "windows/shop_window_graphics.h"

namespace graphics {
class GfxController;
}
namespace ui {
class FrameCanvas;
}

namespace windows {

class CrafterController;
struct CraftIngredient;

// The crafter window on the off-screen surface while it is open: its body,
// each box with its light, frame, slot frame, blinking mark and item
// picture, the signs between the boxes; its buttons; its title, whether the
// recipe can be made and each box's amounts; then the hovered box's tooltip
// over the texts.
class CrafterWindowGraphics final : public ui::GameWindow {
 public:
  static constexpr int kHighlightAlpha = 130;
  static constexpr int kCloseRow = 1;
  static constexpr int kCraftRow = 4;
  static constexpr std::uint8_t kFace = 1;
  static constexpr int kCaptionSize = 10;
  static constexpr int kBoxTextSize = 8;
  static constexpr std::int32_t kCanCraftText = 160;
  static constexpr std::int32_t kCannotCraftText = 159;

  CrafterWindowGraphics(const CrafterController& crafter, graphics::GfxController& gfx,
                        ui::FrameCanvas& canvas, ServiceDrawingSources sources)
      : crafter_(crafter), gfx_(gfx), canvas_(canvas), sources_(std::move(sources)) {}

  // The picture of an item in a box: gold by the amount, any other item by
  // its record; below 0 none.
  static int BoxPicture(const world::ItemValues& items, std::int32_t item, std::int32_t needed);

  bool IsOpen() const override;
  void DrawWindow() override;
  void DrawButtons() override;
  void DrawTexts() override;
  void DrawTooltipFrame() override;
  void DrawTooltipText() override;

 private:
  void DrawBox(const CraftIngredient& box, platform::Point at);
  void DrawSigns(platform::Point at);
  std::string Text(std::int32_t n) const { return sources_.text ? sources_.text(n) : ""; }

  const CrafterController& crafter_;
  graphics::GfxController& gfx_;
  ui::FrameCanvas& canvas_;
  ServiceDrawingSources sources_;
};

}  // namespace windows
