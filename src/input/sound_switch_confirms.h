#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "input/popup_confirms.h"

namespace core {
class Config;
class DeviceFactory;
class SfxControllerService;
}  // namespace core

namespace input {

// What switching sound or music on reaches; any may be missing.
struct SoundSwitchServices {
  core::Config* config = nullptr;
  // The sound devices, as start-up creates them.
  core::DeviceFactory* devices = nullptr;
  // The effects' output opened on the device created.
  std::function<void()> openEffectOutput;
  std::function<void(std::int32_t percentage)> setEffectVolume;
  std::function<void()> openMusicDevice;
  std::function<void(std::int32_t percentage)> setMusicVolume;
  // The settings page is drawn again.
  std::function<void()> invalidateSettings;
  core::SfxControllerService* sfx = nullptr;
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
