#include "windows/text_wrap.h"

namespace windows {

std::size_t TextWrap::FirstLineLength(std::string_view text, int limit, const Measure& measure) {
  std::size_t fitting = 0;
  for (std::size_t i = 1; i <= text.size(); ++i) {
    if (text[i - 1] != ' ' && i != text.size()) continue;
    if (measure(text.substr(0, i)) >= limit) break;
    fitting = i;
  }
  if (fitting > 0) return fitting;
  // No blank before the limit: the word is cut where it stops fitting.
  std::size_t chars = 1;
  while (chars < text.size() && measure(text.substr(0, chars + 1)) < limit) ++chars;
  return chars;
}

std::vector<std::string> TextWrap::Lines(std::string_view text, int limit, const Measure& measure,
                                         std::size_t maxLines) {
  std::vector<std::string> lines;
  while (!text.empty() && lines.size() < maxLines) {
    if (measure(text) <= limit) {
      lines.emplace_back(text);
      break;
    }
    const std::size_t length = FirstLineLength(text, limit, measure);
    lines.emplace_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return lines;
}

std::size_t TextWrap::CutAtBlank(std::string_view text, std::size_t from, std::size_t measuredFrom,
                                 int limit, const Measure& measure) {
  std::size_t reached = text.size();
  for (std::size_t i = from + 1; i <= text.size(); ++i)
    if (measure(text.substr(measuredFrom, i - measuredFrom)) >= limit) {
      reached = i;
      break;
    }
  if (reached == text.size()) return reached;
  for (std::size_t j = reached; j > from; --j)
    if (text[j - 1] == ' ') return j;
  // No blank in this line: the word is cut after its last character that
  // fits, and at least one character is taken.
  return reached - 1 > from ? reached - 1 : from + 1;
}

TextWrap::TwoLines TextWrap::SplitInTwo(std::string_view text, int limit, const Measure& measure) {
  TwoLines result;
  if (measure(text) <= limit) {
    result.first = text;
    return result;
  }
  const std::size_t first = CutAtBlank(text, 0, 0, limit, measure);
  result.first = text.substr(0, first);
  result.wrapped = first < text.size();
  if (!result.wrapped) return result;
  // The second line is measured from the first line's last character, the
  // blank it ends in; that blank is not shown again.
  const std::size_t second = CutAtBlank(text, first, first - 1, limit, measure);
  result.second = text.substr(first, second - first);
  return result;
}

}  // namespace windows
