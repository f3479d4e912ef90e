#pragma once

#include <cstdint>

namespace graphics {
class InterfaceGraphics;
}
namespace ui {
class FrameCanvas;
}

namespace windows {

// A window's scroll column on the screen: the up arrow, the down arrow and
// the thumb, cells of the interface's scroll strip drawn without colour key.
class ScrollColumnGraphics {
 public:
  static constexpr int kThumbCell = 7;
  static constexpr int kDownCell = 8;
  static constexpr int kDownLitCell = 9;
  static constexpr int kUpCell = 10;
  static constexpr int kUpLitCell = 11;

  // Screen positions: the column's left, the arrows' and the thumb's tops.
  struct Column {
    int left;
    int upTop;
    int downTop;
    int thumbTop;
    bool upLit;
    bool downLit;
  };
  static void Draw(ui::FrameCanvas& canvas, const graphics::InterfaceGraphics& pictures,
                   const Column& column);
};

}  // namespace windows
