// The sound device check on a device that does not open, through SDL's ALSA
// driver: ALSA's library writes its lines for that device, but not during
// the check, after which the client only runs silently.
#include "platform/sdl/audio_output.h"

#include <gtest/gtest.h>

#include <string>

#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

// ALSA's own configuration replaced by one whose default device names a
// device that does not exist, so that it fails on any machine.
class AudioOutputTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("asound.conf", "pcm.!default { type plug slave.pcm \"nowhere\" }\n");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
      GTEST_SKIP() << "no ALSA driver: " << SDL_GetError();
    audioStarted_ = true;
  }
  void TearDown() override {
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  test_support::TempFolder folder_;
  test_support::ScopedEnvironment driver_{"SDL_AUDIODRIVER", "alsa"};
  test_support::ScopedEnvironment configuration_{"ALSA_CONFIG_PATH",
                                                 (folder_.Path() / "asound.conf").string()};
  bool audioStarted_ = false;
};

TEST_F(AudioOutputTest, ACheckOfADeviceThatDoesNotOpenWritesNothing) {
  SDL_AudioSpec wanted{};
  wanted.freq = AudioOutput::kFrequency;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = 128;
  testing::internal::CaptureStderr();
  const SDL_AudioDeviceID opened = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  const std::string straight = testing::internal::GetCapturedStderr();
  ASSERT_EQ(opened, 0u);
  ASSERT_NE(straight.find("ALSA lib"), std::string::npos)
      << "ALSA wrote nothing for the device opened straight through SDL";

  testing::internal::CaptureStderr();
  EXPECT_FALSE(AudioOutput::DeviceOpens(""));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  // Afterwards the library writes its lines again.
  testing::internal::CaptureStderr();
  EXPECT_EQ(SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0), 0u);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("ALSA lib"), std::string::npos);
}

}  // namespace
}  // namespace platform
