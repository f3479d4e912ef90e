#include "platform/sdl/sdl_midi_player.h"

#include <SDL_mixer.h>

#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "platform/file_lookup.h"
#include "platform/freed_memory.h"
#include "platform/sdl/mixer_library.h"
#include "platform/sound_level.h"

namespace platform {

namespace {

static_assert(SdlMidiPlayer::kFullVolume == MIX_MAX_VOLUME);

// The gain of the mixer's FluidSynth decoder for a music volume: 1.2 at the
// full volume, FluidSynth's own 0.2 taken six times.
float GainOf(int volume) {
  return static_cast<float>(volume * 1.2 / MIX_MAX_VOLUME);
}

}  // namespace

SdlMidiPlayer::SdlMidiPlayer(AudioOutput& output, std::string soundFont)
    : output_(output), soundFont_(std::move(soundFont)) {}

SdlMidiPlayer::~SdlMidiPlayer() {
  if (loader_.joinable()) {
    loader_.request_stop();
    loader_.join();
  }
  // Not under mutex_: the mixer takes its audio lock, which Render holds.
  if (mixer_ != nullptr) mixer_->hookMusic(nullptr, nullptr);
  // The track gives the font back first.
  track_.reset();
  font_.reset();
}

bool SdlMidiPlayer::Open() {
  if (open_) return true;
  std::error_code error;
  if (!std::filesystem::is_regular_file(soundFont_, error)) return false;
  if (!output_.Open()) return false;
  open_ = true;
  loader_ = std::jthread([this](std::stop_token stop) { LoadTracks(stop); });
  return true;
}

void SdlMidiPlayer::SetMasterVolume(std::int32_t level) {
  std::lock_guard lock(mutex_);
  volume_ = LevelToMixerVolume(level, MIX_MAX_VOLUME);
  if (playing_) track_->SetGain(GainOf(volume_));
}

bool SdlMidiPlayer::Load(const std::string& path) {
  // Asked before mutex_ is taken: the output holds its own lock while it
  // takes SDL's audio lock to close, and Render holds the audio lock while
  // it takes mutex_.
  const bool outputOpen = output_.IsOpen();
  std::unique_lock lock(mutex_);
  // The track it replaces stops at once.
  playing_ = false;
  track_.reset();
  playWhenLoaded_ = false;
  loading_ = false;
  ++loadNumber_;
  if (!open_ || !outputOpen) return false;
  const std::optional<std::filesystem::path> found = FindFileCaseInsensitive(path);
  if (!found) return false;
  wanted_ = found->string();
  loading_ = true;
  lock.unlock();
  wake_.notify_all();
  return true;
}

void SdlMidiPlayer::LoadTracks(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [this] { return !wanted_.empty(); })) {
    const std::string path = std::exchange(wanted_, {});
    const std::uint64_t number = loadNumber_;
    lock.unlock();
    std::unique_ptr<FluidTrack> loaded = LoadTrack(path, stop);
    // Reading the font, and the synthesizer of the track before, freed
    // megabytes on this thread.
    ReturnFreedMemory();
    lock.lock();
    if (number != loadNumber_) continue;  // asked for something else meanwhile
    loading_ = false;
    track_ = std::move(loaded);
    if (std::exchange(playWhenLoaded_, false) && track_) Start();
  }
  // SDL keeps its error text per thread; a thread it did not make must give
  // it back itself.
  SDL_TLSCleanup();
}

std::unique_ptr<FluidTrack> SdlMidiPlayer::LoadTrack(const std::string& path,
                                                     std::stop_token stop) {
  const MixerLibrary* mixer = output_.AwaitMixer(stop);
  if (mixer == nullptr) return nullptr;
  if (!std::exchange(fontTried_, true)) LoadFont(*mixer);
  if (!font_) return nullptr;
  // Read as every data file is: only a regular file, whole.
  const std::optional<std::string> midi = ReadWholeFile(path);
  if (!midi) return nullptr;
  return FluidTrack::Create(*fluid_, font_->Get(), output_.Frequency(), *midi);
}

void SdlMidiPlayer::LoadFont(const MixerLibrary& mixer) {
  const FluidSynthLibrary* fluid = FluidSynthLibrary::Load();
  // The mixer plays 16-bit stereo, as it was opened, which is what the
  // tracks write.
  if (fluid == nullptr || output_.Format() != AUDIO_S16SYS || output_.ChannelCount() != 2) return;
  fluid->KeepOpenMpToThisThread();
  // The whole font, read this once. Like the mixer's decoder, tracks play
  // on without a font that does not load, silent.
  auto font = std::make_unique<FluidSoundFont>(*fluid, soundFont_);
  {
    std::lock_guard lock(mutex_);
    mixer_ = &mixer;
    fluid_ = fluid;
    font_ = std::move(font);
  }
  mixer.hookMusic(&SdlMidiPlayer::Render, this);
}

void SdlMidiPlayer::Start() {
  track_->Play(GainOf(volume_));
  playing_ = true;
}

bool SdlMidiPlayer::Play() {
  std::lock_guard lock(mutex_);
  if (loading_) {
    playWhenLoaded_ = true;
    return true;
  }
  if (!track_) return false;
  Start();
  return true;
}

void SdlMidiPlayer::Stop() {
  std::lock_guard lock(mutex_);
  playWhenLoaded_ = false;
  if (playing_) track_->Stop();
  playing_ = false;
}

bool SdlMidiPlayer::IsPlaying() const {
  std::lock_guard lock(mutex_);
  if (loading_) return playWhenLoaded_;
  return playing_;
}

bool SdlMidiPlayer::IsLoading() const {
  std::lock_guard lock(mutex_);
  return loading_;
}

void SDLCALL SdlMidiPlayer::Render(void* player, Uint8* stream, int bytes) {
  SdlMidiPlayer& self = *static_cast<SdlMidiPlayer*>(player);
  std::lock_guard lock(self.mutex_);
  // The mixer has filled the block with silence.
  if (!self.playing_) return;
  constexpr int kFrameBytes = 2 * static_cast<int>(sizeof(Sint16));
  // The mixer's music ends with the block in which its track ended.
  self.playing_ = self.track_->Render(stream, bytes / kFrameBytes);
}

}  // namespace platform
