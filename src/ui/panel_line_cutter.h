#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// The cut of a news text or a help line into the rows of a bottom-panel
// page. A text narrower than the row is one row. A longer one is cut where a
// blank follows a piece of at least kBlankFrom pixels, or where the piece
// reaches kWidth; the character at the cut stays on its row (a row cut at a
// blank ends in that blank), and a row whose piece grew wider than kWidth
// inside a word is marked with a "-". Every row is kept, however many the
// text makes.
class PanelLineCutter {
 public:
  static constexpr int kWidth = 420;
  static constexpr int kBlankFrom = kWidth - 40;

  using Measure = std::function<int(std::string_view)>;

  static std::vector<std::string> Cut(std::string_view text, const Measure& width);
};

}  // namespace ui
