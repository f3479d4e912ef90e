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
// server text can never hang the client.
class TextWrap {
 public:
  using Measure = std::function<int(std::string_view)>;

  // The length of the first line of a text wider than the limit: the longest
  // prefix ending in a blank that measures less than the limit, else the
  // longest prefix (at least one character) that does.
  static std::size_t FirstLineLength(std::string_view text, int limit, const Measure& measure);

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

 private:
  // The end (exclusive) of a line that starts at from and is measured from
  // measuredFrom: at the nearest blank at or before the first position whose
  // measure reaches the limit, or at the text's end. A word that alone
  // reaches the limit ends after its last character that fits.
  static std::size_t CutAtBlank(std::string_view text, std::size_t from, std::size_t measuredFrom,
                                int limit, const Measure& measure);
};

}  // namespace windows
