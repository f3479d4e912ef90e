#include "platform/sdl/sdl_midi_player.h"

#include <SDL_mixer.h>

#include <optional>
#include <system_error>
#include <utility>

#include "platform/file_lookup.h"
#include "platform/sound_level.h"

namespace platform {

void SdlMidiPlayer::MusicDeleter::operator()(Mix_Music* music) const {
  // Halts the music first when it is the one playing.
  Mix_FreeMusic(music);
}

SdlMidiPlayer::SdlMidiPlayer(AudioOutput& output, std::string soundFont)
    : output_(output), soundFont_(std::move(soundFont)) {}

SdlMidiPlayer::~SdlMidiPlayer() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  if (loader_.joinable()) loader_.join();
  music_.reset();
}

bool SdlMidiPlayer::Open() {
  if (open_) return true;
  std::error_code error;
  if (!std::filesystem::is_regular_file(soundFont_, error)) return false;
  if (!output_.Open()) return false;
  if ((Mix_Init(MIX_INIT_MID) & MIX_INIT_MID) == 0) return false;
  if (Mix_SetSoundFonts(soundFont_.c_str()) == 0) return false;
  open_ = true;
  loader_ = std::thread([this] { LoadTracks(); });
  return true;
}

void SdlMidiPlayer::SetMasterVolume(std::int32_t level) {
  Mix_VolumeMusic(LevelToMixerVolume(level, MIX_MAX_VOLUME));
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

void SdlMidiPlayer::LoadTracks() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return quit_ || !wanted_.empty(); });
    if (quit_) {
      // SDL keeps its error text per thread; a thread it did not make must
      // give it back itself.
      SDL_TLSCleanup();
      return;
    }
    const std::string path = std::exchange(wanted_, {});
    const std::uint64_t number = loadNumber_;
    lock.unlock();
    Music loaded(Mix_LoadMUSType_RW(SDL_RWFromFile(path.c_str(), "rb"), MUS_MID, 1));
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
    if (std::exchange(playWhenLoaded_, false) && music_) Mix_PlayMusic(music_.get(), 0);
  }
}

bool SdlMidiPlayer::Play() {
  std::lock_guard lock(mutex_);
  if (loading_) {
    playWhenLoaded_ = true;
    return true;
  }
  return music_ && Mix_PlayMusic(music_.get(), 0) == 0;
}

void SdlMidiPlayer::Stop() {
  std::lock_guard lock(mutex_);
  playWhenLoaded_ = false;
  if (music_) Mix_HaltMusic();
}

bool SdlMidiPlayer::IsPlaying() const {
  std::lock_guard lock(mutex_);
  if (loading_) return playWhenLoaded_;
  return music_ && Mix_PlayingMusic() != 0;
}

bool SdlMidiPlayer::IsLoading() const {
  std::lock_guard lock(mutex_);
  return loading_;
}

}  // namespace platform
