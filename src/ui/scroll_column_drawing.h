#pragma once

namespace graphics {
class InterfaceGraphics;
}

namespace ui {

class PanelCanvas;

// The scroll column of the news and help pages from the scroll parts: the
// thumb below its top, and the two arrows, each plain or lit.
class ScrollColumnDrawing {
 public:
  static constexpr int kX = 569;
  static constexpr int kThumbTop = 366;
  static constexpr int kUpArrowY = 350;
  static constexpr int kDownArrowY = 432;

  static void DrawThumb(PanelCanvas& canvas, const graphics::InterfaceGraphics& ui, int thumb);
  static void DrawArrows(PanelCanvas& canvas, const graphics::InterfaceGraphics& ui, bool upLit,
                         bool downLit);
};

}  // namespace ui
