#pragma once

#include <SDL.h>

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

namespace platform {

class MixerLibrary;

// The mixer on one sound device: seven channels for the sound buffers (one
// each) and the music. There is one mixer per process; the first object
// that opens it owns it until Close or destruction.
//
// Opening checks the device with SDL's audio alone; the mixer's library is
// loaded and the mixer opened on a thread of the output's own, at once or
// (for a client that shows its first frame first) once StartMixer is
// called. Whoever needs the mixer waits for it through Mixer or AwaitMixer.
class AudioOutput {
 public:
  static constexpr int kChannels = 7;
  // The mixer asks for the next block of kSampleFrames frames as the last
  // one plays: its thread wakes every kSampleFrames / kFrequency seconds.
  static constexpr int kFrequency = 44100;
  static constexpr int kSampleFrames = 1024;
  static constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

  enum class MixerStart { AtOpen, WhenStarted };

  // deviceName: a device as SDL lists it; empty for the system's default.
  // library: the mixer's library as the dynamic loader finds it.
  explicit AudioOutput(std::string deviceName, MixerStart start = MixerStart::AtOpen,
                       std::string library = kMixerLibrary);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Whether the device (empty: the default) opens for playing now.
  static bool DeviceOpens(const std::string& deviceName);

  // Whether Open checks the device first, or trusts a DeviceOpens check the
  // caller has just made (opening a device to close it again waits for one
  // of its buffers).
  enum class DeviceCheck { Make, AlreadyMade };
  // Opens the output when it is not open yet; false when the device does not
  // open. A missing mixer library shows later: the output stays silent.
  bool Open(DeviceCheck check = DeviceCheck::Make);
  bool IsOpen() const;
  void Close();

  // Lets the mixer load and open from now on (MixerStart::WhenStarted);
  // returns at once.
  void StartMixer();
  // The open mixer; starts it now when nobody has, and waits for it. Null
  // while the output is closed, or when the library is missing or does not
  // open the device.
  const MixerLibrary* Mixer();
  // As Mixer, but waits for the mixer to be started by someone else; null
  // too once stop is requested.
  const MixerLibrary* AwaitMixer(std::stop_token stop);

  // The format the mixer plays, valid once Mixer gave the mixer.
  int Frequency() const;
  SDL_AudioFormat Format() const;
  int ChannelCount() const;

 private:
  enum class State { Closed, Waiting, Opening, Ready, Failed };

  // Under mutex_.
  void BeginOpening();
  const MixerLibrary* ReadyMixer() const;
  // The output's thread: loads the library and opens the mixer.
  void OpenMixer();

  const std::string deviceName_;
  const MixerStart start_;
  const std::string library_;

  mutable std::mutex mutex_;
  std::condition_variable_any changed_;
  State state_ = State::Closed;
  bool startAsked_ = false;
  const MixerLibrary* mixer_ = nullptr;
  int frequency_ = 0;
  SDL_AudioFormat format_ = 0;
  int channelCount_ = 0;
  std::thread opener_;
};

}  // namespace platform
