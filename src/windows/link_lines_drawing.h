#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace themes {
class FileThemes;
}
namespace ui {
class FrameCanvas;
}

namespace windows {

// The shown lines of a window's text page: twelve from the first, 16 px
// apart from y + 48 at x + 22; a line starting with "*" is a link, drawn
// without it, underlined, lit when it is the hovered row.
class LinkLinesDrawing {
 public:
  static constexpr std::int32_t kShownLines = 12;
  static constexpr std::int32_t kLineTop = 48;
  static constexpr std::int32_t kLineHeight = 16;

  static void Draw(ui::FrameCanvas& canvas, const themes::FileThemes& theme,
                   const std::vector<std::string>& lines, std::int32_t first,
                   std::int32_t hoverRow, int x, int y);
};

}  // namespace windows
