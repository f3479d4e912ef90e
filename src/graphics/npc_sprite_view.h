#pragma once

#include <array>
#include <cstdint>

namespace graphics {

// What the NPC drawing reads of one NPC. The NPC list fills it from a copy
// of its record; the drawing never sees the record itself.
struct NpcSpriteView {
  std::int32_t graphic = 0;
  // 0 to 3.
  std::int32_t direction = 0;
  std::uint8_t idleFrame = 0;
  bool walking = false;
  std::int32_t walkDirection = 0;
  std::int32_t walkFrame = 0;
  bool attacking = false;
  std::int32_t attackFrame = 0;
  bool barShown = false;
  std::uint8_t barKind = 0;
  std::array<std::uint8_t, 3> barValues{};
  bool numberShown = false;
  std::int32_t digitCount = 0;
  // How far the number has risen; NPC numbers do not rise.
  std::int32_t numberRise = 0;
  std::int32_t numberValue = 0;
  std::uint8_t numberColourRow = 0;
};

}  // namespace graphics
