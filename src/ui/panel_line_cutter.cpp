#include "ui/panel_line_cutter.h"

namespace ui {

std::vector<std::string> PanelLineCutter::Cut(std::string_view text, const Measure& width) {
  if (width(text) < kWidth) return {std::string(text)};
  std::vector<std::string> rows;
  const std::size_t last = text.size() - 1;
  std::size_t start = 0;
  while (start < text.size()) {
    for (std::size_t i = start; i < text.size(); ++i) {
      // The piece before the character looked at.
      const int w = width(text.substr(start, i - start));
      if ((text[i] == ' ' && w >= kBlankFrom) || w >= kWidth || i == last) {
        std::string row(text.substr(start, i - start + 1));
        if (w > kWidth && i != last) row += '-';
        rows.push_back(std::move(row));
        start = i + 1;
        break;
      }
    }
  }
  return rows;
}

}  // namespace ui
