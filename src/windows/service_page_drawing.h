#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace graphics {
class GameGraphics;
class InterfaceGraphics;
}  // namespace graphics
namespace themes {
class FileThemes;
}
namespace ui {
class FrameCanvas;
}

namespace windows {

// What the service windows with a menu page and text pages draw alike (the
// skill master and the guild): the hovered row's or line's light, the scroll
// column, the close and back buttons, and the text lines with their links.
class ServicePageDrawing {
 public:
  static constexpr platform::Rect kRowHighlight{0, 405, 232, 441};
  static constexpr platform::Rect kLineHighlight{0, 405, 232, 421};
  static constexpr int kHighlightLevel = 12;
  static constexpr std::uint8_t kFace = 1;
  static constexpr int kSize = 8;

  // The light of hovered menu row r or of screen line r; none below 0.
  static void DrawHighlight(ui::FrameCanvas& canvas, const graphics::InterfaceGraphics& ui,
                            platform::Point at, bool rows, std::int32_t hover);
  // The arrows, lit when hovered, and the thumb at its offset.
  static void DrawScrollColumn(ui::FrameCanvas& canvas, const graphics::InterfaceGraphics& ui,
                               platform::Point at, bool upHover, bool downHover,
                               std::int32_t thumbOffset);
  // The menu page's close button (drawn 4 pixels right of its click zone),
  // or the other pages' close and back buttons.
  static void DrawButtons(ui::FrameCanvas& canvas, const graphics::GameGraphics& game,
                          platform::Point at, bool menu, bool closeHover, bool backHover);
  // The text lines from the first shown, at most twelve: a line whose first
  // character is "*" is a link, drawn without it, underlined, lit when its
  // screen line is hovered. Leaves the font in the dialog colour.
  static void DrawLines(ui::FrameCanvas& canvas, const themes::FileThemes& theme,
                        const std::vector<std::string>& lines, std::int32_t first,
                        std::int32_t hover, platform::Point at);
};

}  // namespace windows
