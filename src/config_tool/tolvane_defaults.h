#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace config_tool {

// Values the configuration program supplies itself.
inline constexpr std::string_view kVersionText = "0.3";
inline constexpr std::int16_t kRequiredThemeMajor = 0;
inline constexpr std::int16_t kRequiredThemeMinor = 3;
inline constexpr int kCountedKeysNeeded = 50;

// The game hosts offered in the host box before any server list is fetched;
// the first one is also the template's host.
inline constexpr std::array<std::string_view, 2> kBuiltInHosts = {"localhost", "127.0.0.1"};
inline constexpr std::string_view kWebSite = "www.quarvel.example";
// Where "server list" fetches the list of known game servers.
inline constexpr std::string_view kServerListUrl = "https://www.quarvel.example/serverlist.html";

// What the save checks for beside the settings folder: the client's own
// executable.
inline constexpr std::string_view kClientExecutable = "quarvel";

inline constexpr std::string_view kSettingsPath = "./config/setup.ini";

}  // namespace config_tool
