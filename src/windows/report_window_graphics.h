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

class ReportController;

// The report window on the off-screen surface while it is open: its own
// background, the lit row and the scroll column; the close button; the
// title and the lines, a line starting with "*" underlined without its
// mark in the link colour, the hovered one in the lit link colour.
class ReportWindowGraphics final : public ui::GameWindow {
 public:
  ReportWindowGraphics(const ReportController& report, graphics::GfxController& gfx,
                       ui::FrameCanvas& canvas, const themes::FileThemes& theme)
      : report_(report), gfx_(gfx), canvas_(canvas), theme_(theme) {}

  bool IsOpen() const override;
  void DrawWindow() override;
  void DrawButtons() override;
  void DrawTexts() override;

 private:
  const ReportController& report_;
  graphics::GfxController& gfx_;
  ui::FrameCanvas& canvas_;
  const themes::FileThemes& theme_;
};

}  // namespace windows
