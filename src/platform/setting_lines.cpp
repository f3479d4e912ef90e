#include "platform/setting_lines.h"

#include <limits>

namespace platform {

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  bool open = false;  // a line has begun since the last line feed
  for (const char c : text) {
    if (c == '\n') {
      lines.push_back(std::move(line));
      line.clear();
      open = false;
    } else if (c != '\r') {
      line += c;
      open = true;
    }
  }
  if (open) lines.push_back(std::move(line));
  return lines;
}

std::optional<SettingLine> SplitSettingLine(std::string_view line) {
  if (line.empty() || line.front() == '#' || line.front() == '[') return std::nullopt;
  SettingLine out;
  std::string value;
  int equals = 0;
  for (const char c : line) {
    if (c == '=') {
      ++equals;
      if (equals > 1) break;
    } else if (equals == 0) {
      if (c != ' ') out.key += c;
    } else {
      value += c;
    }
  }
  out.value = TrimBlanks(value);
  if (out.value.empty()) return std::nullopt;
  out.key = UpperCaseAscii(out.key);
  out.upperValue = UpperCaseAscii(out.value);
  return out;
}

std::string TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

std::string UpperCaseAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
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
