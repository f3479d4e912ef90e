#include "platform/setting_lines.h"

#include <limits>

namespace platform {

namespace {

bool IsBlankOrReturn(char c) {
  return c == ' ' || c == '\r';
}

char UpperCaseAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

void ForEachSetting(std::string_view text,
                    const std::function<void(std::string_view key, std::string_view value)>& take) {
  // Reused from line to line: a key, and a value that held carriage returns.
  std::string key;
  std::string value;
  while (!text.empty()) {
    const std::size_t lineEnd = text.find('\n');
    const std::string_view line = text.substr(0, lineEnd);
    text.remove_prefix(lineEnd == std::string_view::npos ? text.size() : lineEnd + 1);

    const std::size_t first = line.find_first_not_of('\r');
    if (first == std::string_view::npos || line[first] == '#' || line[first] == '[') continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    std::string_view rawValue = line.substr(equals + 1);
    rawValue = rawValue.substr(0, rawValue.find('='));
    // Trimming returns with the blanks leaves what dropping the returns
    // first and trimming the blanks then leaves.
    while (!rawValue.empty() && IsBlankOrReturn(rawValue.front())) rawValue.remove_prefix(1);
    while (!rawValue.empty() && IsBlankOrReturn(rawValue.back())) rawValue.remove_suffix(1);
    if (rawValue.empty()) continue;
    std::string_view kept = rawValue;
    if (rawValue.find('\r') != std::string_view::npos) {
      value.clear();
      for (const char c : rawValue)
        if (c != '\r') value += c;
      kept = value;
    }
    key.clear();
    for (const char c : line.substr(0, equals))
      if (!IsBlankOrReturn(c)) key += UpperCaseAscii(c);
    take(key, kept);
  }
}

std::string TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

std::string UpperCaseAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperCaseAscii(c);
  return out;
}

std::string LowerCaseAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::optional<std::int32_t> ParseDigits(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::int64_t number = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
    if (number > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  }
  return static_cast<std::int32_t>(number);
}

}  // namespace platform
