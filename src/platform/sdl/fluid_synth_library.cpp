/*
 * Loads FluidSynth once per process through SDL's object loader and fills the table of function
 * pointers. A library that lacks any one of them is unloaded and counts as missing. Load caches
 * the outcome, failure included, behind a mutex. KeepOpenMpToThisThread uses OpenMP's setter only
 * when FluidSynth already brought that run-time in, and RemoveSoundFontQuietly silences
 * FluidSynth's warnings around a single removal.
 */
#include "platform/sdl/fluid_synth_library.h"

#include <SDL.h>
#include <dlfcn.h>

#include <memory>
#include <mutex>

namespace platform {

namespace {

constexpr const char* kLibrary = "libfluidsynth.so.3";
// OpenMP's run-time as FluidSynth loaded it, never loaded by us.
constexpr const char* kOpenMp = "libgomp.so.1";
// The log level of FluidSynth's warnings.
constexpr int kWarning = 2;

template <typename Function>
bool Resolve(void* object, const char* name, Function& entry) {
  // Nothing checks this cast, so each member's declared type must match the C function of that
  // name.
  entry = reinterpret_cast<Function>(SDL_LoadFunction(object, name));
  return entry != nullptr;
}

std::unique_ptr<FluidSynthLibrary> Open() {
  void* object = SDL_LoadObject(kLibrary);
  if (object == nullptr) return nullptr;
  auto library = std::make_unique<FluidSynthLibrary>();
  FluidSynthLibrary& l = *library;
  // The && chain stops at the first missing name, so a table with gaps is never returned.
  const bool complete = Resolve(object, "new_fluid_settings", l.newSettings) &&
                        Resolve(object, "fluid_settings_setnum", l.settingsSetNumber) &&
                        Resolve(object, "delete_fluid_settings", l.deleteSettings) &&
                        Resolve(object, "new_fluid_synth", l.newSynth) &&
                        Resolve(object, "fluid_synth_sfload", l.loadSoundFont) &&
                        Resolve(object, "fluid_synth_get_sfont_by_id", l.soundFontById) &&
                        Resolve(object, "fluid_synth_add_sfont", l.addSoundFont) &&
                        Resolve(object, "fluid_synth_remove_sfont", l.removeSoundFont) &&
                        Resolve(object, "fluid_set_log_function", l.setLogFunction) &&
                        Resolve(object, "fluid_synth_set_gain", l.setGain) &&
                        Resolve(object, "fluid_synth_write_s16", l.writeS16) &&
                        Resolve(object, "delete_fluid_synth", l.deleteSynth) &&
                        Resolve(object, "new_fluid_player", l.newPlayer) &&
                        Resolve(object, "fluid_player_add_mem", l.playerAddMemory) &&
                        Resolve(object, "fluid_player_set_loop", l.playerSetLoop) &&
                        Resolve(object, "fluid_player_play", l.playerPlay) &&
                        Resolve(object, "fluid_player_stop", l.playerStop) &&
                        Resolve(object, "fluid_player_get_status", l.playerStatus) &&
                        Resolve(object, "delete_fluid_player", l.deletePlayer);
  if (!complete) {
    SDL_UnloadObject(object);
    return nullptr;
  }
  // The object stays loaded: nothing unloads it before the process ends.
  return library;
}

}  // namespace

const FluidSynthLibrary* FluidSynthLibrary::Load() {
  static std::mutex mutex;
  // tried stays true after a failed Open, so a missing library costs only one load attempt per
  // process.
  static bool tried = false;
  static std::unique_ptr<FluidSynthLibrary> loaded;
  std::lock_guard lock(mutex);
  if (!tried) {
    tried = true;
    loaded = Open();
    // RTLD_NOLOAD only finds an OpenMP run-time already in the process. Where FluidSynth was built
    // without it, the pointer stays null and KeepOpenMpToThisThread does nothing.
    if (void* openMp = loaded ? dlopen(kOpenMp, RTLD_LAZY | RTLD_NOLOAD) : nullptr)
      loaded->setOpenMpThreads_ =
          reinterpret_cast<void (*)(int)>(dlsym(openMp, "omp_set_num_threads"));
  }
  return loaded.get();
}

void FluidSynthLibrary::KeepOpenMpToThisThread() const {
  // A setting of the calling thread's own.
  if (setOpenMpThreads_ != nullptr) setOpenMpThreads_(1);
}

void FluidSynthLibrary::RemoveSoundFontQuietly(fluid_synth_t* synth, fluid_sfont_t* font) const {
  // The previous handler of the warning level is returned here and put back after the removal, so
  // later warnings reach it as before.
  const fluid_log_function_t warn = setLogFunction(kWarning, nullptr, nullptr);
  removeSoundFont(synth, font);
  setLogFunction(kWarning, warn, nullptr);
}

}  // namespace platform
