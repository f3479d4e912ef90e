#include "platform/sdl/sdl_midi_player.h"

#include <SDL_mixer.h>

#include <optional>
#include <system_error>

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
  return true;
}

void SdlMidiPlayer::SetMasterVolume(std::int32_t level) {
  Mix_VolumeMusic(LevelToMixerVolume(level, MIX_MAX_VOLUME));
}

bool SdlMidiPlayer::Load(const std::string& path) {
  music_.reset();
  if (!open_ || !output_.IsOpen()) return false;
  const std::optional<std::filesystem::path> found = FindFileCaseInsensitive(path);
  if (!found) return false;
  music_.reset(Mix_LoadMUSType_RW(SDL_RWFromFile(found->c_str(), "rb"), MUS_MID, 1));
  return music_ != nullptr;
}

bool SdlMidiPlayer::Play() {
  return music_ && Mix_PlayMusic(music_.get(), 0) == 0;
}

void SdlMidiPlayer::Stop() {
  if (music_) Mix_HaltMusic();
}

bool SdlMidiPlayer::IsPlaying() const {
  return music_ && Mix_PlayingMusic() != 0;
}

}  // namespace platform
