#include "ui/panel_line_cutter.h"

#include <algorithm>

#include "graphics/text_reach.h"

namespace ui {

using graphics::TextReach;

std::vector<std::string> PanelLineCutter::Cut(std::string_view text, const Measure& width) {
  TextReach reach(text, width);
  if (reach.FirstReaching(0, kWidth) == TextReach::kNever) return {std::string(text)};
  std::vector<std::string> rows;
  const std::size_t last = text.size() - 1;
  for (std::size_t start = 0; start < text.size();) {
    // The row ends at the first character i whose piece before it (from
    // start to i - 1) reaches kWidth, or that is a blank after a piece of
    // kBlankFrom, or that is the text's last.
    std::size_t end = last;
    const std::size_t full = reach.FirstReaching(start, kWidth);
    if (full != TextReach::kNever) end = std::min(end, start + full);
    const std::size_t blankFrom = reach.FirstReaching(start, kBlankFrom);
    if (blankFrom != TextReach::kNever && start + blankFrom < end) {
      const std::size_t blank = text.substr(0, end).find(' ', start + blankFrom);
      if (blank != std::string_view::npos) end = std::min(end, blank);
    }
    std::string row(text.substr(start, end - start + 1));
    // Only a piece that reaches kWidth can be wider than it.
    if (end != last && end - start == full && reach.Width(start, full) > kWidth) row += '-';
    rows.push_back(std::move(row));
    start = end + 1;
  }
  return rows;
}

}  // namespace ui
