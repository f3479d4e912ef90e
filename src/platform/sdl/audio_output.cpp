#include "platform/sdl/audio_output.h"

#include <SDL_mixer.h>

namespace platform {

AudioOutput::AudioOutput(std::string deviceName) : deviceName_(std::move(deviceName)) {}

AudioOutput::~AudioOutput() {
  Close();
}

bool AudioOutput::Open() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  const char* device = deviceName_.empty() ? nullptr : deviceName_.c_str();
  if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 2, kSampleFrames, device, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  Uint16 format = 0;
  Mix_QuerySpec(&frequency_, &format, &channelCount_);
  format_ = format;
  open_ = true;
  return true;
}

void AudioOutput::Close() {
  if (!open_) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

}  // namespace platform
