/*
 * Lowers and compares only the ASCII letters A to Z; every other byte, 8-bit ones included,
 * compares as it stands.
 */
#include "world/name_search.h"

#include <algorithm>

namespace world {

namespace {

char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string NameSearch::Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), LowerAscii);
  return lower;
}

bool NameSearch::EqualIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return LowerAscii(x) == LowerAscii(y);
         });
}

bool NameSearch::ContainsLower(std::string_view name, std::string_view lowerText) {
  // Only the name's bytes are lowered, so an upper-case letter in lowerText never matches.
  return std::search(name.begin(), name.end(), lowerText.begin(), lowerText.end(),
                     [](char x, char y) { return LowerAscii(x) == y; }) != name.end();
}

}  // namespace world
