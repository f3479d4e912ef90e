#include "platform/setting_lines.h"

#include <algorithm>
#include <limits>

namespace platform {

namespace {

bool IsBlankOrReturn(char c) {
  return c == ' ' || c == '\r';
}

char UpperCaseAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The key of a line's text before its "=", into `key`; false when it is
// longer than `longest`, which ends the copy there.
bool TakeKey(std::string_view text, std::size_t longest, std::string& key) {
  key.clear();
  for (const char c : text) {
    if (IsBlankOrReturn(c)) continue;
    if (key.size() == longest) return false;
    key += UpperCaseAscii(c);
  }
  return true;
}

}  // namespace

void ForEachSetting(std::string_view text, std::size_t longestKey,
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
    if (rawValue.empty() || !TakeKey(line.substr(0, equals), longestKey, key)) continue;
    std::string_view kept = rawValue;
    if (rawValue.find('\r') != std::string_view::npos) {
      // Made in its final size at once: a value as long as the file is not
      // grown through every size below it.
      value.resize(rawValue.size() - std::count(rawValue.begin(), rawValue.end(), '\r'));
      std::remove_copy(rawValue.begin(), rawValue.end(), value.begin(), '\r');
      kept = value;
    }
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
