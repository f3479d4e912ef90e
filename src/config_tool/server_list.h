#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace config_tool {

// One game server of a downloaded server list.
struct ServerEntry {
  std::string host;
  std::string port;  // decimal, 1 to 65535

  bool operator==(const ServerEntry&) const = default;
};

// The entries of a server-list body: fields separated by ";", alternating
// host and port; "\", CR and LF are ignored wherever they stand, and the end
// of the body ends its last field like a ";". A pair is taken when its host
// has more than 3 characters and is a well-formed host name or address, and
// its port has more than 1 character and is a port number; any other pair is
// skipped and the fields after it still pair up.
std::vector<ServerEntry> ParseServerList(std::string_view body);

// Letters, digits, "-" and "." only, in dot-separated labels of 1 to 63
// characters that neither begin nor end with "-", at most 253 in all.
bool IsWellFormedHost(std::string_view host);

}  // namespace config_tool
