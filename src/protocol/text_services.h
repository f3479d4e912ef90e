#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/random_source.h"

namespace protocol {

// Small text services of the connection: capitalising, drunk speech, the
// dotted-address test and the client's few stored literals.
class TextServices {
 public:
  // A text of 2 characters or more with its first letter a to z upper-cased.
  static std::string Capitalize(std::string_view text);

  // The chat line slurred while the player is drunk: letters stretched and
  // doubled, some vowels starred, "*hic* " after some blanks; at most 128
  // characters, ending ".." when cut.
  static std::string MakeDrunkText(std::string_view text, platform::RandomSource& random);
  static constexpr std::size_t kDrunkTextMax = 128;

  // Four groups of at most three digits between exactly three dots; empty
  // groups pass.
  static bool IsDottedAddress(std::string_view text);

  // Fixed texts that the program keeps out of plain sight are stored with
  // every byte but 128 moved by 128; StoredLiteral makes such a literal at
  // compile time and UnscrambleString gives the text back.
  template <std::size_t N>
  static constexpr std::array<char, N - 1> StoredLiteral(const char (&text)[N]) {
    std::array<char, N - 1> stored{};
    for (std::size_t i = 0; i + 1 < N; ++i) {
      const auto b = static_cast<unsigned char>(text[i]);
      stored[i] = static_cast<char>(b == 128 ? b : b ^ 0x80);
    }
    return stored;
  }
  template <std::size_t N>
  static std::string UnscrambleString(const std::array<char, N>& stored) {
    return UnscrambleString(std::string_view(stored.data(), N));
  }
  static std::string UnscrambleString(std::string_view stored);
};

}  // namespace protocol
