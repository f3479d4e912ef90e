#pragma once

#include <cstddef>

// FluidSynth's handles, opaque here: its header is not needed to build.
typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_sfont_t fluid_sfont_t;
typedef struct _fluid_player_t fluid_player_t;
typedef void (*fluid_log_function_t)(int level, const char* message, void* data);

namespace platform {

// FluidSynth, the synthesizer behind the mixer's MIDI decoder, reached
// directly and loaded at run time as the mixer is (MixerLibrary), so that the
// sound font is read once for the whole run, where the mixer's decoder reads
// it again for every track. Only what the music player uses.
class FluidSynthLibrary {
 public:
  // fluid_player_get_status while the player plays.
  static constexpr int kPlayerPlaying = 1;

  // Loaded on the first call and kept for the life of the process; null
  // when the library is missing or lacks a function. Thread-safe.
  static const FluidSynthLibrary* Load();

  // Keeps the calling thread's OpenMP regions to itself: FluidSynth loads a
  // sound font in one, whose helper threads would otherwise stay, and wake
  // up spinning. Nothing where FluidSynth was built without OpenMP.
  void KeepOpenMpToThisThread() const;

  // Takes the font out of the synthesizer without freeing it. Its channels
  // then find no presets, which FluidSynth would warn of.
  void RemoveSoundFontQuietly(fluid_synth_t* synth, fluid_sfont_t* font) const;

  fluid_settings_t* (*newSettings)() = nullptr;
  int (*settingsSetNumber)(fluid_settings_t*, const char*, double) = nullptr;
  void (*deleteSettings)(fluid_settings_t*) = nullptr;
  fluid_synth_t* (*newSynth)(fluid_settings_t*) = nullptr;
  int (*loadSoundFont)(fluid_synth_t*, const char*, int) = nullptr;
  fluid_sfont_t* (*soundFontById)(fluid_synth_t*, int) = nullptr;
  int (*addSoundFont)(fluid_synth_t*, fluid_sfont_t*) = nullptr;
  int (*removeSoundFont)(fluid_synth_t*, fluid_sfont_t*) = nullptr;
  fluid_log_function_t (*setLogFunction)(int, fluid_log_function_t, void*) = nullptr;
  void (*setGain)(fluid_synth_t*, float) = nullptr;
  int (*writeS16)(fluid_synth_t*, int, void*, int, int, void*, int, int) = nullptr;
  void (*deleteSynth)(fluid_synth_t*) = nullptr;
  fluid_player_t* (*newPlayer)(fluid_synth_t*) = nullptr;
  int (*playerAddMemory)(fluid_player_t*, const void*, std::size_t) = nullptr;
  int (*playerSetLoop)(fluid_player_t*, int) = nullptr;
  int (*playerPlay)(fluid_player_t*) = nullptr;
  int (*playerStop)(fluid_player_t*) = nullptr;
  int (*playerStatus)(fluid_player_t*) = nullptr;
  void (*deletePlayer)(fluid_player_t*) = nullptr;

 private:
  void (*setOpenMpThreads_)(int) = nullptr;
};

// Frees each FluidSynth object with its own function of the library.
struct FluidSynthDeleter {
  const FluidSynthLibrary* fluid = nullptr;
  void operator()(fluid_settings_t* settings) const { fluid->deleteSettings(settings); }
  void operator()(fluid_synth_t* synth) const { fluid->deleteSynth(synth); }
};

}  // namespace platform
