#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/midi_player.h"
#include "platform/sdl/audio_output.h"

typedef struct _Mix_Music Mix_Music;

namespace platform {

// Debian's General MIDI sound font (package timgm6mb-soundfont).
inline constexpr const char* kTimGm6mbSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Standard MIDI files played by the mixer's FluidSynth decoder with one
// sound font, named explicitly rather than left to the environment.
//
// FluidSynth reads the whole sound font for every track it loads (about a
// tenth of a second), so a track is loaded on a thread of the player's own:
// Load and Play return at once, and a track asked to play starts as soon as
// it is loaded. Meanwhile it counts as playing. A newer Load or a Stop
// cancels a load under way. Every call may come from any thread.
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
  // False at once when the player is not open or the file is missing; a file
  // that turns out not to load plays nothing.
  bool Load(const std::string& path) override;
  bool Play() override;
  void Stop() override;
  bool IsPlaying() const override;
  // True while a track is being loaded.
  bool IsLoading() const;

 private:
  struct MusicDeleter {
    void operator()(Mix_Music* music) const;
  };
  using Music = std::unique_ptr<Mix_Music, MusicDeleter>;

  void LoadTracks();

  AudioOutput& output_;
  std::string soundFont_;
  bool open_ = false;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  // The track to load next, and the number of the Load that asked for it.
  std::string wanted_;
  std::uint64_t loadNumber_ = 0;
  bool loading_ = false;
  bool playWhenLoaded_ = false;
  bool quit_ = false;
  Music music_;
  std::thread loader_;
};

}  // namespace platform
