/*
 * Plays effects, instrument notes, an ambient loop and music through the buffers and the MIDI
 * player that SfxServices hands in. Effects take buffers 2 to 7 in turn, from a cursor that moves
 * past busy ones. The ambient loop lives on buffer 1 and starts only once that buffer is free;
 * Tick240 then moves its level toward a target in fixed steps and frees the buffer once the level
 * reaches -2600. Music is queued by RequestMusic and later fetched through TakeMusicRequest and
 * PlayMusic. Tick240 also counts down the music pause and the delayed stop, and releases effect
 * buffers that have finished.
 */
#include "core/sfx_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/program_state.h"

namespace core {

namespace {

// An ambient loop at this level or below is freed.
constexpr std::int32_t kAmbientSilent = -2600;
// Steps per Tick240. A fade-out from 0 reaches -2600 in 13 ticks (13 x 200), and the loop is then
// freed before it reaches its -3000 target.
constexpr std::int32_t kAmbientStepDown = 50;
constexpr std::int32_t kAmbientStepFadeOut = 200;
constexpr std::int32_t kAmbientStepUp = 50;
// An ambient source 5 tiles away gives a target of -500.
constexpr std::int32_t kAmbientPerTile = -100;
constexpr std::int32_t kEffectPerTile = -200;

}  // namespace

SfxController::SfxController(SfxServices services, std::int32_t effectVolume,
                             std::int32_t musicVolume)
    : services_(std::move(services)),
      buffers_(services_.buffers),
      midiPlayer_(services_.midi),
      effectVolume_(effectVolume),
      musicVolume_(musicVolume) {
  // With MUSIC at 0 the player stays unopened, so QueueMusic and PlayMusic do nothing until
  // OpenMusicDevice succeeds.
  if (musicVolume_ > 0) {
    if (midiPlayer_.Open()) {
      midiPlayer_.SetVolume(musicVolume_);
    } else {
      // Music is off for the run; the controller keeps its own volume.
      services_.config.SetMusic(0);
      services_.config.SetSavedMusic(0);
    }
  }
}

void SfxController::PlayEffect(std::int32_t n, std::int32_t v) {
  PlayOnNextBuffer(services_.files.EffectPath(n), v);
}

void SfxController::PlayEffect2(std::int32_t n, std::int32_t v) {
  PlayOnNextBuffer(services_.files.EffectPath2(n), v);
}

void SfxController::PlayEffect3(std::int32_t n, std::int32_t v) {
  PlayOnNextBuffer(services_.files.EffectPath3(n), v);
}

void SfxController::PlayEffect4(std::int32_t n, std::int32_t v) {
  PlayOnNextBuffer(services_.files.EffectPath4(n), v);
}

void SfxController::PlayNoteAt(std::int32_t instrument, std::int32_t note, std::int32_t v) {
  PlayOnNextBuffer(services_.files.InstrumentPath(instrument), v);
  // The note is scaled here and again in SetLastBufferFrequency: note 2 gives 72 x 100 + 22000 =
  // 29200 Hz.
  SetLastBufferFrequency(note * 36);
}

// Volume 50 gives x = 0.5, so level 0 becomes -1500 + 0 = -1500. Volumes under 20 count as 20, so
// their floor is -2400.
std::int32_t SfxController::ScaleVolume(std::int32_t level, std::int32_t volume) {
  if (level <= kQuietest || volume <= 0) return kQuietest;
  if (volume >= 100) return level;
  const std::int32_t q = std::max(volume, 20);
  // The share is kept in single precision while the products are not: so 99
  // gives -29, where an exact 0.01 or a single-precision product gives -30.
  const float x = static_cast<float>((100 - q) * 0.01L);
  const auto silent = static_cast<std::int32_t>(std::trunc(-3000.0L * x));
  const auto kept = static_cast<std::int32_t>(std::trunc(level * (1.0L - x)));
  return silent + kept;
}

std::int32_t SfxController::DistanceAttenuation(std::int32_t x, std::int32_t y) const {
  const platform::Point own =
      services_.getOwnPosition ? services_.getOwnPosition() : platform::Point{};
  return kEffectPerTile * (std::abs(x - own.x) + std::abs(y - own.y));
}

void SfxController::PlayOnNextBuffer(const std::string& path, std::int32_t v) {
  const std::int32_t level = ScaleVolume(v, effectVolume_);
  // The level is computed before this check, but it is unused when the effect is skipped.
  if (effectVolume_ <= 0 || IsMinimized()) return;
  // The cursor starts at 1, so the first effect goes to buffer 2. Past the configured SOUNDBUFFERS
  // count it wraps back to 2.
  ++nextEffectBuffer_;
  if (nextEffectBuffer_ > services_.config.GetSoundBuffers())
    nextEffectBuffer_ = kFirstEffectBuffer;
  // Busy buffers push the cursor forward. With the cursor at 4 and buffers 4 and 5 playing, the
  // effect lands on 6 and the cursor stays there. If every buffer up to 7 is busy, the effect is
  // dropped.
  for (std::int32_t buffer = nextEffectBuffer_; buffer <= kLastEffectBuffer; ++buffer) {
    if (PlayOnBuffer(buffer, path, level)) return;
    nextEffectBuffer_ = static_cast<std::uint8_t>(buffer + 1);
  }
}

bool SfxController::PlayOnBuffer(std::int32_t buffer, const std::string& path, std::int32_t level) {
  // Cleared first, so a failed play leaves no buffer for SetLastBufferFrequency to retune.
  lastEffectBuffer_ = 0;
  if (buffer < kFirstEffectBuffer || buffer > kLastEffectBuffer) return false;
  platform::SoundBuffer& sound = Buffer(buffer);
  if (sound.IsPlaying()) return false;
  if (!sound.CreateFromFile(path)) return false;
  if (!sound.SetVolume(level) || !sound.Play(false)) return false;
  lastEffectBuffer_ = buffer;
  return true;
}

void SfxController::SetLastBufferFrequency(std::int32_t n) {
  if (lastEffectBuffer_ != 0) Buffer(lastEffectBuffer_).SetFrequency(n * 100 + 22000);
}

void SfxController::PlayAmbient(std::int32_t n, std::int32_t distance) {
  if (effectVolume_ < 1 || IsMinimized()) return;
  if (!services_.getState || services_.getState() != kStateGame) return;
  const std::int32_t target = kAmbientPerTile * distance;
  // A running loop of the same sound follows the new distance at once.
  if (n == ambientSound_) ambientTarget_ = target;
  platform::SoundBuffer& ambient = Buffer(kAmbientBuffer);
  // Starts only when no loop is recorded and buffer 1 is empty. A different sound waits until
  // FreeAmbientWhenSilent has released the old one.
  if (ambientSound_ == 0 && !ambient.IsCreated() &&
      ambient.CreateFromFile(services_.files.AmbientPath(n))) {
    ambientSound_ = n;
    ambientTarget_ = target;
    ambientFadingOut_ = 0;
    // Only the starting level follows the volume curve; the target does not.
    ambientLevel_ = ScaleVolume(target, effectVolume_);
    ambient.SetVolume(ambientLevel_);
    ambient.Play(true);
    ambient.SetVolume(ambientLevel_);
  }
  // Another sound still plays (or the start failed): it fades away, and the
  // new one starts on a later call once the buffer is free.
  if (n != ambientSound_) ambientTarget_ = kAmbientSilent;
}

void SfxController::FadeOutAmbient() {
  if (ambientSound_ == 0) return;
  // With the fade-out flag set, the level drops 200 per tick instead of 50.
  ambientTarget_ = kQuietest;
  ambientFadingOut_ = 1;
}

void SfxController::ApplyAmbientLevel() {
  Buffer(kAmbientBuffer).SetVolume(ambientLevel_);
}

void SfxController::FreeAmbientWhenSilent() {
  if (ambientLevel_ > kAmbientSilent) return;
  Buffer(kAmbientBuffer).Release();
  ambientSound_ = 0;
}

void SfxController::QueueMusic(std::int32_t n, bool secondFamily) {
  if (musicVolume_ <= 0 || !midiPlayer_.IsCreated()) return;
  requestedTrack_ = n;
  secondFamilyAsked_ = secondFamily ? 1 : 0;
  musicRequestPending_ = 1;
}

bool SfxController::TakeMusicRequest() {
  const bool pending = musicRequestPending_ != 0;
  musicRequestPending_ = 0;
  return pending;
}

void SfxController::PlayMusic(std::int32_t n) {
  if (musicVolume_ < 1 || !midiPlayer_.IsCreated()) return;
  midiPlayer_.Stop();
  if (secondFamilyAsked_ != 0) {
    secondFamilyAsked_ = 0;
    midiPlayer_.Play(services_.files.MusicPath2(n));
  } else {
    midiPlayer_.Play(services_.files.MusicPath(n));
  }
}

void SfxController::StopMusic() {
  if (services_.clearMapMusic) services_.clearMapMusic();
  midiPlayer_.Stop();
}

void SfxController::SetMusicVolume(std::int32_t percentage) {
  musicVolume_ = percentage;
  if (midiPlayer_.IsCreated()) midiPlayer_.SetVolume(percentage);
  // Volume 0 schedules StopMusic after 30 ticks (7.2 s). Any positive volume cancels a pending
  // stop.
  musicStopCount_ = percentage <= 0 ? kMusicStopDelay : 0;
}

void SfxController::Tick240() {
  // The count starts at -1, so IsMusicPauseOver holds until StartMusicPause is first called.
  if (musicPauseCount_ > 0) --musicPauseCount_;
  if (musicStopCount_ > 0) {
    // The stop fires on the tick where the count is 1, the 30th tick after SetMusicVolume(0).
    if (musicStopCount_ == 1) StopMusic();
    --musicStopCount_;
  }
  // With effects off, the loop fades by 200 per tick whatever its target, and finished effect
  // buffers are not released.
  if (effectVolume_ <= 0) {
    if (ambientSound_ != 0) {
      ambientLevel_ -= kAmbientStepFadeOut;
      ApplyAmbientLevel();
      FreeAmbientWhenSilent();
    }
    return;
  }
  for (std::int32_t buffer = kLastEffectBuffer; buffer >= kFirstEffectBuffer; --buffer) {
    platform::SoundBuffer& sound = Buffer(buffer);
    if (sound.IsCreated() && !sound.IsPlaying()) sound.Release();
  }
  if (ambientSound_ != 0) {
    // A target of -800 from a level of -300 takes 10 ticks of 50. Going up also takes steps of 50.
    if (ambientLevel_ > ambientTarget_) {
      ambientLevel_ -= ambientFadingOut_ != 0 ? kAmbientStepFadeOut : kAmbientStepDown;
      ApplyAmbientLevel();
    }
    if (ambientLevel_ < ambientTarget_) {
      ambientLevel_ += kAmbientStepUp;
      ApplyAmbientLevel();
    }
    FreeAmbientWhenSilent();
  }
}

}  // namespace core
