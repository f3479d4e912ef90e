/*
 * Tests SfxController against fakes: seven FakeSoundBuffers record loads, volumes, pitch and
 * releases, FakeMidi records opens, master levels and played files, and FixedRandom always returns
 * 2. The fixture wires these into SfxServices along with lambdas over minimized_, state_ and a
 * counter for clearing the map's music. Tests then drive the Play, Ambient, Music and Tick240
 * calls and inspect the fakes. Tests without the fixture check the static curves ScaleVolume and
 * Dx_MidiPlayer::MasterLevel row by row.
 */
#include "core/sfx_controller.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "support/temp_folder.h"

namespace core {
namespace {

// A buffer that plays until the test says it has finished. Files named in
// missing cannot be loaded.
class FakeSoundBuffer final : public platform::SoundBuffer {
 public:
  // missing_ refers to the fixture's set, so paths added mid-test affect later loads. The fixture
  // declares that set before the buffers, so the set outlives them.
  explicit FakeSoundBuffer(const std::set<std::string>& missing) : missing_(missing) {}

  // Every attempt is counted, failed ones too, and a failed load leaves the buffer released. This
  // lets tests count how many buffers tried a file.
  bool CreateFromFile(const std::string& path) override {
    Release();
    ++creations;
    if (missing_.count(path) != 0) return false;
    file = path;
    created = true;
    return true;
  }
  bool IsCreated() const override { return created; }
  // Every accepted level is kept in order, so tests can see each volume set, not just the last.
  bool SetVolume(std::int32_t level) override {
    if (!created) return false;
    volumes.push_back(level);
    return true;
  }
  bool SetFrequency(std::int32_t hertz) override {
    if (!created) return false;
    frequency = hertz;
    return true;
  }
  bool Play(bool loop) override {
    if (!created) return false;
    playing = true;
    looping = loop;
    return true;
  }
  // Stop leaves the sound loaded, so only Release or a new load frees it.
  void Stop() override { playing = false; }
  bool IsPlaying() const override { return playing; }
  // A release counts only when something was loaded, so releasing twice counts once.
  void Release() override {
    if (created) ++releases;
    created = playing = looping = false;
    file.clear();
    frequency = 0;
  }
  // Returns 0 when no volume has been set.
  std::int32_t Volume() const { return volumes.empty() ? 0 : volumes.back(); }

  // Public, so tests can end a sound by clearing playing.
  bool created = false;
  bool playing = false;
  bool looping = false;
  std::string file;
  std::vector<std::int32_t> volumes;
  std::int32_t frequency = 0;
  int creations = 0;
  int releases = 0;

 private:
  const std::set<std::string>& missing_;
};

class FakeMidi final : public platform::MidiPlayer {
 public:
  // Every open is counted, failed ones included, and opens_ok decides the result.
  bool Open() override {
    ++opens;
    return opens_ok;
  }
  void SetMasterVolume(std::int32_t level) override { masterLevels.push_back(level); }
  // The path is kept even when the load fails, so the last attempt stays visible.
  bool Load(const std::string& path) override {
    loaded = path;
    return missing.count(path) == 0;
  }
  // Always succeeds and appends whatever path was last loaded.
  bool Play() override {
    played.push_back(loaded);
    playing = true;
    return true;
  }
  void Stop() override { playing = false; }
  bool IsPlaying() const override { return playing; }

  bool opens_ok = true;
  int opens = 0;
  std::vector<std::int32_t> masterLevels;
  std::string loaded;
  std::vector<std::string> played;
  std::set<std::string> missing;
  bool playing = false;
};

class FixedRandom final : public platform::RandomSource {
 public:
  // The bound is ignored. EachFamilyPlaysItsOwnFiles relies on this when it expects
  // EffectPath2Variant(2, 3).
  int Next(int /*bound*/) override { return 2; }  // variant 3
};

// A controller on seven fake buffers and a fake music device, with the
// settings as read from no file (SOUND 100, MUSIC 50, SOUNDBUFFERS 6) and
// SOUNDBUFFERS raised by one as start-up does.
class SfxControllerTest : public ::testing::Test {
 protected:
  // folder_ is declared before config_, so it exists when config_ is built. Every buffer shares
  // missing_.
  SfxControllerTest() : config_(Config::Mode::Client, folder_.Path(), folder_.Path() / "quarvel") {
    config_.SetSoundBuffers(config_.GetSoundBuffers() + 1);
    for (auto& buffer : buffers_) buffer = std::make_unique<FakeSoundBuffer>(missing_);
  }

  // The lambdas read the fixture's fields on each call, so tests can change minimized_ and state_
  // after Make. The own character stands at (10, 10).
  std::unique_ptr<SfxController> Make(std::int32_t effectVolume = 100,
                                      std::int32_t musicVolume = 50) {
    std::array<platform::SoundBuffer*, 7> buffers{};
    for (std::size_t i = 0; i < buffers.size(); ++i) buffers[i] = buffers_[i].get();
    SfxServices services{config_,
                         files_,
                         buffers,
                         midi_,
                         [this] { return minimized_; },
                         [this] { return state_; },
                         [] {
                           return platform::Point{10, 10};
                         },
                         [this] { ++mapMusicCleared_; }};
    return std::make_unique<SfxController>(std::move(services), effectVolume, musicVolume);
  }

  // Numbers count from 1, like LastEffectBuffer: Buffer(1) is buffers_[0].
  FakeSoundBuffer& Buffer(int number) { return *buffers_[number - 1]; }
  // Ends every sound without releasing it, so the buffers stay loaded but free.
  void FinishAll() {
    for (auto& buffer : buffers_) buffer->playing = false;
  }
  // The buffer each effect went to, every buffer finished before the next.
  std::vector<int> Rotation(SfxController& sfx, int effects) {
    std::vector<int> taken;
    for (int i = 0; i < effects; ++i) {
      sfx.PlayEffectFull(1);
      taken.push_back(sfx.LastEffectBuffer());
      FinishAll();
    }
    return taken;
  }

  test_support::TempFolder folder_;
  Config config_;
  FixedRandom random_;
  FileController files_{random_};
  std::set<std::string> missing_;
  std::array<std::unique_ptr<FakeSoundBuffer>, 7> buffers_;
  FakeMidi midi_;
  bool minimized_ = false;
  std::int32_t state_ = kStateGame;
  int mapMusicCleared_ = 0;
};

// The rows show that volume 100 or more leaves the level unchanged, volume 0 or below gives -3000,
// volumes 1 and 19 give the same level as 20, and no result goes below -3000.
TEST(SfxVolumeCurveTest, Examples) {
  struct Row {
    std::int32_t level, volume, expected;
  };
  const Row rows[] = {
      {0, 50, -1500},      {-1000, 50, -2000}, {0, 20, -2400},      {0, 1, -2400},
      {0, 19, -2400},      {-1000, 20, -2599}, {0, 99, -29},        {-400, 75, -1050},
      {-700, 100, -700},   {-700, 250, -700},  {0, 0, -3000},       {-200, -5, -3000},
      {-3000, 100, -3000}, {-3200, 50, -3000}, {-2999, 100, -2999},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "level " << row.level << ", volume " << row.volume);
    EXPECT_EQ(SfxController::ScaleVolume(row.level, row.volume), row.expected);
  }
}

TEST(MidiLevelTest, MasterLevelOfEachPercentage) {
  const std::pair<std::int32_t, std::int32_t> rows[] = {{0, -4800},
                                                        {25, -2604},
                                                        {50, -1125},
                                                        {75, -189},
                                                        {90, 51},
                                                        {100, 100},
                                                        // clamped to 0..100 first
                                                        {-20, -4800},
                                                        {180, 100}};
  for (const auto& [percentage, level] : rows) {
    SCOPED_TRACE(percentage);
    EXPECT_EQ(Dx_MidiPlayer::MasterLevel(percentage), level);
    // A fresh device per row, so masterLevels holds only this row's call, exactly once.
    FakeMidi device;
    Dx_MidiPlayer player(device);
    EXPECT_EQ(player.SetVolume(percentage), level);
    EXPECT_EQ(device.masterLevels, std::vector<std::int32_t>{level});
  }
}

// Effects rotate over buffers 2 up to the configured count. A read count of 2 becomes 3, so the
// rotation runs 2, 3, 2, 3, 2. A read count of 6 becomes 7 and wraps after buffer 7.
TEST_F(SfxControllerTest, EffectsTakeTheBuffersInTurn) {
  struct Row {
    std::int32_t soundBuffers;  // as read; start-up adds one
    std::vector<int> expected;
  };
  const Row rows[] = {
      {6, {2, 3, 4, 5, 6, 7, 2, 3}},
      {2, {2, 3, 2, 3, 2}},
      {4, {2, 3, 4, 5, 2}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.soundBuffers);
    config_.SetSoundBuffers(row.soundBuffers + 1);
    auto sfx = Make();
    EXPECT_EQ(Rotation(*sfx, static_cast<int>(row.expected.size())), row.expected);
  }
}

TEST_F(SfxControllerTest, BusyBuffersPassTheEffectOnUpToTheLastBuffer) {
  // The rotation covers only buffers 2 and 3, and nothing is finished between plays.
  config_.SetSoundBuffers(3);
  auto sfx = Make();
  sfx->PlayEffectFull(1);
  sfx->PlayEffectFull(1);
  EXPECT_EQ(sfx->LastEffectBuffer(), 3);
  // Both rotating buffers busy: the next free buffer after them takes it.
  sfx->PlayEffectFull(1);
  EXPECT_EQ(sfx->LastEffectBuffer(), 4);
  EXPECT_TRUE(Buffer(4).playing);
  // The rotation starts on buffer 2 again, which is still busy.
  sfx->PlayEffectFull(1);
  EXPECT_EQ(sfx->LastEffectBuffer(), 5);

  for (int b = 2; b <= 7; ++b) Buffer(b).playing = true;
  // When every buffer is busy, nothing is loaded onto the last one.
  const int creations = Buffer(7).creations;
  sfx->PlayEffectFull(1);
  EXPECT_EQ(sfx->LastEffectBuffer(), 0) << "every buffer busy: the sound is dropped";
  EXPECT_EQ(Buffer(7).creations, creations);
}

TEST_F(SfxControllerTest, AMissingFileIsTriedOnEveryLaterBufferAndDropped) {
  // With the default count of 7, buffers 2 through 7 each try the file once.
  missing_.insert(files_.EffectPath(9));
  auto sfx = Make();
  sfx->PlayEffectFull(9);
  EXPECT_EQ(sfx->LastEffectBuffer(), 0);
  for (int b = 2; b <= 7; ++b) {
    EXPECT_EQ(Buffer(b).creations, 1) << b;
    EXPECT_FALSE(Buffer(b).playing);
  }
  // The rotation went past buffer 7 and starts again on 2.
  sfx->PlayEffectFull(1);
  EXPECT_EQ(sfx->LastEffectBuffer(), 2);
}

TEST_F(SfxControllerTest, EffectLevelsAndWhenNothingPlays) {
  auto sfx = Make(50);
  // Effect volume 50 gives ScaleVolume(0, 50) = -1500, and a full effect never loops.
  sfx->PlayEffectFull(1);
  EXPECT_EQ(Buffer(2).Volume(), -1500);
  EXPECT_FALSE(Buffer(2).looping);
  // 15 cells away and more still plays, at the quietest level.
  sfx->SetEffectVolume(100);
  // (25, 10) lies 15 cells east of the character at (10, 10). The result is held at the -3000
  // floor.
  sfx->PlayEffect(1, sfx->DistanceAttenuation(25, 10));
  EXPECT_EQ(Buffer(3).Volume(), -3000);
  EXPECT_TRUE(Buffer(3).playing);

  minimized_ = true;
  sfx->PlayEffectFull(1);
  // Buffer 4 is next in the rotation, so it staying unloaded shows that nothing was tried.
  EXPECT_FALSE(Buffer(4).created) << "minimized";
  minimized_ = false;
  sfx->SetEffectVolume(0);
  sfx->PlayEffectFull(1);
  EXPECT_FALSE(Buffer(4).created) << "effect volume 0";
}

// FinishAll after each row frees the buffers, so each play takes the next buffer in the rotation.
// The expected path fixes which file each family and number maps to.
TEST_F(SfxControllerTest, EachFamilyPlaysItsOwnFiles) {
  auto sfx = Make();
  struct Row {
    std::function<void()> play;
    std::string file;
  };
  const Row rows[] = {
      {[&] { sfx->PlayEffect(7, 0); }, files_.EffectPath(7)},
      {[&] { sfx->PlayEffectFull(8); }, files_.EffectPath(8)},
      {[&] { sfx->PlayEffect2(2, 0); }, files_.EffectPath2Variant(2, 3)},
      {[&] { sfx->PlayEffect3(4, 0); }, files_.EffectPath3(4)},
      {[&] { sfx->PlayEffect3Full(5); }, files_.EffectPath3(5)},
      {[&] { sfx->PlayEffect4(6, 0); }, files_.EffectPath4(6)},
      {[&] { sfx->PlayEffect4Full(7); }, files_.EffectPath4(7)},
      {[&] { sfx->PlayNote(50, 1); }, files_.InstrumentPath(2)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    row.play();
    EXPECT_EQ(Buffer(sfx->LastEffectBuffer()).file, row.file);
    FinishAll();
  }
}

TEST_F(SfxControllerTest, ANoteSetsThePitchOfTheBufferThatTookIt) {
  auto sfx = Make();
  // Buffer 2 stays busy, so the note goes to buffer 3.
  sfx->PlayEffectFull(1);
  sfx->PlayNote(1, 5);
  EXPECT_EQ(sfx->LastEffectBuffer(), 3);
  EXPECT_EQ(Buffer(3).frequency, 5 * 3600 + 22000);
  EXPECT_EQ(Buffer(2).frequency, 0);
  // 36 * 3600 + 22000 = 151600. At effect volume 100 the -400 level passes through unchanged.
  sfx->PlayNoteAt(1, 36, -400);
  EXPECT_EQ(Buffer(4).frequency, 151600);
  EXPECT_EQ(Buffer(4).Volume(), -400);

  // A note whose sound did not play sets no pitch anywhere.
  missing_.insert(files_.InstrumentPath(2));
  sfx->PlayNote(2, 10);
  for (int b = 1; b <= 7; ++b) EXPECT_NE(Buffer(b).frequency, 10 * 3600 + 22000) << b;
}

TEST_F(SfxControllerTest, HousekeepingFreesFinishedEffectBuffers) {
  auto sfx = Make();
  // Nothing is finished, so the three effects take buffers 2, 3 and 4.
  for (int i = 0; i < 3; ++i) sfx->PlayEffectFull(1);
  Buffer(3).playing = false;
  sfx->Tick240();
  EXPECT_TRUE(Buffer(2).created);
  EXPECT_FALSE(Buffer(3).created);
  EXPECT_TRUE(Buffer(4).created);
  EXPECT_EQ(Buffer(3).releases, 1);
}

TEST_F(SfxControllerTest, AmbientStartsOnTheCurveAndRisesToItsTarget) {
  auto sfx = Make(50);
  sfx->PlayAmbient(3, 0);
  FakeSoundBuffer& ambient = Buffer(1);
  EXPECT_EQ(ambient.file, files_.AmbientPath(3));
  EXPECT_TRUE(ambient.looping);
  // At effect volume 50 the level starts at -1500 and is set twice when the ambient sound starts.
  EXPECT_EQ(ambient.volumes, (std::vector<std::int32_t>{-1500, -1500}));
  EXPECT_EQ(sfx->AmbientSound(), 3);
  EXPECT_EQ(sfx->AmbientTarget(), 0);
  for (int tick = 1; tick <= 30; ++tick) {
    sfx->Tick240();
    // Climbing 50 per tick from -1500, the level reaches 0 on tick 30 and stays there.
    EXPECT_EQ(sfx->AmbientLevel(), std::min(0, -1500 + 50 * tick)) << tick;
  }
  EXPECT_EQ(ambient.Volume(), 0);

  // Moving away lowers the target, and the level follows by 50 a tick.
  sfx->PlayAmbient(3, 4);
  EXPECT_EQ(sfx->AmbientTarget(), -400);
  EXPECT_EQ(ambient.creations, 1);
  sfx->Tick240();
  EXPECT_EQ(sfx->AmbientLevel(), -50);
}

TEST_F(SfxControllerTest, AmbientStartsOnlyInGameAndNotMinimized) {
  auto sfx = Make();
  state_ = kStateMenu;
  // In the menu state the ambient sound does not start, and below it neither does a minimized
  // window nor effect volume 0.
  sfx->PlayAmbient(3, 0);
  minimized_ = true;
  state_ = kStateGame;
  sfx->PlayAmbient(3, 0);
  EXPECT_FALSE(Buffer(1).created);
  minimized_ = false;
  sfx->SetEffectVolume(0);
  sfx->PlayAmbient(3, 0);
  EXPECT_FALSE(Buffer(1).created);
  EXPECT_EQ(sfx->AmbientSound(), 0);
}

TEST_F(SfxControllerTest, AnotherAmbientSoundWaitsUntilTheOldOneHasFaded) {
  auto sfx = Make();
  sfx->PlayAmbient(1, 2);
  EXPECT_EQ(sfx->AmbientLevel(), -200);
  // A different sound does not replace the running one. Instead the target drops to -2600 to fade
  // it out.
  sfx->PlayAmbient(2, 0);
  EXPECT_EQ(sfx->AmbientTarget(), -2600);
  EXPECT_EQ(Buffer(1).file, files_.AmbientPath(1));
  // -200 down to -2600 by 50 a tick: 48 ticks.
  for (int tick = 1; tick < 48; ++tick) {
    sfx->Tick240();
    sfx->PlayAmbient(2, 0);
    ASSERT_EQ(sfx->AmbientSound(), 1) << tick;
  }
  // The tick that reaches -2600 releases the buffer and clears the sound.
  sfx->Tick240();
  EXPECT_EQ(sfx->AmbientSound(), 0);
  EXPECT_FALSE(Buffer(1).created);
  sfx->PlayAmbient(2, 0);
  EXPECT_EQ(sfx->AmbientSound(), 2);
  EXPECT_EQ(Buffer(1).file, files_.AmbientPath(2));
  // The new sound starts at distance 0, at full level.
  EXPECT_EQ(sfx->AmbientLevel(), 0);
}

TEST_F(SfxControllerTest, FadingOutStepsByTwoHundred) {
  auto sfx = Make();
  // With no ambient sound, fading out does nothing.
  sfx->FadeOutAmbient();
  EXPECT_FALSE(sfx->AmbientFadingOut()) << "nothing plays";
  sfx->PlayAmbient(1, 0);
  sfx->FadeOutAmbient();
  EXPECT_EQ(sfx->AmbientTarget(), -3000);
  EXPECT_TRUE(sfx->AmbientFadingOut());
  std::vector<std::int32_t> levels;
  while (sfx->AmbientSound() != 0 && levels.size() < 20) {
    sfx->Tick240();
    levels.push_back(sfx->AmbientLevel());
  }
  // From 0 in steps of 200: -200, -400, ..., -2600 is 13 ticks, and the sound is released on the
  // tick that reaches -2600.
  EXPECT_EQ(levels.size(), 13u);
  EXPECT_EQ(levels.front(), -200);
  EXPECT_EQ(levels.back(), -2600);
  EXPECT_FALSE(Buffer(1).created);
}

TEST_F(SfxControllerTest, WithEffectsOffTheAmbientSoundFadesAndEffectBuffersStay) {
  auto sfx = Make();
  sfx->PlayAmbient(1, 0);
  sfx->PlayEffectFull(1);
  Buffer(2).playing = false;
  sfx->SetEffectVolume(0);
  // With effect volume 0 the ambient sound fades 200 per tick, reaching -2400 after 12 ticks, and
  // is released on the 13th.
  for (int tick = 1; tick <= 12; ++tick) sfx->Tick240();
  EXPECT_EQ(sfx->AmbientLevel(), -2400);
  EXPECT_TRUE(Buffer(1).created);
  EXPECT_TRUE(Buffer(2).created) << "finished effect buffers are freed only with sound on";
  sfx->Tick240();
  EXPECT_EQ(sfx->AmbientSound(), 0);
  EXPECT_FALSE(Buffer(1).created);
}

TEST_F(SfxControllerTest, DistanceAttenuationCountsCellsFromTheOwnCharacter) {
  auto sfx = Make();
  // The character stands at (10, 10), so its own cell gives 0.
  EXPECT_EQ(sfx->DistanceAttenuation(10, 10), 0);
  EXPECT_EQ(sfx->DistanceAttenuation(13, 8), -1000);
  EXPECT_EQ(sfx->DistanceAttenuation(0, 25), -5000);
}

TEST_F(SfxControllerTest, MusicDeviceOpensAtConstructionWithItsVolume) {
  auto sfx = Make(100, 75);
  EXPECT_EQ(midi_.opens, 1);
  // -189 is MasterLevel(75).
  EXPECT_EQ(midi_.masterLevels, std::vector<std::int32_t>{-189});
  EXPECT_TRUE(sfx->MidiPlayer().IsCreated());
  // A second open attempt reuses the device without opening it again.
  EXPECT_TRUE(sfx->OpenMusicDevice());
  EXPECT_EQ(midi_.opens, 1) << "opened once";
}

TEST_F(SfxControllerTest, AFailedMusicDeviceTurnsMusicOffForTheRun) {
  midi_.opens_ok = false;
  auto sfx = Make(100, 50);
  // A failed open sets both the live and the saved music setting to 0.
  EXPECT_EQ(config_.GetMusic(), 0);
  EXPECT_EQ(config_.GetSavedMusic(), 0);
  EXPECT_EQ(sfx->MusicVolume(), 50) << "the controller keeps its own volume";
  EXPECT_TRUE(midi_.masterLevels.empty());
  sfx->RequestMusic(3);
  EXPECT_FALSE(sfx->TakeMusicRequest());
  sfx->PlayMusic(3);
  EXPECT_TRUE(midi_.played.empty());
  sfx->SetMusicVolume(80);
  EXPECT_TRUE(midi_.masterLevels.empty()) << "no master volume without the device";
}

TEST_F(SfxControllerTest, NoMusicDeviceIsOpenedWithMusicOff) {
  // Music volume 0 leaves the device closed and the config untouched.
  auto sfx = Make(100, 0);
  EXPECT_EQ(midi_.opens, 0);
  EXPECT_EQ(config_.GetMusic(), 50) << "left as read";
  sfx->RequestMusic(1);
  EXPECT_FALSE(sfx->TakeMusicRequest());
}

TEST_F(SfxControllerTest, RequestsOfBothFamiliesAreTakenAndPlayed) {
  auto sfx = Make();
  EXPECT_FALSE(sfx->TakeMusicRequest());
  // The second family plays MusicPath2 on the next PlayMusic only. The following PlayMusic(4) goes
  // back to MusicPath(4).
  sfx->RequestMusic2(4);
  EXPECT_EQ(sfx->GetRequestedTrack(), 4);
  EXPECT_TRUE(sfx->TakeMusicRequest());
  EXPECT_FALSE(sfx->TakeMusicRequest()) << "taking clears the request";
  sfx->PlayMusic(sfx->GetRequestedTrack());
  EXPECT_TRUE(sfx->IsMusicPlaying());
  // The second-family flag is used once.
  sfx->PlayMusic(4);
  sfx->RequestMusic(12);
  ASSERT_TRUE(sfx->TakeMusicRequest());
  sfx->PlayMusic(sfx->GetRequestedTrack());
  EXPECT_EQ(midi_.played, (std::vector<std::string>{files_.MusicPath2(4), files_.MusicPath(4),
                                                    files_.MusicPath(12)}));

  midi_.missing.insert(files_.MusicPath(13));
  sfx->PlayMusic(13);
  EXPECT_FALSE(sfx->IsMusicPlaying()) << "a track that cannot be loaded plays nothing";
  // The failed load is still reported as the current track file.
  EXPECT_EQ(sfx->MidiPlayer().TrackFile(), files_.MusicPath(13));
}

TEST_F(SfxControllerTest, MusicVolumeZeroStopsTheTrackThirtyTicksLater) {
  auto sfx = Make();
  sfx->PlayMusic(1);
  sfx->SetMusicVolume(0);
  // Volume 0 sets -4800 at once, but the track keeps playing until the 30th housekeeping tick.
  EXPECT_EQ(midi_.masterLevels.back(), -4800);
  sfx->RequestMusic(2);
  EXPECT_FALSE(sfx->TakeMusicRequest()) << "no requests at volume 0";
  for (int tick = 1; tick < 30; ++tick) sfx->Tick240();
  EXPECT_TRUE(sfx->IsMusicPlaying());
  EXPECT_EQ(mapMusicCleared_, 0);
  sfx->Tick240();
  EXPECT_FALSE(sfx->IsMusicPlaying());
  EXPECT_EQ(mapMusicCleared_, 1) << "the map's music is forgotten";
  // The stop countdown returns to 0 once it has fired.
  EXPECT_EQ(sfx->MusicStopCount(), 0);

  // Turning it up again in time cancels the stop.
  sfx->SetMusicVolume(60);
  sfx->PlayMusic(1);
  sfx->SetMusicVolume(0);
  // Raising the volume before the delay runs out cancels the pending stop.
  sfx->SetMusicVolume(60);
  for (int tick = 0; tick < 40; ++tick) sfx->Tick240();
  EXPECT_TRUE(sfx->IsMusicPlaying());
}

TEST_F(SfxControllerTest, MusicPauseCountsHousekeepingTicks) {
  auto sfx = Make();
  // -1 means no pause is running, which counts as over.
  EXPECT_EQ(sfx->MusicPauseCount(), -1);
  EXPECT_TRUE(sfx->IsMusicPauseOver());
  sfx->StartMusicPause();
  for (int tick = 1; tick < 30; ++tick) {
    sfx->Tick240();
    ASSERT_FALSE(sfx->IsMusicPauseOver()) << tick;
  }
  // The pause ends on the 30th housekeeping tick.
  sfx->Tick240();
  EXPECT_TRUE(sfx->IsMusicPauseOver());
}

}  // namespace
}  // namespace core
