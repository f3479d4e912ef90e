#pragma once

#include <array>
#include <cstdint>

namespace graphics {

// One spell effect playing on a map cell.
struct MapEffect {
  // Until its sound has been played.
  std::uint8_t soundPending = 1;
  // The last loop has ended: no longer drawn, removed by the next removal step.
  std::uint8_t finished = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t effect = 0;
  std::int32_t frame = 0;
  // The frame count minus 2: past it the loop ends.
  std::int32_t lastFrameMark = 0;
  std::int32_t loopsLeft = 0;
  // Which of the three layer bitmaps the effect has.
  std::array<std::uint8_t, 3> layers{};
};

}  // namespace graphics
