#pragma once

#include <cstdint>

namespace core {

// What the core's loops and hub ask of the sound controller.
class SfxControllerService {
 public:
  virtual ~SfxControllerService() = default;
  // Plays an effect at full volume.
  virtual void PlayEffectFull(std::int32_t effect) = 0;
  // Plays an effect at an attenuation in hundredths of a decibel.
  virtual void PlayEffect(std::int32_t effect, std::int32_t attenuation) = 0;
  // Queues a music track for the render tick to start.
  virtual void RequestMusic(std::int32_t track) = 0;
  virtual bool TakeMusicRequest() = 0;
  virtual std::int32_t GetRequestedTrack() const = 0;
  virtual void PlayMusic(std::int32_t track) = 0;
  virtual bool IsMusicPlaying() const = 0;
  virtual bool IsMusicPauseOver() const = 0;
  virtual void StartMusicPause() = 0;
  virtual void Tick240() = 0;
};

}  // namespace core
