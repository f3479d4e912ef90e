/*
 * Converts levels in hundredths of a decibel into amplitude gains and into mixer volumes clamped
 * to a range.
 */
#include "platform/sound_level.h"

#include <algorithm>
#include <cmath>

namespace platform {

double LevelToGain(std::int32_t level) {
  return std::pow(10.0, level / 2000.0);
}

int LevelToMixerVolume(std::int32_t level, int maxVolume) {
  // Example: level -2000 with maxVolume 128 gives 0.1 × 128 = 12.8, rounded to 13.
  const long volume = std::lround(LevelToGain(level) * maxVolume);
  return static_cast<int>(std::clamp<long>(volume, 0, maxVolume));
}

}  // namespace platform
