/*
 * Converts int byte vectors to strings and back; ToBytes passes each char through unsigned char,
 * so values land in 0 to 255.
 */
#pragma once

#include <string>
#include <vector>

namespace protocol::wiretest {

using Bytes = std::vector<int>;

inline std::string Text(const Bytes& bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

inline Bytes ToBytes(const std::string& text) {
  Bytes bytes;
  for (char c : text) bytes.push_back(static_cast<unsigned char>(c));
  return bytes;
}

}  // namespace protocol::wiretest
