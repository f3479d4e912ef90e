#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/config.h"
#include "core/dx_midi_player.h"
#include "core/file_controller.h"
#include "core/hook.h"
#include "core/sound_service.h"
#include "platform/geometry.h"
#include "platform/midi_player.h"
#include "platform/sound_buffer.h"

namespace core {

// What the sound controller works with.
struct SfxServices {
  // SOUNDBUFFERS (the highest effect buffer after start-up), and MUSIC with
  // the saved music volume, which become 0 when the music device fails.
  Config& config;
  const FileController& files;
  // Buffer 1 (index 0) holds the ambient loop, buffers 2 to 7 the effects;
  // none may be null.
  std::array<platform::SoundBuffer*, 7> buffers;
  platform::MidiPlayer& midi;
  // The main window is minimized.
  Hook<bool()> isMinimized{"core::SfxServices::isMinimized"};
  // The program state (3 in game).
  Hook<std::int32_t()> getState{"core::SfxServices::getState"};
  // The own character's map cell.
  Hook<platform::Point()> getOwnPosition{"core::SfxServices::getOwnPosition"};
  // Forgets the current map's music number and control.
  Hook<void()> clearMapMusic{"core::SfxServices::clearMapMusic"};
};

// Everything the client makes heard: effects by family and number on the
// effect buffers taken in turn, instrument notes, the ambient loop that
// follows the distance to its source, and music tracks. Levels are
// attenuations in hundredths of a decibel (0 full, -3000 the quietest used);
// volumes are percentages.
class SfxController final : public SfxControllerService {
 public:
  static constexpr std::int32_t kQuietest = -3000;
  static constexpr std::int32_t kAmbientBuffer = 1;
  static constexpr std::int32_t kFirstEffectBuffer = 2;
  static constexpr std::int32_t kLastEffectBuffer = 7;
  // Housekeeping ticks (240 ms each) of the music pause and the delayed stop.
  static constexpr std::int32_t kMusicPause = 30;
  static constexpr std::int16_t kMusicStopDelay = 30;

  // Start-up passes SOUND and MUSIC. When MUSIC is above 0 the music device
  // is opened; when it cannot start, MUSIC and the saved music volume become 0.
  SfxController(SfxServices services, std::int32_t effectVolume, std::int32_t musicVolume);
  SfxController(const SfxController&) = delete;
  SfxController& operator=(const SfxController&) = delete;

  // Effects of the four families and instrument notes (v: attenuation level).
  void PlayEffect(std::int32_t n, std::int32_t v) override;
  void PlayEffectFull(std::int32_t n) override { PlayEffect(n, 0); }
  void PlayEffect2(std::int32_t n, std::int32_t v);
  void PlayEffect3(std::int32_t n, std::int32_t v);
  void PlayEffect3Full(std::int32_t n) { PlayEffect3(n, 0); }
  void PlayEffect4(std::int32_t n, std::int32_t v);
  void PlayEffect4Full(std::int32_t n) { PlayEffect4(n, 0); }
  // The instrument's sound played at note x 3600 + 22000 Hz.
  void PlayNoteAt(std::int32_t instrument, std::int32_t note, std::int32_t v);
  void PlayNote(std::int32_t instrument, std::int32_t note) { PlayNoteAt(instrument, note, 0); }

  void PlayOnNextBuffer(const std::string& path, std::int32_t v);
  bool PlayOnBuffer(std::int32_t buffer, const std::string& path, std::int32_t level);
  // Frequency n x 100 + 22000 Hz on the buffer that took the last effect.
  void SetLastBufferFrequency(std::int32_t n);

  static std::int32_t ScaleVolume(std::int32_t level, std::int32_t volume);
  // -200 per cell of distance from the own character.
  std::int32_t DistanceAttenuation(std::int32_t x, std::int32_t y) const;

  // Called every 120 ms by the map with the distance to the nearest source.
  void PlayAmbient(std::int32_t n, std::int32_t distance);
  void FadeOutAmbient();

  void RequestMusic(std::int32_t n) override { QueueMusic(n, false); }
  void RequestMusic2(std::int32_t n) { QueueMusic(n, true); }
  bool TakeMusicRequest() override;
  std::int32_t GetRequestedTrack() const override { return requestedTrack_; }
  void PlayMusic(std::int32_t n) override;
  bool IsMusicPlaying() const override { return midiPlayer_.IsPlaying(); }
  void StopMusic();
  bool IsMusicPauseOver() const override { return musicPauseCount_ <= 0; }
  void StartMusicPause() override { musicPauseCount_ = kMusicPause; }
  bool OpenMusicDevice() { return midiPlayer_.Open(); }

  void SetEffectVolume(std::int32_t percentage) { effectVolume_ = percentage; }
  void SetMusicVolume(std::int32_t percentage);

  // The housekeeping, every 240 ms on the logic tick.
  void Tick240() override;

  // State, read by tests and the settings tab.
  std::int32_t EffectVolume() const { return effectVolume_; }
  std::int32_t MusicVolume() const { return musicVolume_; }
  std::int32_t AmbientSound() const { return ambientSound_; }
  std::int32_t AmbientLevel() const { return ambientLevel_; }
  std::int32_t AmbientTarget() const { return ambientTarget_; }
  bool AmbientFadingOut() const { return ambientFadingOut_ != 0; }
  std::int32_t LastEffectBuffer() const { return lastEffectBuffer_; }
  std::int32_t MusicPauseCount() const { return musicPauseCount_; }
  std::int16_t MusicStopCount() const { return musicStopCount_; }
  const Dx_MidiPlayer& MidiPlayer() const { return midiPlayer_; }

 private:
  platform::SoundBuffer& Buffer(std::int32_t number) const { return *buffers_[number - 1]; }
  bool IsMinimized() const { return services_.isMinimized && services_.isMinimized(); }
  void QueueMusic(std::int32_t n, bool secondFamily);
  // Sets the ambient level on the ambient buffer, and frees the buffer once
  // the level has fallen to -2600 or lower.
  void ApplyAmbientLevel();
  void FreeAmbientWhenSilent();

  SfxServices services_;
  std::array<platform::SoundBuffer*, 7> buffers_;
  Dx_MidiPlayer midiPlayer_;
  std::int32_t effectVolume_;
  std::int32_t musicVolume_;
  std::uint8_t secondFamilyAsked_ = 0;
  std::int32_t ambientSound_ = 0;
  std::int32_t ambientLevel_ = 0;
  std::int32_t ambientTarget_ = 0;
  std::uint8_t ambientFadingOut_ = 0;
  std::uint8_t musicRequestPending_ = 0;
  std::int32_t requestedTrack_ = 0;
  std::int32_t musicPauseCount_ = -1;
  std::int16_t musicStopCount_ = 0;
  std::int32_t lastEffectBuffer_ = 0;  // 0: none
  std::uint8_t nextEffectBuffer_ = 1;
};

}  // namespace core
