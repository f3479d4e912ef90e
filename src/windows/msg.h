#pragma once

#include <cstdint>
#include <string>

namespace windows {

// One post of a message board. Ids travel in two bytes and are kept
// unsigned, so ids above 32,767 stay themselves. An own post sent from here
// stands under a local id until the next list replaces it; the server never
// hears of a local id.
struct Msg {
  std::uint16_t id = 0;
  bool local = false;
  std::string author;
  std::string subject;
  // Empty until the server sends it.
  std::string body;
};

}  // namespace windows
