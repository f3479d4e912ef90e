#pragma once

#include <memory>
#include <string>

#include "platform/sdl/fluid_synth_library.h"

namespace platform {

// The run's sound font, read once and lent to each track's synthesizer
// (FluidTrack). Its samples are read when a channel selects a preset that
// plays them and dropped when no channel holds it any more, so that of the
// whole font only what the playing track uses is in memory.
class FluidSoundFont {
 public:
  // The font read from path; its Get() is null when the file does not load.
  FluidSoundFont(const FluidSynthLibrary& fluid, const std::string& path);

  // Lent to one synthesizer at a time, given back before it is deleted.
  fluid_sfont_t* Get() const { return font_; }

 private:
  // The synthesizer that read the font holds it to the end, and frees it:
  // samples are read later through that reader's file access. It never
  // plays, so it has a single voice.
  std::unique_ptr<fluid_settings_t, FluidSynthDeleter> settings_;
  std::unique_ptr<fluid_synth_t, FluidSynthDeleter> reader_;
  fluid_sfont_t* font_ = nullptr;
};

}  // namespace platform
