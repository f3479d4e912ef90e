#pragma once

// The nearby lists record as the server sends it, for the messages that
// carry one.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "dispatch/dispatch_fixture.h"

namespace dispatch::test {

// A character entry of the nearby record: id, position, looks and
// graphics, `length` bytes long.
inline std::string CharacterEntry(std::uint32_t id, std::uint32_t x, std::uint32_t y,
                                  std::size_t length = 47, std::uint32_t hidden = 0,
                                  std::uint32_t arrival = 0) {
  std::string e = Num(id, 2) + Num(4, 2) + Num(x, 2) + Num(y, 2) + Num(2, 1) + Num(0, 1) + "TAG" +
                  Num(0, 1) + Num(1, 1) + Num(3, 1) + Num(4, 1) + Num(2, 1);
  for (int i = 0; i < 13; ++i) e += Num(static_cast<std::uint32_t>(i + 1), 2);
  e += Num(0, 1) + Num(hidden, 1) + Num(arrival, 1);
  e.resize(length, static_cast<char>(1));
  return e;
}

inline std::string NearbyRecord(const std::vector<std::pair<std::string, std::string>>& characters,
                                const std::string& npcs, const std::string& items) {
  std::string r = Num(static_cast<std::uint32_t>(characters.size()), 1);
  for (const auto& [name, entry] : characters) r += kSep + name + kSep + entry;
  return r + kSep + npcs + kSep + items;
}

}  // namespace dispatch::test
