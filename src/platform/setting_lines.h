#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Helpers shared by the readers of the client's settings-style text files
// (the settings file and theme files): "key = value" lines, "#" comments and
// "[section]" heads.

// A line feed ends a line and a carriage return is dropped wherever it
// stands; a final line feed adds no empty line. Empty lines are kept.
std::vector<std::string> SplitLines(std::string_view text);

struct SettingLine {
  std::string key;         // upper-cased, every blank removed (tabs stay)
  std::string value;       // as written between the first and second "=", blanks trimmed
  std::string upperValue;  // the value upper-cased
};

// Nothing for an empty line, a line whose very first character is "#" or
// "[", and a line whose value is empty. Text behind a second "=" is dropped.
std::optional<SettingLine> SplitSettingLine(std::string_view line);

std::string TrimBlanks(std::string_view text);  // the blank " " only
std::string UpperCaseAscii(std::string_view text);
std::string LowerCaseAscii(std::string_view text);

// A text of the digits 0 to 9 only (no sign, no blank) as a signed 32-bit
// number; nothing when it holds anything else, is empty or does not fit.
std::optional<std::int32_t> ParseDigits(std::string_view text);

}  // namespace platform
