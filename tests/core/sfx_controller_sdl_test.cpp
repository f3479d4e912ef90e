// The sound controller on the real mixer, with SDL's dummy audio driver:
// generated WAV and MIDI files are loaded, played and freed.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "core/program_state.h"
#include "core/sfx_controller.h"
#include "platform/sdl/audio_output.h"
#include "platform/sdl/sdl_midi_player.h"
#include "platform/sdl/sdl_sound_buffer.h"
#include "sampledata/music_writer.h"
#include "sampledata/sample_folder.h"
#include "sampledata/sound_writer.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "support/working_directory.h"

namespace core {
namespace {

using test_support::WaitUntil;

// Runs the real SfxController on SDL's dummy audio driver inside a temporary working folder, with
// sample files prepared before each test. Tests call Output first and then Make, because the
// buffers and the MIDI player are built on that output.
class SfxControllerSdlTest : public ::testing::Test {
 protected:
  // Effects 1 and 4, instrument 1, ambient 1 and music 1 are written as generated data. Effect 2
  // exists but holds no sound, and effect 3 and music 2 are never written, so tests can use them
  // as failing loads.
  void SetUp() override {
    const sampledata::SampleFolder sample(folder_.Path());
    sample.Write(files_.EffectPath(1), sampledata::ToneWav(880, 60));
    sample.Write(files_.InstrumentPath(1), sampledata::PluckWav(440, 400));
    sample.Write(files_.AmbientPath(1), sampledata::LoopWav(80, 180));
    // This uses the same loop data as ambient 1, so a single play of it lasts exactly one pass of
    // the ambient loop.
    sample.Write(files_.EffectPath(4), sampledata::LoopWav(80, 180));
    sample.Write(files_.MusicPath(1), sampledata::MelodyMidi(1));
    // This goes through folder_ rather than the sample writer, so the file holds only this text
    // and must fail to load as sound.
    folder_.Write(files_.EffectPath(2), "RIFF, but no sound in it");
  }

  // The output outlives the buffers and the player, whose threads reach it.
  platform::AudioOutput& Output(
      std::string device,
      platform::AudioOutput::MixerStart start = platform::AudioOutput::MixerStart::AtOpen,
      std::string library = platform::AudioOutput::kMixerLibrary) {
    // Any earlier output is destroyed here, so a reference from an earlier call must not be used
    // after a later one.
    output_ = std::make_unique<platform::AudioOutput>(std::move(device), start, std::move(library));
    return *output_;
  }

  // Builds one SdlSoundBuffer per mixer channel plus a MIDI player, all on the given output, and
  // hands SfxServices raw pointers to them. The stubs report the window as never minimized, the
  // state as always in game and the character at the origin, and clearing the map's music does
  // nothing.
  std::unique_ptr<SfxController> Make(platform::AudioOutput& output) {
    for (int channel = 0; channel < platform::AudioOutput::kChannels; ++channel)
      buffers_[channel] = std::make_unique<platform::SdlSoundBuffer>(output, channel);
    midi_ = std::make_unique<platform::SdlMidiPlayer>(output, platform::kTimGm6mbSoundFont);
    std::array<platform::SoundBuffer*, 7> buffers{};
    for (std::size_t i = 0; i < buffers.size(); ++i) buffers[i] = buffers_[i].get();
    SfxServices services{config_,
                         files_,
                         buffers,
                         *midi_,
                         [] { return false; },
                         [] { return kStateGame; },
                         [] { return platform::Point{}; },
                         [] {}};
    // Effect volume and music volume are both 100.
    return std::make_unique<SfxController>(std::move(services), 100, 100);
  }

  // This is declared first, so the dummy driver is set before any audio object is built and stays
  // set until all of them are destroyed.
  test_support::ScopedEnvironment audioDriver_{"SDL_AUDIODRIVER", "dummy"};
  test_support::TempFolder folder_;
  // Relative sample paths from files_ resolve inside the temporary folder.
  test_support::WorkingDirectory inside_{folder_.Path()};
  Config config_{Config::Mode::Client, folder_.Path(), folder_.Path() / "quarvel"};
  // A fixed seed makes any random variant choice the same on every run.
  platform::SeededRandom random_{1};
  FileController files_{random_};
  // Members are destroyed in reverse order, so buffers_ and midi_ (declared below) go first and
  // output_ goes last.
  std::unique_ptr<platform::AudioOutput> output_;
  std::array<std::unique_ptr<platform::SdlSoundBuffer>, 7> buffers_;
  std::unique_ptr<platform::SdlMidiPlayer> midi_;
};

TEST_F(SfxControllerSdlTest, PlaysEffectsNotesAmbientAndMusicOnTheDummyDevice) {
  platform::AudioOutput& output = Output("");
  auto sfx = Make(output);
  ASSERT_TRUE(output.IsOpen()) << "the music device opened the mixer";
  ASSERT_TRUE(sfx->MidiPlayer().IsCreated());
  // This is set after Make, so the controller reads the buffer count when it plays.
  config_.SetSoundBuffers(7);

  sfx->PlayEffectFull(1);
  // Effect buffer numbers count from 1, so buffer 2 is buffers_[1]. Buffer 1 (buffers_[0]) carries
  // the ambient loop below.
  ASSERT_EQ(sfx->LastEffectBuffer(), 2);
  platform::SdlSoundBuffer& effect = *buffers_[1];
  EXPECT_TRUE(effect.IsPlaying());
  ASSERT_TRUE(WaitUntil([&] { return !effect.IsPlaying(); })) << "a 60 ms sound ends";
  // The housekeeping tick releases effect buffers whose sound has ended.
  sfx->Tick240();
  EXPECT_FALSE(effect.IsCreated()) << "freed once finished";

  // A note restarts its sound resampled, still playing.
  sfx->PlayNote(1, 5);
  // Convert the 1-based buffer number into an index.
  platform::SdlSoundBuffer& note = *buffers_[sfx->LastEffectBuffer() - 1];
  EXPECT_TRUE(note.IsPlaying());
  // Note 5 asks for 5 * 3600 + 22000 = 40000. The buffer accepts it without stopping, but refuses
  // 99 below, and refuses volume 1 while taking -10000.
  EXPECT_TRUE(note.SetFrequency(5 * 3600 + 22000));
  EXPECT_TRUE(note.IsPlaying());
  EXPECT_FALSE(note.SetFrequency(99));
  EXPECT_FALSE(note.SetVolume(1));
  EXPECT_TRUE(note.SetVolume(-10000));
  note.Stop();
  EXPECT_FALSE(note.IsPlaying());

  // A file that is no WAV, and a missing one, play nowhere.
  sfx->PlayEffectFull(2);
  // A result of 0 means no buffer took the effect.
  EXPECT_EQ(sfx->LastEffectBuffer(), 0);
  sfx->PlayEffectFull(3);
  EXPECT_EQ(sfx->LastEffectBuffer(), 0);

  sfx->PlayAmbient(1, 3);
  EXPECT_EQ(sfx->AmbientSound(), 1);
  EXPECT_TRUE(buffers_[0]->IsPlaying());
  // The same sound played once beside it: once that has ended, the ambient
  // sound has come round again.
  sfx->PlayEffectFull(4);
  ASSERT_NE(sfx->LastEffectBuffer(), 0);
  const platform::SdlSoundBuffer& once = *buffers_[sfx->LastEffectBuffer() - 1];
  ASSERT_TRUE(WaitUntil([&] { return !once.IsPlaying(); }));
  EXPECT_TRUE(buffers_[0]->IsPlaying()) << "the loop goes on";

  // The request is taken and then its track is played, in that order.
  sfx->RequestMusic(1);
  ASSERT_TRUE(sfx->TakeMusicRequest());
  sfx->PlayMusic(sfx->GetRequestedTrack());
  EXPECT_TRUE(sfx->IsMusicPlaying());
  sfx->SetMusicVolume(0);
  // At volume 0 the track keeps going until kMusicStopDelay housekeeping ticks have passed.
  for (int tick = 0; tick < SfxController::kMusicStopDelay; ++tick) sfx->Tick240();
  EXPECT_FALSE(sfx->IsMusicPlaying());
  sfx->SetMusicVolume(100);
  sfx->PlayMusic(2);
  EXPECT_FALSE(sfx->IsMusicPlaying()) << "track 2 is missing";
}

TEST_F(SfxControllerSdlTest, MusicStartsOnceItsTrackIsLoadedUnlessStoppedOrReplaced) {
  const sampledata::SampleFolder sample(folder_.Path());
  // A second track, so the test can replace one track with another while it loads.
  sample.Write(files_.MusicPath(3), sampledata::MelodyMidi(3));
  platform::AudioOutput& output = Output("");
  auto sfx = Make(output);
  ASSERT_TRUE(sfx->MidiPlayer().IsCreated());

  sfx->PlayMusic(1);
  // PlayMusic loads on midi_ without waiting, and the controller already reports music while the
  // load runs.
  EXPECT_TRUE(sfx->IsMusicPlaying()) << "a track on its way counts as playing";
  ASSERT_TRUE(WaitUntil([&] { return !midi_->IsLoading(); }));
  EXPECT_TRUE(sfx->IsMusicPlaying()) << "and plays once loaded";

  // Stopped while it loads: it is loaded, but nothing plays.
  sfx->PlayMusic(1);
  // Stopping during the load must keep the finished load from starting playback.
  sfx->StopMusic();
  EXPECT_FALSE(sfx->IsMusicPlaying());
  ASSERT_TRUE(WaitUntil([&] { return !midi_->IsLoading(); }));
  EXPECT_FALSE(sfx->IsMusicPlaying());

  // A second track asked for while the first loads is the one that plays.
  sfx->PlayMusic(1);
  // The later request wins, as the TrackFile check confirms.
  sfx->PlayMusic(3);
  ASSERT_TRUE(WaitUntil([&] { return !midi_->IsLoading(); }));
  EXPECT_TRUE(sfx->IsMusicPlaying());
  EXPECT_EQ(sfx->MidiPlayer().TrackFile(), files_.MusicPath(3));
}

// What the process has read so far, in bytes (read calls of any file).
std::uint64_t BytesRead() {
  std::ifstream io("/proc/self/io");
  std::string key;
  std::uint64_t value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return 0;
}

// Each entry under /proc/self/task is one thread of this process.
int ThreadCount() {
  int count = 0;
  for ([[maybe_unused]] const auto& thread : std::filesystem::directory_iterator("/proc/self/task"))
    ++count;
  return count;
}

TEST_F(SfxControllerSdlTest, TheSoundFontIsReadOnceAndLeavesNoHelperThreads) {
  const sampledata::SampleFolder sample(folder_.Path());
  sample.Write(files_.MusicPath(3), sampledata::MelodyMidi(3));
  platform::AudioOutput& output = Output("");
  auto sfx = Make(output);
  ASSERT_TRUE(sfx->MidiPlayer().IsCreated());
  ASSERT_NE(output.Mixer(), nullptr);
  // This is counted after the player exists, so only threads started by loading are compared.
  const int threads = ThreadCount();

  // The first track brings the font in, without threads of its own.
  sfx->PlayMusic(1);
  ASSERT_TRUE(WaitUntil([&] { return !midi_->IsLoading(); }));
  EXPECT_TRUE(sfx->IsMusicPlaying());
  EXPECT_LE(ThreadCount(), threads);

  // Every later track plays on it, reading its own file only.
  const std::uint64_t fontBytes = std::filesystem::file_size(platform::kTimGm6mbSoundFont);
  // Each pass switches to a different track than the one before.
  for (const std::int32_t track : {3, 1, 3}) {
    const std::uint64_t before = BytesRead();
    sfx->PlayMusic(track);
    ASSERT_TRUE(WaitUntil([&] { return !midi_->IsLoading(); }));
    EXPECT_TRUE(sfx->IsMusicPlaying());
    EXPECT_LT(BytesRead() - before, fontBytes / 10) << "track " << track;
  }
}

TEST_F(SfxControllerSdlTest, MusicAskedForBeforeTheMixerIsStartedPlaysOnceItIs) {
  // WhenStarted checks the device but leaves the mixer closed until StartMixer is called.
  platform::AudioOutput& output = Output("", platform::AudioOutput::MixerStart::WhenStarted);
  auto sfx = Make(output);
  ASSERT_TRUE(sfx->MidiPlayer().IsCreated()) << "the device was checked without the mixer";

  sfx->PlayMusic(1);
  // The load stays pending and still counts as playing.
  EXPECT_TRUE(midi_->IsLoading()) << "the track waits for the mixer";
  EXPECT_TRUE(sfx->IsMusicPlaying());
  output.StartMixer();
  ASSERT_TRUE(WaitUntil([&] { return !midi_->IsLoading(); }));
  EXPECT_TRUE(sfx->IsMusicPlaying());
}

TEST_F(SfxControllerSdlTest, AnEffectBeforeTheMixerIsStartedStartsItAndPlays) {
  platform::AudioOutput& output = Output("", platform::AudioOutput::MixerStart::WhenStarted);
  auto sfx = Make(output);
  config_.SetSoundBuffers(7);
  // This track load waits because the mixer is not started yet.
  sfx->PlayMusic(1);

  // The effect starts the mixer itself and also releases the waiting track.
  sfx->PlayEffectFull(1);
  ASSERT_EQ(sfx->LastEffectBuffer(), 2);
  EXPECT_TRUE(buffers_[1]->IsPlaying());
  ASSERT_TRUE(WaitUntil([&] { return !midi_->IsLoading(); })) << "the waiting track loads too";
  EXPECT_TRUE(sfx->IsMusicPlaying());
}

TEST_F(SfxControllerSdlTest, WithoutTheMixerLibraryEverythingIsSilent) {
  platform::AudioOutput& output =
      Output("", platform::AudioOutput::MixerStart::AtOpen, "libquarvel-no-such-mixer.so.0");
  auto sfx = Make(output);
  ASSERT_TRUE(output.IsOpen()) << "the device is there";
  config_.SetSoundBuffers(7);

  sfx->PlayEffectFull(1);
  EXPECT_EQ(sfx->LastEffectBuffer(), 0);
  EXPECT_FALSE(buffers_[1]->IsCreated());
  sfx->PlayAmbient(1, 0);
  EXPECT_EQ(sfx->AmbientSound(), 0);
  sfx->PlayMusic(1);
  ASSERT_TRUE(WaitUntil([&] { return !midi_->IsLoading(); }));
  EXPECT_FALSE(sfx->IsMusicPlaying());
  // Housekeeping must still run without a mixer.
  sfx->Tick240();
}

TEST_F(SfxControllerSdlTest, WithoutADeviceEverythingIsSilent) {
  platform::AudioOutput& output = Output("no such device");
  auto sfx = Make(output);
  EXPECT_FALSE(output.IsOpen());
  EXPECT_FALSE(sfx->MidiPlayer().IsCreated());
  // A failed music device sets the configured music to 0.
  EXPECT_EQ(config_.GetMusic(), 0);
  sfx->PlayEffectFull(1);
  EXPECT_EQ(sfx->LastEffectBuffer(), 0);
  sfx->PlayAmbient(1, 0);
  EXPECT_EQ(sfx->AmbientSound(), 0);
  sfx->PlayMusic(1);
  EXPECT_FALSE(sfx->IsMusicPlaying());
  sfx->Tick240();
}

TEST_F(SfxControllerSdlTest, AnOutputTrustedToOpenADeviceThatDoesNotStaysSilent) {
  // The caller vouches for the device and the output does not check again;
  // the mixer then fails to open it, and nothing plays.
  platform::AudioOutput& output = Output("no such device");
  // AlreadyMade skips the device check, so Open reports success for a device that does not exist.
  ASSERT_TRUE(output.Open(platform::AudioOutput::DeviceCheck::AlreadyMade));
  auto sfx = Make(output);
  config_.SetSoundBuffers(7);
  EXPECT_EQ(output.Mixer(), nullptr);
  sfx->PlayEffectFull(1);
  EXPECT_EQ(sfx->LastEffectBuffer(), 0);
  EXPECT_FALSE(buffers_[1]->IsCreated());
  sfx->PlayMusic(1);
  ASSERT_TRUE(WaitUntil([&] { return !midi_->IsLoading(); }));
  EXPECT_FALSE(sfx->IsMusicPlaying());
}

TEST_F(SfxControllerSdlTest, NoMusicWithoutTheSoundFont) {
  platform::AudioOutput& output = Output("");
  ASSERT_TRUE(output.Open());
  // A player built directly with a sound font path that does not exist. Each of its steps fails.
  platform::SdlMidiPlayer midi(output, (folder_.Path() / "missing.sf2").string());
  EXPECT_FALSE(midi.Open());
  EXPECT_FALSE(midi.Load(files_.MusicPath(1)));
  EXPECT_FALSE(midi.Play());
}

}  // namespace
}  // namespace core
