/*
 * Draws up to kShownLines lines of a text page from a clamped first index, each line in its fixed
 * slot. A line starting with '*' is drawn as a link, without the star, in the link colour, or in
 * the hover link colour when its slot is the hovered row. Every other line uses the dialog colour.
 */
#include "windows/link_lines_drawing.h"

#include <algorithm>

#include "themes/file_themes.h"
#include "ui/frame_canvas.h"

namespace windows {

namespace {
constexpr std::uint8_t kFace = 1;
constexpr int kSize = 8;
}  // namespace

void LinkLinesDrawing::Draw(ui::FrameCanvas& canvas, const themes::FileThemes& theme,
                            const std::vector<std::string>& lines, std::int32_t first,
                            std::int32_t hoverRow, int x, int y) {
  using themes::ThemeColorSlot;
  const std::size_t from = static_cast<std::size_t>(std::max(first, 0));
  for (std::size_t i = from; i < lines.size() && i < from + kShownLines; ++i) {
    const std::string& line = lines[i];
    // An empty line draws nothing but keeps its slot, since the slot comes from the index and not
    // from a count of drawn lines.
    if (line.empty()) continue;
    const int shown = static_cast<int>(i - from);
    const int top = y + kLineTop + kLineHeight * shown;
    if (line.front() == '*') {
      canvas.SetFont(kFace, kSize,
                     theme.GetColor(shown == hoverRow ? ThemeColorSlot::DialogLinkOver
                                                      : ThemeColorSlot::DialogLink));
      canvas.UnderlineNext();
      canvas.Text(x + 22, top, line.substr(1));
    } else {
      canvas.SetFont(kFace, kSize, theme.GetColor(ThemeColorSlot::Dialog));
      canvas.Text(x + 22, top, line);
    }
  }
}

}  // namespace windows
