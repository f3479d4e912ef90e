#pragma once

#include <array>
#include <cstdint>

namespace graphics {

// How each of the 240 NPC graphics is placed: offsets of its sprite, the
// shift of its attack frames, whether it has a second standing image, and
// how far above its feet its balloon and name label hang. The NPC list, its
// image cache and its drawing all read the one table. Graphic g is row
// g - 1; a graphic outside 1 to 240 reads the zero row, so a number from the
// server never indexes past the table.
class NpcMetrics {
 public:
  static constexpr int kGraphicCount = 240;

  struct Row {
    std::int16_t drawX = 0;
    std::int16_t drawY = 0;
    std::int16_t attackX = 0;
    std::int16_t attackY = 0;
    bool secondStanding = false;
    std::int16_t headHeight = 0;
    friend bool operator==(const Row&, const Row&) = default;
  };

  static const Row& For(std::int32_t graphic);
  static bool HasSecondStanding(std::int32_t graphic) { return For(graphic).secondStanding; }

  // The filled rows, by graphic; every other row is zero.
  struct Listed {
    std::int32_t graphic;
    Row row;
  };
  static const std::array<Listed, 20>& ListedRows();
};

}  // namespace graphics
