#pragma once

namespace core {

// The game's own name and web site, as the client shows them.
inline constexpr const char* kProductName = "Quarvel Online";
inline constexpr const char* kApplicationTitle = "QuarvelOnline";
inline constexpr const char* kWebAddress = "https://quarvel.example/";

}  // namespace core
