#pragma once

#include <memory>
#include <string_view>

#include "platform/sdl/fluid_synth_library.h"

namespace platform {

// One MIDI track on a synthesizer of its own, made as the mixer's FluidSynth
// decoder makes one for each track, so that every track sounds as it did
// there; only the sound font is not read again but lent from the one loaded
// for the run, and taken back when the track goes.
class FluidTrack {
 public:
  // Null when FluidSynth cannot make it. The font outlives the track.
  static std::unique_ptr<FluidTrack> Create(const FluidSynthLibrary& fluid, fluid_sfont_t* font,
                                            double sampleRate, std::string_view midi);
  ~FluidTrack();
  FluidTrack(const FluidTrack&) = delete;
  FluidTrack& operator=(const FluidTrack&) = delete;

  // From the start, once through, at the gain.
  void Play(float gain);
  void Stop();
  void SetGain(float gain);
  // The next frames, 16-bit stereo interleaved; false once the track has
  // ended (the frames written are the last).
  bool Render(void* frames, int count);

 private:
  FluidTrack(const FluidSynthLibrary& fluid, fluid_sfont_t* font) : fluid_(fluid), font_(font) {}

  const FluidSynthLibrary& fluid_;
  fluid_sfont_t* font_;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  bool fontLent_ = false;
  fluid_player_t* player_ = nullptr;
};

}  // namespace platform
