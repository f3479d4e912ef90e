#include "core/sdl_devices.h"

#include <SDL.h>

#include "platform/sdl/audio_output.h"

namespace core {

SdlDevices::~SdlDevices() {
  ReleaseSound();
  ReleaseInput();
}

bool SdlDevices::CreateInput() {
  if (!inputStarted_) inputStarted_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
  return inputStarted_;
}

void SdlDevices::ReleaseInput() {
  if (inputStarted_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
  inputStarted_ = false;
}

std::vector<std::string> SdlDevices::EnumerateSoundDevices() {
  soundDevices_.clear();
  if (!audioStarted_) audioStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!audioStarted_) return soundDevices_;
  // The system's default device is tried first, under an empty name.
  soundDevices_.emplace_back();
  const int count = SDL_GetNumAudioDevices(0);
  for (int i = 0; i < count; ++i) {
    if (const char* name = SDL_GetAudioDeviceName(i, 0)) soundDevices_.emplace_back(name);
  }
  return soundDevices_;
}

bool SdlDevices::CreateSoundDevice(std::size_t index) {
  if (!audioStarted_ || index >= soundDevices_.size()) return false;
  // A device counts as created when it can be opened; the sound controller
  // opens it again for playing.
  if (!platform::AudioOutput::DeviceOpens(soundDevices_[index])) return false;
  soundDevice_ = soundDevices_[index];
  return true;
}

void SdlDevices::ReleaseSound() {
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audioStarted_ = false;
}

bool SdlDevices::CreateDraw(platform::Window& window) { return window.IsCreated(); }

bool SdlDevices::CreateSurfaces(platform::Window& window) { return window.CreateRenderer(); }

}  // namespace core
