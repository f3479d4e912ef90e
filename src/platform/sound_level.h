#pragma once

#include <cstdint>

namespace platform {

// The amplitude factor of a level in hundredths of a decibel:
// 10^(level / 2000), so 0 gives 1 and -2000 gives 0.1.
double LevelToGain(std::int32_t level);

// The level as a mixer volume from 0 to maxVolume (the gain times maxVolume,
// rounded; levels above 0 give maxVolume).
int LevelToMixerVolume(std::int32_t level, int maxVolume);

}  // namespace platform
