#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "platform/midi_player.h"
#include "platform/sdl/audio_output.h"

typedef struct _Mix_Music Mix_Music;

namespace platform {

class MixerLibrary;

// Debian's General MIDI sound font (package timgm6mb-soundfont).
inline constexpr const char* kTimGm6mbSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Standard MIDI files played by the mixer's FluidSynth decoder with one
// sound font, named explicitly rather than left to the environment.
//
// FluidSynth reads the whole sound font for every track it loads (about a
// tenth of a second), so a track is loaded on a thread of the player's own:
// Load and Play return at once, and a track asked to play starts as soon as
// it is loaded. Meanwhile it counts as playing. A newer Load or a Stop
// cancels a load under way. The thread also waits for the output's mixer to
// be started and open before the first track. Every call may come from any
// thread.
class SdlMidiPlayer final : public MidiPlayer {
 public:
  SdlMidiPlayer(AudioOutput& output, std::string soundFont = kTimGm6mbSoundFont);
  ~SdlMidiPlayer() override;
  SdlMidiPlayer(const SdlMidiPlayer&) = delete;
  SdlMidiPlayer& operator=(const SdlMidiPlayer&) = delete;

  // Opens the output if needed; false without a device or without the sound
  // font. Without the mixer's library or its MIDI decoder no track loads.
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
  // The mixer reads a track from the file's bytes for as long as the track
  // lives; the deleter keeps them.
  struct MusicDeleter {
    const MixerLibrary* mixer;
    std::shared_ptr<const std::string> bytes;
    void operator()(Mix_Music* music) const;
  };
  using Music = std::unique_ptr<Mix_Music, MusicDeleter>;

  void LoadTracks(std::stop_token stop);
  // The track at path on the loader's thread; null when it does not load.
  Music LoadTrack(const std::string& path, std::stop_token stop);

  AudioOutput& output_;
  std::string soundFont_;
  bool open_ = false;

  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  // The output's mixer once the loader has seen it open.
  const MixerLibrary* mixer_ = nullptr;
  // The level asked for, set on the mixer once it is there.
  std::optional<int> volume_;
  // The track to load next, and the number of the Load that asked for it.
  std::string wanted_;
  std::uint64_t loadNumber_ = 0;
  bool loading_ = false;
  bool playWhenLoaded_ = false;
  Music music_;
  // The MIDI decoder has its sound font; the loader's own.
  bool decoderReady_ = false;
  std::jthread loader_;
};

}  // namespace platform
