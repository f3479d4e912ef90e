#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "input/popup_confirms.h"

namespace core {
class Config;
class DeviceFactory;
class SfxControllerService;
}  // namespace core

namespace input {

// What switching sound or music on reaches; any may be missing.
struct SoundSwitchServices {
  core::ServicePtr<core::Config> config{"input::SoundSwitchServices::config"};
  // The sound devices, as start-up creates them.
  core::ServicePtr<core::DeviceFactory> devices{"input::SoundSwitchServices::devices"};
  // The effects' output opened on the device created.
  core::Hook<void()> openEffectOutput{"input::SoundSwitchServices::openEffectOutput"};
  core::Hook<void(std::int32_t percentage)> setEffectVolume{
      "input::SoundSwitchServices::setEffectVolume"};
  core::Hook<void()> openMusicDevice{"input::SoundSwitchServices::openMusicDevice"};
  core::Hook<void(std::int32_t percentage)> setMusicVolume{
      "input::SoundSwitchServices::setMusicVolume"};
  // The settings page is drawn again.
  core::Hook<void()> invalidateSettings{"input::SoundSwitchServices::invalidateSettings"};
  core::ServicePtr<core::SfxControllerService> sfx{"input::SoundSwitchServices::sfx"};
};

// The message boxes of the settings page that ask to switch on the sound
// (purpose 5) or the music (purpose 6), which were off when the client
// started: confirming creates the device and turns the volume full, then
// the click sound plays. A device that cannot be had is passed over without
// a word.
class SoundSwitchConfirms {
 public:
  static constexpr std::int32_t kSoundPurpose = 5;
  static constexpr std::int32_t kMusicPurpose = 6;
  static constexpr std::int32_t kFull = 100;
  static constexpr std::int32_t kClickSound = 3;

  explicit SoundSwitchConfirms(SoundSwitchServices services) : s_(std::move(services)) {}

  // Puts both confirms into the popups' registry.
  void Register(PopupConfirms& confirms);

  std::optional<PopupClose> SoundOn();
  std::optional<PopupClose> MusicOn();

 private:
  void CreateSoundDevice();
  void PlayClick();

  SoundSwitchServices s_;
};

}  // namespace input
