#include "platform/sdl/fluid_sound_font.h"

namespace platform {

namespace {

// A synthesizer with settings of its own, for as long as it is in scope.
struct ScratchSynth {
  explicit ScratchSynth(const FluidSynthLibrary& fluid)
      : settings(fluid.newSettings(), FluidSynthDeleter{&fluid}),
        synth(settings ? fluid.newSynth(settings.get()) : nullptr, FluidSynthDeleter{&fluid}) {}

  std::unique_ptr<fluid_settings_t, FluidSynthDeleter> settings;
  std::unique_ptr<fluid_synth_t, FluidSynthDeleter> synth;
};

}  // namespace

FluidSoundFont::FluidSoundFont(const FluidSynthLibrary& fluid, const std::string& path)
    : fluid_(fluid) {
  // Only a synthesizer reads a font; this one lives as long as the reading.
  // The font's samples are all read now (FluidSynth's dynamic sample loading
  // is off), so nothing of the reader is needed later.
  const ScratchSynth reader(fluid);
  if (!reader.synth) return;
  const int id = fluid.loadSoundFont(reader.synth.get(), path.c_str(), 0);
  if (id < 0) return;
  font_ = fluid.soundFontById(reader.synth.get(), id);
  // Taken out, the font outlives its reader: a synthesizer frees only the
  // fonts it holds.
  if (font_ != nullptr) fluid.RemoveSoundFontQuietly(reader.synth.get(), font_);
}

FluidSoundFont::~FluidSoundFont() {
  if (font_ == nullptr) return;
  // Only a synthesizer frees a font of FluidSynth's own reading: one that
  // holds it, deleted.
  const ScratchSynth holder(fluid_);
  if (holder.synth) fluid_.addSoundFont(holder.synth.get(), font_);
}

}  // namespace platform
