// A change of music track as the client makes one: the next track loaded on
// the player's own thread, until it plays, on SDL's dummy audio driver. The
// sound font is read with the first track, before the changes are timed;
// BM_FirstTrack is that first track, font and all. A change has 10 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/sdl/audio_output.h"
#include "platform/sdl/sdl_midi_player.h"
#include "sampledata/music_writer.h"

namespace {

// Two sample tracks in a folder of their own.
class Tracks {
 public:
  Tracks() {
    std::filesystem::create_directories(folder_);
    for (int track = 1; track <= 2; ++track)
      std::ofstream(Path(track), std::ios::binary) << sampledata::MelodyMidi(track);
  }
  ~Tracks() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::string Path(int track) const {
    return (folder_ / ("track" + std::to_string(track) + ".mid")).string();
  }

 private:
  const std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                        ("quarvel-music-bench-" + std::to_string(::getpid()));
};

// Loads and plays the track, and waits until it plays.
bool Change(platform::SdlMidiPlayer& player, const std::string& track) {
  if (!player.Load(track) || !player.Play()) return false;
  while (player.IsLoading()) std::this_thread::yield();
  return player.IsPlaying();
}

void BM_TrackChange(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const Tracks tracks;
  platform::AudioOutput output("");
  platform::SdlMidiPlayer player(output);
  if (!player.Open() || !Change(player, tracks.Path(1))) {
    state.SkipWithError("no music on this machine");
    return;
  }
  int next = 2;
  for (auto _ : state) {
    if (!Change(player, tracks.Path(next))) state.SkipWithError("the track did not play");
    next = 3 - next;
  }
}
BENCHMARK(BM_TrackChange)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FirstTrack(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const Tracks tracks;
  for (auto _ : state) {
    platform::AudioOutput output("");
    platform::SdlMidiPlayer player(output);
    if (!player.Open() || !Change(player, tracks.Path(1)))
      state.SkipWithError("no music on this machine");
  }
}
BENCHMARK(BM_FirstTrack)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
