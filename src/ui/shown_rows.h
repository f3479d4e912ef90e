#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "ui/panel_list_scroll.h"

namespace ui {

// The rows a bottom-panel list shows: from its first shown row, at most
// seven, never past its end.
struct ShownRows {
  std::size_t first = 0;
  std::size_t end = 0;

  static ShownRows Of(std::int32_t firstRow, std::size_t count) {
    const std::size_t first = std::min(static_cast<std::size_t>(std::max(firstRow, 0)), count);
    return {first, std::min(first + PanelListScroll::kShownRows, count)};
  }
};

}  // namespace ui
