/*
 * Runs the output through its states under one mutex. Open moves Closed to Waiting once the device
 * check passes, and BeginOpening moves Waiting to Opening by starting the opener thread. OpenMixer
 * ends in Ready or Failed and wakes every waiter through changed_. Mixer and AwaitMixer block on
 * that variable, and Close joins the opener before it closes the mixer and returns to Closed.
 */
#include "platform/sdl/audio_output.h"

#include <utility>

#include "platform/sdl/alsa_message_mute.h"
#include "platform/sdl/mixer_library.h"

namespace platform {

AudioOutput::AudioOutput(std::string deviceName, MixerStart start, std::string library)
    : deviceName_(std::move(deviceName)), start_(start), library_(std::move(library)) {}

AudioOutput::~AudioOutput() {
  Close();
}

bool AudioOutput::DeviceOpens(const std::string& deviceName) {
  // Closing waits for the device's thread to finish a buffer, so the check
  // asks for a short one (3 ms, not 50).
  SDL_AudioSpec wanted{};
  wanted.freq = kFrequency;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = 128;
  // A device that does not open leaves the client silent without a word.
  const SDL_AudioDeviceID id = [&] {
    const AlsaMessageMute mute;
    return SDL_OpenAudioDevice(deviceName.empty() ? nullptr : deviceName.c_str(), 0, &wanted,
                               nullptr, 0);
  }();
  if (id == 0) return false;
  SDL_CloseAudioDevice(id);
  return true;
}

bool AudioOutput::Open(DeviceCheck check) {
  std::lock_guard lock(mutex_);
  // An output that is Waiting, Opening, Ready or Failed counts as open, so a second Open changes
  // nothing and reports success.
  if (state_ != State::Closed) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (check == DeviceCheck::Make && !DeviceOpens(deviceName_)) {
    // The subsystem started above is quit again, so an Open that returns false leaves SDL's audio
    // count as it found it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  state_ = State::Waiting;
  // A StartMixer call made while the output was closed is remembered in startAsked_, so a
  // WhenStarted output begins opening here at once.
  if (start_ == MixerStart::AtOpen || startAsked_) BeginOpening();
  return true;
}

bool AudioOutput::IsOpen() const {
  std::lock_guard lock(mutex_);
  return state_ != State::Closed;
}

void AudioOutput::Close() {
  std::unique_lock lock(mutex_);
  if (state_ == State::Closed) return;
  // The opener thread takes mutex_ to publish its result, so it is joined with the lock released;
  // holding the lock through the join would deadlock.
  std::thread opener = std::move(opener_);
  lock.unlock();
  if (opener.joinable()) opener.join();
  lock.lock();
  // Only a Ready mixer was opened; a Failed one has nothing to unhook, halt or close.
  if (state_ == State::Ready) {
    mixer_->hookMusic(nullptr, nullptr);
    mixer_->haltChannel(-1);
    mixer_->closeAudio();
  }
  state_ = State::Closed;
  mixer_ = nullptr;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  changed_.notify_all();
}

void AudioOutput::StartMixer() {
  std::lock_guard lock(mutex_);
  startAsked_ = true;
  if (state_ == State::Waiting) BeginOpening();
}

const MixerLibrary* AudioOutput::Mixer() {
  std::unique_lock lock(mutex_);
  if (state_ == State::Waiting) BeginOpening();
  // A Waiting output is started just above, so this waits only while Opening; Closed and Failed
  // return at once, and ReadyMixer gives null for them.
  changed_.wait(lock, [this] { return state_ != State::Opening; });
  return ReadyMixer();
}

const MixerLibrary* AudioOutput::AwaitMixer(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  // Unlike Mixer, a Waiting output keeps this waiting until someone else begins opening. A stop
  // request also ends the wait, and ReadyMixer then gives null unless the mixer is Ready.
  changed_.wait(lock, stop,
                [this] { return state_ != State::Waiting && state_ != State::Opening; });
  return ReadyMixer();
}

int AudioOutput::Frequency() const {
  std::lock_guard lock(mutex_);
  return frequency_;
}

SDL_AudioFormat AudioOutput::Format() const {
  std::lock_guard lock(mutex_);
  return format_;
}

int AudioOutput::ChannelCount() const {
  std::lock_guard lock(mutex_);
  return channelCount_;
}

void AudioOutput::BeginOpening() {
  state_ = State::Opening;
  opener_ = std::thread([this] { OpenMixer(); });
}

const MixerLibrary* AudioOutput::ReadyMixer() const {
  return state_ == State::Ready ? mixer_ : nullptr;
}

void AudioOutput::OpenMixer() {
  const MixerLibrary* mixer = MixerLibrary::Load(library_);
  int frequency = 0;
  Uint16 format = 0;
  int channelCount = 0;
  // deviceName_ is const, so the thread reads it without the lock.
  const char* device = deviceName_.empty() ? nullptr : deviceName_.c_str();
  const bool opened = mixer != nullptr && mixer->openAudioDevice(kFrequency, AUDIO_S16SYS, 2,
                                                                 kSampleFrames, device, 0) == 0;
  if (opened) {
    mixer->allocateChannels(kChannels);
    mixer->querySpec(&frequency, &format, &channelCount);
  }
  // SDL keeps its error text per thread; a thread it did not make must give
  // it back itself.
  SDL_TLSCleanup();
  // The slow load and open above ran unlocked, so IsOpen and the format getters are not held up;
  // all results are then published together under the lock.
  std::lock_guard lock(mutex_);
  state_ = opened ? State::Ready : State::Failed;
  mixer_ = opened ? mixer : nullptr;
  frequency_ = frequency;
  format_ = format;
  channelCount_ = channelCount;
  changed_.notify_all();
}

}  // namespace platform
