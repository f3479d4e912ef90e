/*
 * Carries out the settings page's switch-on confirms. Register binds each purpose to SoundOn or
 * MusicOn. Each of these opens the output, redraws the settings, stores full volume in the config
 * and applies it, and plays the click. Every service is tested before use, so a missing one drops
 * only its own step, and both confirms return the same quiet close.
 */
#include "input/sound_switch_confirms.h"

#include <string>
#include <vector>

#include "core/config.h"
#include "core/device_factory.h"
#include "core/sound_service.h"

namespace input {

namespace {

// The box closes without drawing the view again.
constexpr PopupClose kQuietClose{false, true, true, false};

}  // namespace

void SoundSwitchConfirms::Register(PopupConfirms& confirms) {
  confirms.OnMessage(kSoundPurpose, [this] { return SoundOn(); });
  confirms.OnMessage(kMusicPurpose, [this] { return MusicOn(); });
}

void SoundSwitchConfirms::PlayClick() {
  if (s_.sfx) s_.sfx->PlayEffectFull(kClickSound);
}

// Releases the current sound before listing devices, then creates the first device listed. When
// none are listed, nothing is created and SoundOn carries on with its remaining steps.
void SoundSwitchConfirms::CreateSoundDevice() {
  if (s_.devices == nullptr) return;
  s_.devices->ReleaseSound();
  const std::vector<std::string> found = s_.devices->EnumerateSoundDevices();
  if (!found.empty()) s_.devices->CreateSoundDevice(0);
}

std::optional<PopupClose> SoundSwitchConfirms::SoundOn() {
  CreateSoundDevice();
  if (s_.openEffectOutput) s_.openEffectOutput();
  if (s_.invalidateSettings) s_.invalidateSettings();
  if (s_.config) {
    s_.config->SetSound(kFull);
    s_.config->SetSavedSound(1);
  }
  if (s_.setEffectVolume) s_.setEffectVolume(kFull);
  PlayClick();
  return kQuietClose;
}

std::optional<PopupClose> SoundSwitchConfirms::MusicOn() {
  if (s_.openMusicDevice) s_.openMusicDevice();
  PlayClick();
  if (s_.invalidateSettings) s_.invalidateSettings();
  if (s_.config) {
    s_.config->SetMusic(kFull);
    s_.config->SetSavedMusic(kFull);
  }
  // Without the volume the music just switched on would stay silent.
  if (s_.setMusicVolume) s_.setMusicVolume(kFull);
  return kQuietClose;
}

}  // namespace input
