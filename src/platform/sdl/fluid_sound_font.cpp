#include "platform/sdl/fluid_sound_font.h"

namespace platform {

namespace {

struct Preset {
  int bank;
  int program;
};

// The presets that every channel of a new synthesizer starts on (the drums'
// channel bank 128): each track's synthesizer selects them as it takes the
// font. Pinned, their samples stay in memory between tracks, instead of
// being read again at every track change.
constexpr Preset kStartPresets[] = {{0, 0}, {128, 0}};

}  // namespace

FluidSoundFont::FluidSoundFont(const FluidSynthLibrary& fluid, const std::string& path)
    : settings_(fluid.newSettings(), FluidSynthDeleter{&fluid}),
      reader_(nullptr, FluidSynthDeleter{&fluid}) {
  if (!settings_) return;
  fluid.settingsSetInteger(settings_.get(), "synth.dynamic-sample-loading", 1);
  fluid.settingsSetInteger(settings_.get(), "synth.polyphony", 1);
  reader_.reset(fluid.newSynth(settings_.get()));
  if (!reader_) return;
  // Without a reset the reader's own channels take no preset.
  const int id = fluid.loadSoundFont(reader_.get(), path.c_str(), 0);
  if (id < 0) return;
  for (const Preset& preset : kStartPresets)
    fluid.pinPreset(reader_.get(), id, preset.bank, preset.program);
  font_ = fluid.soundFontById(reader_.get(), id);
}

}  // namespace platform
