#pragma once

#include "ui/game_windows.h"

namespace graphics {
class GfxController;
}
namespace themes {
class FileThemes;
}
namespace ui {
class FrameCanvas;
}

namespace windows {

class MemoController;
class MemoPicture;

// The information window on the off-screen surface while it is open: the
// shared background, the page's picture scrolling out with the first six
// lines, the lit row, the scroll column; the close button; the title, the
// labels and the right-aligned values.
class MemoWindowGraphics final : public ui::GameWindow {
 public:
  static constexpr int kPictureLeft = 23;
  static constexpr int kPictureTop = 52;

  MemoWindowGraphics(const MemoController& memo, const MemoPicture& picture,
                     graphics::GfxController& gfx, ui::FrameCanvas& canvas,
                     const themes::FileThemes& theme)
      : memo_(memo), picture_(picture), gfx_(gfx), canvas_(canvas), theme_(theme) {}

  bool IsOpen() const override;
  void DrawWindow() override;
  void DrawButtons() override;
  void DrawTexts() override;

 private:
  const MemoController& memo_;
  const MemoPicture& picture_;
  graphics::GfxController& gfx_;
  ui::FrameCanvas& canvas_;
  const themes::FileThemes& theme_;
};

}  // namespace windows
