#pragma once

#include <cstdint>

namespace windows {

// One item kind kept in the locker or a chest. The locker lights a changed
// amount for a few ticks and marks what a put-in message still lists.
struct StoredItem {
  std::int32_t itemId = 0;
  std::int32_t amount = 0;
  // Ticks the amount stays lit; 0 when not lit.
  std::int32_t highlight = 0;
  std::uint8_t keep = 1;
};

}  // namespace windows
