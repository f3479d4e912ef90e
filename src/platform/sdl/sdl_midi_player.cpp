#include "platform/sdl/sdl_midi_player.h"

#include <SDL_mixer.h>

#include <optional>
#include <system_error>
#include <utility>

#include "platform/file_lookup.h"
#include "platform/sdl/mixer_library.h"
#include "platform/sound_level.h"

namespace platform {

void SdlMidiPlayer::MusicDeleter::operator()(Mix_Music* music) const {
  // Halts the music first when it is the one playing.
  mixer->freeMusic(music);
}

SdlMidiPlayer::SdlMidiPlayer(AudioOutput& output, std::string soundFont)
    : output_(output), soundFont_(std::move(soundFont)) {}

SdlMidiPlayer::~SdlMidiPlayer() {
  if (loader_.joinable()) {
    loader_.request_stop();
    loader_.join();
  }
  music_.reset();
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
  if (mixer_ != nullptr) mixer_->volumeMusic(*volume_);
}

bool SdlMidiPlayer::Load(const std::string& path) {
  Music replaced;
  std::unique_lock lock(mutex_);
  replaced = std::move(music_);
  playWhenLoaded_ = false;
  loading_ = false;
  ++loadNumber_;
  if (!open_ || !output_.IsOpen()) return false;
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
    Music loaded = LoadTrack(path, stop);
    lock.lock();
    if (number != loadNumber_) {
      // Asked for something else meanwhile: freed without the lock.
      lock.unlock();
      loaded.reset();
      lock.lock();
      continue;
    }
    loading_ = false;
    music_ = std::move(loaded);
    if (std::exchange(playWhenLoaded_, false) && music_) mixer_->playMusic(music_.get(), 0);
  }
  // SDL keeps its error text per thread; a thread it did not make must give
  // it back itself.
  SDL_TLSCleanup();
}

SdlMidiPlayer::Music SdlMidiPlayer::LoadTrack(const std::string& path, std::stop_token stop) {
  const MixerLibrary* mixer = output_.AwaitMixer(stop);
  if (mixer == nullptr) return nullptr;
  {
    std::lock_guard lock(mutex_);
    if (mixer_ == nullptr && volume_) mixer->volumeMusic(*volume_);
    mixer_ = mixer;
  }
  if (!decoderReady_) {
    decoderReady_ = (mixer->init(MIX_INIT_MID) & MIX_INIT_MID) != 0 &&
                    mixer->setSoundFonts(soundFont_.c_str()) != 0;
  }
  if (!decoderReady_) return nullptr;
  // Read as every data file is (a FIFO at the name waits for no writer, and
  // no descriptor stays open for a started program to inherit).
  std::optional<std::string> read = ReadWholeFile(path);
  if (!read || read->size() > static_cast<std::size_t>(SDL_MAX_SINT32)) return nullptr;
  auto bytes = std::make_shared<const std::string>(std::move(*read));
  SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  if (source == nullptr) return nullptr;
  return Music(mixer->loadMusicType(source, MUS_MID, 1), MusicDeleter{mixer, std::move(bytes)});
}

bool SdlMidiPlayer::Play() {
  std::lock_guard lock(mutex_);
  if (loading_) {
    playWhenLoaded_ = true;
    return true;
  }
  return music_ && mixer_->playMusic(music_.get(), 0) == 0;
}

void SdlMidiPlayer::Stop() {
  std::lock_guard lock(mutex_);
  playWhenLoaded_ = false;
  if (music_) mixer_->haltMusic();
}

bool SdlMidiPlayer::IsPlaying() const {
  std::lock_guard lock(mutex_);
  if (loading_) return playWhenLoaded_;
  return music_ && mixer_->playingMusic() != 0;
}

bool SdlMidiPlayer::IsLoading() const {
  std::lock_guard lock(mutex_);
  return loading_;
}

}  // namespace platform
