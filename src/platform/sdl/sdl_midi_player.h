#pragma once

#include <memory>
#include <string>

#include "platform/midi_player.h"
#include "platform/sdl/audio_output.h"

typedef struct _Mix_Music Mix_Music;

namespace platform {

// Debian's General MIDI sound font (package timgm6mb-soundfont).
inline constexpr const char* kTimGm6mbSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Standard MIDI files played by the mixer's FluidSynth decoder with one
// sound font, named explicitly rather than left to the environment.
class SdlMidiPlayer final : public MidiPlayer {
 public:
  SdlMidiPlayer(AudioOutput& output, std::string soundFont = kTimGm6mbSoundFont);
  ~SdlMidiPlayer() override;
  SdlMidiPlayer(const SdlMidiPlayer&) = delete;
  SdlMidiPlayer& operator=(const SdlMidiPlayer&) = delete;

  // Opens the mixer if needed; false without a device, without the sound
  // font or without the MIDI decoder.
  bool Open() override;
  void SetMasterVolume(std::int32_t level) override;
  bool Load(const std::string& path) override;
  bool Play() override;
  void Stop() override;
  bool IsPlaying() const override;

 private:
  struct MusicDeleter {
    void operator()(Mix_Music* music) const;
  };

  AudioOutput& output_;
  std::string soundFont_;
  bool open_ = false;
  std::unique_ptr<Mix_Music, MusicDeleter> music_;
};

}  // namespace platform
