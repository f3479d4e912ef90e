#pragma once

#include <string_view>

namespace test_support {

// Widths per character as a font without kerning gives them: the soft
// hyphen none, the blank 3, "i" and "l" 2, "W" 11, bytes above 127 9, the
// others 4 to 7 pixels.
inline int ProportionalWidth(std::string_view text) {
  int width = 0;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b == 0xAD) continue;
    width += b == ' ' ? 3 : b == 'i' || b == 'l' ? 2 : b == 'W' ? 11 : b >= 128 ? 9 : 4 + b % 4;
  }
  return width;
}

}  // namespace test_support
