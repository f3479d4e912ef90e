#pragma once

#include <cstdint>
#include <memory>

#include "graphics/cache_resource.h"

namespace graphics {

// One listed graphic of a surface cache.
struct CacheEntry {
  // Failures at which a graphic is given up for good (until the cache is cleared).
  static constexpr std::uint8_t kGivenUp = 250;

  // Exists only while the graphic is loaded or being loaded.
  std::unique_ptr<CacheResource> resource;
  std::uint16_t graphic = 0;
  // From the last load attempt: 0 before the first, 65535 after a failed one.
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  bool loaded = false;
  // 0 or 1: still to be loaded; 2 and more: failed twice; kGivenUp: given up.
  std::uint8_t failures = 0;
  // Drawn since the last ageing.
  bool used = false;
  // Drawn game frames since last used, counted only while loaded.
  std::uint16_t idle = 0;

  bool Allocated() const { return resource != nullptr; }
  bool GivenUp() const { return failures == kGivenUp; }
};

}  // namespace graphics
