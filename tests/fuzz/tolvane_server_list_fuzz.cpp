// Tolvane's server list over arbitrary bytes as the downloaded body: every
// entry taken has a well-formed host and a port number.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config_tool/server_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  for (const config_tool::ServerEntry& entry : config_tool::ParseServerList(body)) {
    if (entry.host.size() <= 3 || !config_tool::IsWellFormedHost(entry.host)) __builtin_trap();
    int port = 0;
    const char* end = entry.port.data() + entry.port.size();
    const auto [stop, error] = std::from_chars(entry.port.data(), end, port);
    if (entry.port.size() <= 1 || error != std::errc() || stop != end || port < 1 || port > 65535)
      __builtin_trap();
  }
  return 0;
}
