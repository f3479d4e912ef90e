#pragma once

namespace graphics {
class InterfaceGraphics;
}

namespace ui {

class FrameCanvas;
class Tooltip;

// A tooltip's box on the off-screen surface: the shade surface blended
// under it, the element glyph behind the name, the scroll arrows of a long
// tooltip, and its rows in their palette colours. Nothing while it is
// hidden.
class TooltipDrawing {
 public:
  static constexpr int kShadeAlpha = 175;
  static constexpr int kFace = 1;
  static constexpr int kSize = 8;

  static void DrawFrame(FrameCanvas& canvas, const graphics::InterfaceGraphics& interface,
                        const Tooltip& tooltip);
  // Inside a window text block.
  static void DrawText(FrameCanvas& canvas, const Tooltip& tooltip);
};

}  // namespace ui
