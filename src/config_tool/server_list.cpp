/*
 * Splits a server-list body into host and port fields and validates each pair as soon as its port
 * field ends. IsWellFormedHost checks host names and is also used on its own.
 */
#include "config_tool/server_list.h"

namespace config_tool {
namespace {

bool IsPortNumber(std::string_view port) {
  // More than five characters is rejected before adding up digits, so value stays at most 99999
  // and cannot overflow.
  if (port.empty() || port.size() > 5) return false;
  std::int32_t value = 0;
  for (const char c : port) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value >= 1 && value <= 65535;
}

}  // namespace

bool IsWellFormedHost(std::string_view host) {
  if (host.empty() || host.size() > 253) return false;
  std::size_t labelStart = 0;
  // i runs up to size so the last label is checked too; e.g. "a..b" and "abc." fail on an empty
  // label.
  for (std::size_t i = 0; i <= host.size(); ++i) {
    if (i == host.size() || host[i] == '.') {
      const std::string_view label = host.substr(labelStart, i - labelStart);
      if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') {
        return false;
      }
      labelStart = i + 1;
      continue;
    }
    const char c = host[i];
    const bool allowed =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    if (!allowed) return false;
  }
  return true;
}

std::vector<ServerEntry> ParseServerList(std::string_view body) {
  std::vector<ServerEntry> entries;
  std::string host;
  std::string port;
  bool inPort = false;
  // The first call of a pair only switches to the port; the second judges the pair and resets.
  // E.g. "abcd;12;x;99;" keeps {abcd,12} and skips the pair with the too-short host "x".
  auto endField = [&] {
    if (!inPort) {
      inPort = true;
      return;
    }
    if (host.size() > 3 && port.size() > 1 && IsWellFormedHost(host) && IsPortNumber(port)) {
      entries.push_back({host, port});
    }
    host.clear();
    port.clear();
    inPort = false;
  };
  for (const char c : body) {
    if (c == ';') {
      endField();
    } else if (c != '\\' && c != '\r' && c != '\n') {
      (inPort ? port : host).push_back(c);
    }
  }
  // A body ending mid-host only switches to the port, so a host left without a port is dropped,
  // while "abcd;1234" with no final ";" still keeps its pair.
  if (!host.empty() || !port.empty()) endField();
  return entries;
}

}  // namespace config_tool
