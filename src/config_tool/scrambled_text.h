#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace config_tool {

// A few of the window's texts are kept in the program as letter pairs, each
// pair one byte mixed with a key of the text's use; ScrambleText makes them
// while compiling, UnscrambleText turns them back.
namespace scrambling {

constexpr unsigned char Mask(int key, std::size_t index) {
  return static_cast<unsigned char>((key + static_cast<int>(index) * 37) & 0xFF);
}

}  // namespace scrambling

template <std::size_t N>
consteval std::array<char, 2 * (N - 1)> ScrambleText(const char (&plain)[N], int key) {
  std::array<char, 2 * (N - 1)> letters{};
  for (std::size_t i = 0; i + 1 < N; ++i) {
    const unsigned char mixed = static_cast<unsigned char>(plain[i]) ^ scrambling::Mask(key, i);
    letters[2 * i] = static_cast<char>('a' + (mixed >> 4));
    letters[2 * i + 1] = static_cast<char>('A' + (mixed & 15));
  }
  return letters;
}

// Letters outside a pair's alphabet read as 0; a last unpaired letter is dropped.
inline std::string UnscrambleText(std::string_view stored, int key) {
  auto nibble = [](char c, char first) {
    const int value = c - first;
    return (value >= 0 && value < 16) ? value : 0;
  };
  std::string plain;
  plain.reserve(stored.size() / 2);
  for (std::size_t i = 0; i + 1 < stored.size(); i += 2) {
    const int mixed = nibble(stored[i], 'a') << 4 | nibble(stored[i + 1], 'A');
    plain.push_back(static_cast<char>(mixed ^ scrambling::Mask(key, i / 2)));
  }
  return plain;
}

template <std::size_t N>
std::string UnscrambleText(const std::array<char, N>& stored, int key) {
  return UnscrambleText(std::string_view(stored.data(), N), key);
}

}  // namespace config_tool
