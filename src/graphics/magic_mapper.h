#pragma once

#include <array>
#include <cstdint>

namespace graphics {

// Every spell effect number's three layer flags (1: the effect has that layer
// bitmap), frame count and loop count. Effect numbers come from the server:
// one outside the table runs 4 frames twice with no layers.
class MagicMapper {
 public:
  static constexpr std::int32_t kTableSize = 240;
  using Layers = std::array<std::uint8_t, 3>;

  MagicMapper();

  std::int32_t FrameCount(std::int32_t effect) const;
  std::int32_t LoopCount(std::int32_t effect) const;
  Layers EffectLayerFlags(std::int32_t effect) const;

 private:
  std::array<Layers, kTableSize> layers_{};
};

}  // namespace graphics
