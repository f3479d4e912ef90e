/*
 * Loads the mixer library by name at run time and fills a table of its function pointers, which
 * callers use instead of linking against it. Load keeps one result per library name behind a lock,
 * so later calls for the same name return the same table or the same null.
 */
#include "platform/sdl/mixer_library.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <mutex>

namespace platform {

namespace {

// Fills one entry of the table from the loaded object; false when missing.
template <typename Function>
bool Resolve(void* object, const char* name, Function& entry) {
  // SDL_LoadFunction returns null for a missing symbol, and that null becomes the result.
  entry = reinterpret_cast<Function>(SDL_LoadFunction(object, name));
  return entry != nullptr;
}

std::unique_ptr<MixerLibrary> Open(const std::string& name) {
  void* object = SDL_LoadObject(name.c_str());
  if (object == nullptr) return nullptr;
  auto library = std::make_unique<MixerLibrary>();
  MixerLibrary& l = *library;
  const bool complete =
      Resolve(object, "Mix_OpenAudioDevice", l.openAudioDevice) &&
      Resolve(object, "Mix_AllocateChannels", l.allocateChannels) &&
      Resolve(object, "Mix_QuerySpec", l.querySpec) &&
      Resolve(object, "Mix_CloseAudio", l.closeAudio) &&
      Resolve(object, "Mix_QuickLoad_RAW", l.quickLoadRaw) &&
      Resolve(object, "Mix_FreeChunk", l.freeChunk) && Resolve(object, "Mix_Volume", l.volume) &&
      Resolve(object, "Mix_PlayChannel", l.playChannel) &&
      Resolve(object, "Mix_HaltChannel", l.haltChannel) &&
      Resolve(object, "Mix_Playing", l.playing) && Resolve(object, "Mix_HookMusic", l.hookMusic);
  // The chain of && stops at the first function that is missing, so any one absent function
  // rejects the whole library.
  if (!complete) {
    SDL_UnloadObject(object);
    return nullptr;
  }
  // The object stays loaded: nothing unloads it before the process ends.
  return library;
}

}  // namespace

const MixerLibrary* MixerLibrary::Load(const std::string& name) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<MixerLibrary>> loaded;
  std::lock_guard lock(mutex);
  const auto found = loaded.find(name);
  if (found != loaded.end()) return found->second.get();
  // A failed Open is stored as a null entry too, so a missing library is tried only once per name.
  return loaded.emplace(name, Open(name)).first->second.get();
}

}  // namespace platform
