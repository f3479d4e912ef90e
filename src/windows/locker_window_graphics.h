#pragma once

#include "ui/game_windows.h"
#include "windows/shop_window_graphics.h"

namespace windows {

class LockerController;

// The locker window on the off-screen surface while it is open: the shared
// background, the hovered cell's light, the shown cells' slot frames and
// pictures, the scroll column; the close button; the title with the number
// of items and the cells' amounts (lit for a while after a change); then
// the hovered cell's tooltip.
class LockerWindowGraphics final : public ui::GameWindow {
 public:
  static constexpr platform::Rect kCellHighlightRect{0, 405, 58, 441};
  // Amounts above this are drawn as it.
  static constexpr std::int32_t kMostShown = 999;

  LockerWindowGraphics(const LockerController& locker, graphics::GfxController& gfx,
                       ui::FrameCanvas& canvas, ServiceDrawingSources sources)
      : locker_(locker), gfx_(gfx), canvas_(canvas), sources_(std::move(sources)) {}

  bool IsOpen() const override;
  void DrawWindow() override;
  void DrawButtons() override;
  void DrawTexts() override;
  void DrawTooltipFrame() override;
  void DrawTooltipText() override;

 private:
  // Calls draw(item, column, row) for each shown cell.
  template <typename Draw>
  void ForShownCells(const Draw& draw) const;

  const LockerController& locker_;
  graphics::GfxController& gfx_;
  ui::FrameCanvas& canvas_;
  ServiceDrawingSources sources_;
};

}  // namespace windows
