#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/sound_service.h"

namespace test_support {

// A sound controller that writes "sound N" into a test's log for every
// effect played at full volume ("sound N at V" at an attenuation), and does
// nothing else.
class LoggingSfx final : public core::SfxControllerService {
 public:
  explicit LoggingSfx(std::vector<std::string>& log) : log_(log) {}
  void PlayEffectFull(std::int32_t effect) override {
    log_.push_back("sound " + std::to_string(effect));
  }
  void PlayEffect(std::int32_t effect, std::int32_t attenuation) override {
    log_.push_back("sound " + std::to_string(effect) + " at " + std::to_string(attenuation));
  }
  void RequestMusic(std::int32_t) override {}
  bool TakeMusicRequest() override { return false; }
  std::int32_t GetRequestedTrack() const override { return 0; }
  void PlayMusic(std::int32_t) override {}
  bool IsMusicPlaying() const override { return false; }
  bool IsMusicPauseOver() const override { return true; }
  void StartMusicPause() override {}
  void Tick240() override {}

 private:
  std::vector<std::string>& log_;
};

}  // namespace test_support
