#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace windows {

// The word wraps of the windows and popups. A text is cut after a blank
// (which stays at the end of its line) so that the line measures less than
// the limit. A word that alone reaches the limit is cut after its last
// character that still fits, so that every wrap makes progress: a sign or a
// server text can never hang the client. A wrap measures only pieces about
// as long as its lines (graphics::TextReach), so a long text costs what it
// holds.
class TextWrap {
 public:
  using Measure = std::function<int(std::string_view)>;

  // The text cut into lines: a remainder no wider than the limit is the last
  // line. At most maxLines lines; what would follow them is dropped.
  static std::vector<std::string> Lines(std::string_view text, int limit, const Measure& measure,
                                        std::size_t maxLines = SIZE_MAX);

  // The popups' two-line wrap. The first line ends at the blank nearest
  // before the first position where the text reaches the limit (the blank
  // kept); the second runs from after that blank to the next such blank,
  // measured from the first line's blank; text past the second line is not
  // shown. Wrapped is false for a text no wider than the limit, which stays
  // whole.
  struct TwoLines {
    std::string first;
    std::string second;
    bool wrapped = false;
  };
  static TwoLines SplitInTwo(std::string_view text, int limit, const Measure& measure);
};

}  // namespace windows
