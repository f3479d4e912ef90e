/*
 * Wraps a platform::MidiPlayer. Open creates the device once and records success in created_, and
 * loading and playing checks go through created_, so a device that failed to open is never asked
 * to load or report playing.
 */
#include "core/dx_midi_player.h"

#include <algorithm>

namespace core {

bool Dx_MidiPlayer::Open() {
  if (!created_) created_ = CreateDevice();
  return created_;
}

bool Dx_MidiPlayer::CreateDevice() {
  return device_.Open();
}

std::int32_t Dx_MidiPlayer::MasterLevel(std::int32_t percentage) {
  const std::int32_t v = std::clamp(percentage, 0, 100);
  // 90 gives b 7 and level 51; 100 gives 100; 50 gives b 35 and level -1125.
  const std::int32_t b = (100 - v) * 70 / 100;
  return std::min(100 - b * b, 100);
}

std::int32_t Dx_MidiPlayer::SetVolume(std::int32_t percentage) {
  const std::int32_t level = MasterLevel(percentage);
  device_.SetMasterVolume(level);
  return level;
}

void Dx_MidiPlayer::Play(const std::string& path) {
  if (IsPlaying()) StopSegment();
  trackFile_ = path;
  if (LoadSegment()) PlaySegment();
}

bool Dx_MidiPlayer::LoadSegment() {
  return created_ && device_.Load(trackFile_);
}

void Dx_MidiPlayer::PlaySegment() {
  device_.Play();
}

void Dx_MidiPlayer::StopSegment() {
  device_.Stop();
}

void Dx_MidiPlayer::Stop() {
  if (IsPlaying()) StopSegment();
}

bool Dx_MidiPlayer::IsPlaying() const {
  return created_ && device_.IsPlaying();
}

}  // namespace core
