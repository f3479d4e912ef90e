#pragma once

#include <memory>
#include <string>

#include "platform/sdl/fluid_synth_library.h"

namespace platform {

// The run's sound font, read once and then held by no synthesizer of its
// own: each track's synthesizer borrows it (FluidTrack), so that beside the
// font only the playing track's synthesizer is alive.
class FluidSoundFont {
 public:
  // The font read from path; its Get() is null when the file does not load.
  FluidSoundFont(const FluidSynthLibrary& fluid, const std::string& path);
  ~FluidSoundFont();
  FluidSoundFont(const FluidSoundFont&) = delete;
  FluidSoundFont& operator=(const FluidSoundFont&) = delete;

  // Lent to one synthesizer at a time, given back before it is deleted.
  fluid_sfont_t* Get() const { return font_; }

 private:
  const FluidSynthLibrary& fluid_;
  fluid_sfont_t* font_ = nullptr;
};

}  // namespace platform
