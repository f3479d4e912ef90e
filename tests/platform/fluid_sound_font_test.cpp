// The run's sound font, whose samples are read only as the tracks' presets
// need them, against FluidSynth reading the whole font for one synthesizer:
// every track sounds the same, sample for sample, also after a track change
// has dropped and read its samples again.

#include "platform/sdl/fluid_sound_font.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/fluid_synth_library.h"
#include "platform/sdl/fluid_track.h"
#include "platform/sdl/sdl_midi_player.h"
#include "sampledata/music_writer.h"

namespace platform {
namespace {

constexpr double kSampleRate = 44100;
// The mixer's block, and its music gain at the full volume.
constexpr int kBlockFrames = 1024;
constexpr float kGain = 1.2f;

using Frames = std::vector<std::int16_t>;

// The track to its end, in the mixer's blocks.
Frames RenderTrack(FluidTrack& track) {
  Frames frames;
  track.Play(kGain);
  bool playing = true;
  while (playing) {
    const std::size_t at = frames.size();
    frames.resize(at + 2 * kBlockFrames);
    playing = track.Render(&frames[at], kBlockFrames);
  }
  return frames;
}

// The same track on a synthesizer that reads the whole font itself.
Frames RenderWithWholeFont(const FluidSynthLibrary& fluid, const std::string& midi) {
  const FluidSynthDeleter deleter{&fluid};
  std::unique_ptr<fluid_settings_t, FluidSynthDeleter> settings(fluid.newSettings(), deleter);
  fluid.settingsSetNumber(settings.get(), "synth.sample-rate", kSampleRate);
  std::unique_ptr<fluid_synth_t, FluidSynthDeleter> synth(fluid.newSynth(settings.get()), deleter);
  EXPECT_GE(fluid.loadSoundFont(synth.get(), kTimGm6mbSoundFont, 1), 0);
  fluid_player_t* player = fluid.newPlayer(synth.get());
  EXPECT_EQ(fluid.playerAddMemory(player, midi.data(), midi.size()), 0);
  fluid.setGain(synth.get(), kGain);
  fluid.playerSetLoop(player, 1);
  fluid.playerPlay(player);
  Frames frames;
  bool playing = true;
  while (playing) {
    const std::size_t at = frames.size();
    frames.resize(at + 2 * kBlockFrames);
    fluid.writeS16(synth.get(), kBlockFrames, &frames[at], 0, 2, &frames[at], 1, 2);
    playing = fluid.playerStatus(player) == FluidSynthLibrary::kPlayerPlaying;
  }
  fluid.deletePlayer(player);
  return frames;
}

bool Audible(const Frames& frames) {
  for (const std::int16_t sample : frames)
    if (sample > 1000 || sample < -1000) return true;
  return false;
}

TEST(FluidSoundFontTest, TracksSoundAsWithTheWholeFontAcrossTrackChanges) {
  const FluidSynthLibrary* fluid = FluidSynthLibrary::Load();
  ASSERT_NE(fluid, nullptr) << "libfluidsynth3 is needed";
  const FluidSoundFont font(*fluid, kTimGm6mbSoundFont);
  ASSERT_NE(font.Get(), nullptr);
  // Track 0 plays a preset every channel starts on, the others presets read
  // when they are chosen; 1 comes back after 2 has dropped its samples.
  for (const int number : {0, 1, 2, 1}) {
    SCOPED_TRACE(number);
    const std::string midi = sampledata::MelodyMidi(number);
    std::unique_ptr<FluidTrack> track = FluidTrack::Create(*fluid, font.Get(), kSampleRate, midi);
    ASSERT_NE(track, nullptr);
    const Frames played = RenderTrack(*track);
    EXPECT_TRUE(Audible(played));
    EXPECT_EQ(played, RenderWithWholeFont(*fluid, midi));
  }
}

}  // namespace
}  // namespace platform
