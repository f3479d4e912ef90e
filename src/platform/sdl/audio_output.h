#pragma once

#include <SDL.h>

#include <string>

namespace platform {

// The mixer on one sound device: seven channels for the sound buffers (one
// each) and the music. There is one mixer per process; the first object
// that opens it owns it until Close or destruction.
class AudioOutput {
 public:
  static constexpr int kChannels = 7;
  // The mixer asks for the next block of kSampleFrames frames as the last
  // one plays: its thread wakes every kSampleFrames / kFrequency seconds.
  static constexpr int kFrequency = 44100;
  static constexpr int kSampleFrames = 1024;

  // deviceName: a device as SDL lists it; empty for the system's default.
  explicit AudioOutput(std::string deviceName);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Opens the mixer when it is not open yet; false when no device opens.
  bool Open();
  bool IsOpen() const { return open_; }
  void Close();

  // The format the mixer plays, valid while open.
  int Frequency() const { return frequency_; }
  SDL_AudioFormat Format() const { return format_; }
  int ChannelCount() const { return channelCount_; }

 private:
  std::string deviceName_;
  bool open_ = false;
  int frequency_ = 0;
  SDL_AudioFormat format_ = 0;
  int channelCount_ = 0;
};

}  // namespace platform
