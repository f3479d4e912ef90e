#pragma once

#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "platform/midi_player.h"
#include "platform/sdl/audio_output.h"
#include "platform/sdl/fluid_sound_font.h"
#include "platform/sdl/fluid_synth_library.h"
#include "platform/sdl/fluid_track.h"

namespace platform {

class MixerLibrary;

// Debian's General MIDI sound font (package timgm6mb-soundfont).
inline constexpr const char* kTimGm6mbSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Standard MIDI files played by FluidSynth with one sound font, named
// explicitly rather than left to the environment, as the mixer's music.
//
// They play as the mixer's own MIDI decoder plays them (a synthesizer for
// each track, the same gain for the mixer's music volume, once through, the
// track's end ending the music), but the sound font is read only once, with
// the first track, and lent to every track's synthesizer (FluidTrack): the
// decoder would read the whole font again for each. Only the loaded track's
// synthesizer is alive.
//
// A track is loaded on a thread of the player's own: Load and Play return
// at once, and a track asked to play starts as soon as it is loaded.
// Meanwhile it counts as playing. A newer Load or a Stop cancels a load under
// way. The thread also waits for the output's mixer to be started and open
// before the first track. Every call may come from any thread.
class SdlMidiPlayer final : public MidiPlayer {
 public:
  // The mixer's full music volume (MIX_MAX_VOLUME).
  static constexpr int kFullVolume = 128;

  SdlMidiPlayer(AudioOutput& output, std::string soundFont = kTimGm6mbSoundFont);
  ~SdlMidiPlayer() override;
  SdlMidiPlayer(const SdlMidiPlayer&) = delete;
  SdlMidiPlayer& operator=(const SdlMidiPlayer&) = delete;

  // Opens the output if needed; false without a device or without the sound
  // font. Without the mixer's library or FluidSynth no track loads.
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
  void LoadTracks(std::stop_token stop);
  // The track at path, on the loader's thread; null when it does not load.
  std::unique_ptr<FluidTrack> LoadTrack(const std::string& path, std::stop_token stop);
  // The sound font, once, and the mixer's music hook.
  void LoadFont(const MixerLibrary& mixer);
  // Under mutex_: the loaded track from its start, at the music volume.
  void Start();
  // The mixer's music, on its audio thread: the playing track's next block.
  static void SDLCALL Render(void* player, Uint8* stream, int bytes);

  AudioOutput& output_;
  std::string soundFont_;
  bool open_ = false;
  // The loader's: whether it has tried to load the font.
  bool fontTried_ = false;

  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  // The output's mixer once the loader has seen it open and hooked the
  // music to it.
  const MixerLibrary* mixer_ = nullptr;
  // The mixer's music volume, 0 to the full volume.
  int volume_ = kFullVolume;
  // The track to load next, and the number of the Load that asked for it.
  std::string wanted_;
  std::uint64_t loadNumber_ = 0;
  bool loading_ = false;
  bool playWhenLoaded_ = false;
  const FluidSynthLibrary* fluid_ = nullptr;
  std::unique_ptr<FluidSoundFont> font_;
  std::unique_ptr<FluidTrack> track_;
  // The track has started and neither ended nor been stopped: the mixer
  // hears it.
  bool playing_ = false;
  std::jthread loader_;
};

}  // namespace platform
