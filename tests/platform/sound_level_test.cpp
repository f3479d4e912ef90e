/*
 * Checks that a level in hundredths of a decibel converts to a linear gain and to a mixer volume
 * out of 128.
 */
#include "platform/sound_level.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(SoundLevelTest, HundredthsOfADecibelAsGainAndMixerVolume) {
  struct Row {
    std::int32_t level;
    double gain;
    int volume;  // of 128
  };
  // The gain is 10^(level/2000): -600 gives 0.501187, and 0.501187×128 = 64.15 gives 64; -2000
  // gives 12.8, rounded to 13. Level +100 gains 1.122 but its volume stays capped at 128.
  const Row rows[] = {
      {0, 1.0, 128},        {-600, 0.501187, 64}, {-2000, 0.1, 13},
      {-3000, 0.031623, 4}, {-10000, 1e-5, 0},    {100, 1.122018, 128},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.level);
    EXPECT_NEAR(LevelToGain(row.level), row.gain, 1e-6);
    EXPECT_EQ(LevelToMixerVolume(row.level, 128), row.volume);
  }
}

}  // namespace
}  // namespace platform
