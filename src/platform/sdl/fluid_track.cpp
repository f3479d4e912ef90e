#include "platform/sdl/fluid_track.h"

namespace platform {

namespace {

// Played once through, as the mixer's decoder plays a track asked for once.
constexpr int kPlayOnce = 1;

}  // namespace

std::unique_ptr<FluidTrack> FluidTrack::Create(const FluidSynthLibrary& fluid, fluid_sfont_t* font,
                                               double sampleRate, std::string_view midi) {
  std::unique_ptr<FluidTrack> track(new FluidTrack(fluid, font));
  track->settings_ = fluid.newSettings();
  if (track->settings_ == nullptr) return nullptr;
  fluid.settingsSetNumber(track->settings_, "synth.sample-rate", sampleRate);
  track->synth_ = fluid.newSynth(track->settings_);
  if (track->synth_ == nullptr) return nullptr;
  // As loading it would: the font on top, the channels' presets from it.
  track->fontLent_ = font != nullptr && fluid.addSoundFont(track->synth_, font) >= 0;
  track->player_ = fluid.newPlayer(track->synth_);
  if (track->player_ == nullptr ||
      fluid.playerAddMemory(track->player_, midi.data(), midi.size()) != 0)
    return nullptr;
  return track;
}

FluidTrack::~FluidTrack() {
  if (player_ != nullptr) fluid_.deletePlayer(player_);
  // Taken back before the synthesizer goes, which would free it.
  if (fontLent_) fluid_.RemoveSoundFontQuietly(synth_, font_);
  if (synth_ != nullptr) fluid_.deleteSynth(synth_);
  if (settings_ != nullptr) fluid_.deleteSettings(settings_);
}

void FluidTrack::Play(float gain) {
  fluid_.setGain(synth_, gain);
  fluid_.playerSetLoop(player_, kPlayOnce);
  fluid_.playerPlay(player_);
}

void FluidTrack::Stop() {
  fluid_.playerStop(player_);
}

void FluidTrack::SetGain(float gain) {
  fluid_.setGain(synth_, gain);
}

bool FluidTrack::Render(void* frames, int count) {
  fluid_.writeS16(synth_, count, frames, 0, 2, frames, 1, 2);
  return fluid_.playerStatus(player_) == FluidSynthLibrary::kPlayerPlaying;
}

}  // namespace platform
