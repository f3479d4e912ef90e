#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace graphics {
class GameGraphics;
class InterfaceGraphics;
}  // namespace graphics
namespace platform {
class Surface;
}
namespace ui {
class FrameCanvas;
}

namespace windows {

// The parts the information and the report window draw alike: the lit row,
// the scroll column, the close button and the right-hand values.
class LabelledPageGraphics {
 public:
  static constexpr platform::Rect kHighlightRect{0, 405, 232, 421};
  static constexpr int kHighlightAlpha = 12;
  static constexpr int kCloseRow = 1;
  static constexpr platform::Point kCloseAt{96, 252};
  static constexpr platform::Point kTitleAt{22, 17};
  static constexpr int kTextLeft = 22;
  static constexpr int kTextTop = 48;
  static constexpr int kValueRight = 242;
  static constexpr std::uint8_t kFace = 1;
  static constexpr int kSize = 8;

  struct Column {
    platform::Point corner;
    // The lit row, -1 for none.
    std::int32_t litRow;
    bool upLit;
    bool downLit;
    std::int32_t thumbPos;
  };
  static void DrawListParts(ui::FrameCanvas& canvas, const graphics::InterfaceGraphics* pictures,
                            const Column& column);
  static void DrawCloseButton(ui::FrameCanvas& canvas, const graphics::GameGraphics* pictures,
                              platform::Point corner, bool lit);
  // A value right-aligned to end at the value column, in shown row r.
  static void DrawValue(ui::FrameCanvas& canvas, platform::Point corner, int row,
                        const std::string& value);
};

}  // namespace windows
