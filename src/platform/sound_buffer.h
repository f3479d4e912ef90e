#pragma once

#include <cstdint>
#include <string>

namespace platform {

// One sound buffer: holds one sound from a WAV file at a time and plays it
// once or looping. Levels are attenuations in hundredths of a decibel, 0 for
// full loudness down to -10000; frequencies are the rate in samples per
// second at which the sound is played.
class SoundBuffer {
 public:
  virtual ~SoundBuffer() = default;
  // Loads the file into the buffer, replacing (and stopping) what it held.
  // False when the file is missing or no WAV, or no output is open.
  virtual bool CreateFromFile(const std::string& path) = 0;
  virtual bool IsCreated() const = 0;
  virtual bool SetVolume(std::int32_t level) = 0;
  // Plays the held sound at another rate; a sound that is playing starts
  // again at the new rate.
  virtual bool SetFrequency(std::int32_t hertz) = 0;
  virtual bool Play(bool looping) = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
  // Stops and forgets the sound; the buffer is no longer created.
  virtual void Release() = 0;
};

}  // namespace platform
