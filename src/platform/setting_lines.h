#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Helpers shared by the readers of the client's settings-style text files
// (the settings file and theme files): "key = value" lines, "#" comments and
// "[section]" heads.

// Calls `take` with the key and the value of every setting of the text, in
// order. A line feed ends a line and a carriage return is dropped wherever it
// stands. Nothing comes of an empty line, a line whose very first character
// is "#" or "[", or a line whose value is empty. The key is upper-cased with
// every blank removed (tabs stay); the value is what stands between the first
// and a second "=", blanks trimmed (text behind a second "=" is dropped).
// Both last for the call only. A line whose key is longer than `longestKey`
// characters names nothing the caller knows and gives nothing either. The
// text is read in place: a file of any size is walked once and held once.
void ForEachSetting(std::string_view text, std::size_t longestKey,
                    const std::function<void(std::string_view key, std::string_view value)>& take);

std::string TrimBlanks(std::string_view text);  // the blank " " only
std::string UpperCaseAscii(std::string_view text);
std::string LowerCaseAscii(std::string_view text);

// A text of the digits 0 to 9 only (no sign, no blank) as a signed 32-bit
// number; nothing when it holds anything else, is empty or does not fit.
std::optional<std::int32_t> ParseDigits(std::string_view text);

}  // namespace platform
