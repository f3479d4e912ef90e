#include "windows/text_wrap.h"

#include <algorithm>

#include "graphics/text_reach.h"

namespace windows {

using graphics::TextReach;

namespace {

// The line from `from` on: the whole rest when it measures no more than the
// limit; else up to the last blank before the first piece that reaches the
// limit (the blank kept); else, in a word that alone reaches the limit, the
// characters before that piece's last one, at least one.
std::size_t LineLength(TextReach& reach, std::string_view text, std::size_t from, int limit) {
  if (reach.FirstWider(from, limit) == TextReach::kNever) return text.size() - from;
  const std::size_t reaching = reach.FirstReaching(from, limit);
  const std::size_t blank = text.substr(from, reaching - 1).rfind(' ');
  if (blank != std::string_view::npos) return blank + 1;
  return std::max<std::size_t>(reaching - 1, 1);
}

// The end (exclusive) of a line that starts at from and is measured from
// measuredFrom: at the nearest blank at or before the first position whose
// measure reaches the limit, or at the text's end. A word that alone
// reaches the limit ends after its last character that fits.
std::size_t CutAtBlank(TextReach& reach, std::string_view text, std::size_t from,
                       std::size_t measuredFrom, int limit) {
  const std::size_t reaching = reach.FirstReaching(measuredFrom, limit);
  if (reaching == TextReach::kNever) return text.size();
  // The line holds one character at least, measured from measuredFrom.
  const std::size_t reached = measuredFrom + std::max(reaching, from + 1 - measuredFrom);
  if (reached == text.size()) return reached;
  for (std::size_t j = reached; j > from; --j)
    if (text[j - 1] == ' ') return j;
  return reached - 1 > from ? reached - 1 : from + 1;
}

}  // namespace

std::vector<std::string> TextWrap::Lines(std::string_view text, int limit, const Measure& measure,
                                         std::size_t maxLines) {
  std::vector<std::string> lines;
  TextReach reach(text, measure);
  for (std::size_t from = 0; from < text.size() && lines.size() < maxLines;) {
    const std::size_t length = LineLength(reach, text, from, limit);
    lines.emplace_back(text.substr(from, length));
    from += length;
  }
  return lines;
}

TextWrap::TwoLines TextWrap::SplitInTwo(std::string_view text, int limit, const Measure& measure) {
  TwoLines result;
  TextReach reach(text, measure);
  if (reach.FirstWider(0, limit) == TextReach::kNever) {
    result.first = text;
    return result;
  }
  const std::size_t first = CutAtBlank(reach, text, 0, 0, limit);
  result.first = text.substr(0, first);
  result.wrapped = first < text.size();
  if (!result.wrapped) return result;
  // The second line is measured from the first line's last character, the
  // blank it ends in; that blank is not shown again.
  const std::size_t second = CutAtBlank(reach, text, first, first - 1, limit);
  result.second = text.substr(first, second - first);
  return result;
}

}  // namespace windows
