#pragma once

#include <cstdint>
#include <string>

#include "ui/game_windows.h"
#include "windows/shop_window_graphics.h"

namespace windows {

class ChestController;

// The chest window on the off-screen surface while it is open: its own
// background, the hovered row's light, the first five items' slot frames
// and pictures (gold as a pile by its amount); the close button; the items'
// names and amounts.
class ChestWindowGraphics final : public ui::GameWindow {
 public:
  ChestWindowGraphics(const ChestController& chest, graphics::GfxController& gfx,
                      ui::FrameCanvas& canvas, ServiceDrawingSources sources)
      : chest_(chest), gfx_(gfx), canvas_(canvas), sources_(std::move(sources)) {}

  bool IsOpen() const override;
  void DrawWindow() override;
  void DrawButtons() override;
  void DrawTexts() override;

 private:
  std::size_t Shown() const;

  const ChestController& chest_;
  graphics::GfxController& gfx_;
  ui::FrameCanvas& canvas_;
  ServiceDrawingSources sources_;
};

}  // namespace windows
