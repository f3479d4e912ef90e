#pragma once

#include <SDL_mixer.h>

#include <string>

namespace platform {

// SDL_mixer, loaded at run time rather than linked: its decoders pull in
// about twenty-five more libraries (FluidSynth and what it needs), and
// loading them before main cost the client about a third of its start-up.
// The sound classes reach the mixer only through this table, so the client
// can show its first frame before the library is loaded, and a machine
// without it runs silently.
class MixerLibrary {
 public:
  // The library of that name, loaded on the first call for it and kept for
  // the life of the process (the mixer's threads and chunks may outlive any
  // one owner); null when it is missing or lacks a function. Thread-safe.
  static const MixerLibrary* Load(const std::string& name);

  decltype(&Mix_OpenAudioDevice) openAudioDevice = nullptr;
  decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
  decltype(&Mix_QuerySpec) querySpec = nullptr;
  decltype(&Mix_CloseAudio) closeAudio = nullptr;
  decltype(&Mix_QuickLoad_RAW) quickLoadRaw = nullptr;
  decltype(&Mix_FreeChunk) freeChunk = nullptr;
  decltype(&Mix_Volume) volume = nullptr;
  decltype(&Mix_PlayChannel) playChannel = nullptr;
  decltype(&Mix_HaltChannel) haltChannel = nullptr;
  decltype(&Mix_Playing) playing = nullptr;
  decltype(&Mix_HookMusic) hookMusic = nullptr;
};

}  // namespace platform
