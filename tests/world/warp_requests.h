#pragma once

// The server's warp request (Warp 1) as its fields come: the kind, then the
// numbers of that kind in the number code.

#include <cstdint>
#include <string>

#include "protocol/number_code.h"

namespace world::fixtures {

inline std::string WarpWithinMap(std::uint32_t map, std::uint32_t warpId) {
  return protocol::NumberCode::EncodeNumber(1, 1) + protocol::NumberCode::EncodeNumber(map, 2) +
         protocol::NumberCode::EncodeNumber(warpId, 2);
}

inline std::string WarpIntoMap(std::uint32_t map, std::uint32_t revision1, std::uint32_t revision2,
                               std::uint32_t size, std::uint32_t warpId) {
  return protocol::NumberCode::EncodeNumber(2, 1) + protocol::NumberCode::EncodeNumber(map, 2) +
         protocol::NumberCode::EncodeNumber(revision1, 2) +
         protocol::NumberCode::EncodeNumber(revision2, 2) +
         protocol::NumberCode::EncodeNumber(size, 3) +
         protocol::NumberCode::EncodeNumber(warpId, 2);
}

}  // namespace world::fixtures
