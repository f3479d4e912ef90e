#include "platform/sdl/sdl_sound_buffer.h"

#include <SDL_mixer.h>

#include <optional>

#include "platform/file_lookup.h"
#include "platform/sdl/mixer_library.h"
#include "platform/sound_level.h"

namespace platform {

namespace {

// The quietest level a buffer takes, as on the platform the levels come from.
constexpr std::int32_t kMinLevel = -10000;

struct StreamDeleter {
  void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

// Sounds load on the logic tick's thread too, which SDL did not make: the
// thread-local state SDL keeps there (the text of its last error, set by a
// file that is no WAV) is freed only on request, so it is asked for as the
// thread ends.
void FreeSdlStateAtThreadEnd() {
  struct ThreadState {
    ~ThreadState() { SDL_TLSCleanup(); }
  };
  thread_local ThreadState state;
  static_cast<void>(state);
}

}  // namespace

void SdlSoundBuffer::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
  // Halts the channels that play the chunk, then frees it with its samples.
  mixer->freeChunk(chunk);
}

SdlSoundBuffer::SdlSoundBuffer(AudioOutput& output, int channel)
    : output_(output), channel_(channel) {}

SdlSoundBuffer::~SdlSoundBuffer() {
  Release();
}

bool SdlSoundBuffer::CreateFromFile(const std::string& path) {
  Release();
  if (!output_.IsOpen()) return false;
  mixer_ = output_.Mixer();
  if (mixer_ == nullptr) return false;
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes || bytes->size() > static_cast<std::size_t>(SDL_MAX_SINT32)) return false;
  SDL_RWops* reader = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  if (reader == nullptr) return false;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  SDL_AudioSpec spec{};
  FreeSdlStateAtThreadEnd();
  if (SDL_LoadWAV_RW(reader, 1, &spec, &samples, &length) == nullptr) return false;
  sourceSpec_ = spec;
  source_.assign(samples, samples + length);
  SDL_FreeWAV(samples);
  chunk_ = Convert(sourceSpec_.freq);
  if (!chunk_) source_.clear();
  return chunk_ != nullptr;
}

SdlSoundBuffer::ChunkPtr SdlSoundBuffer::Convert(int rate) const {
  if (source_.empty()) return nullptr;
  std::unique_ptr<SDL_AudioStream, StreamDeleter> stream(
      SDL_NewAudioStream(sourceSpec_.format, sourceSpec_.channels, rate, output_.Format(),
                         static_cast<Uint8>(output_.ChannelCount()), output_.Frequency()));
  if (!stream) return nullptr;
  if (SDL_AudioStreamPut(stream.get(), source_.data(), static_cast<int>(source_.size())) != 0 ||
      SDL_AudioStreamFlush(stream.get()) != 0)
    return nullptr;
  const int available = SDL_AudioStreamAvailable(stream.get());
  if (available <= 0) return nullptr;
  auto* converted = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(available)));
  if (converted == nullptr) return nullptr;
  const int got = SDL_AudioStreamGet(stream.get(), converted, available);
  Mix_Chunk* chunk = got > 0 ? mixer_->quickLoadRaw(converted, static_cast<Uint32>(got)) : nullptr;
  if (chunk == nullptr) {
    SDL_free(converted);
    return nullptr;
  }
  chunk->allocated = 1;  // Mix_FreeChunk frees the samples too
  return ChunkPtr(chunk, ChunkDeleter{mixer_});
}

bool SdlSoundBuffer::SetVolume(std::int32_t level) {
  if (!chunk_ || level > 0 || level < kMinLevel) return false;
  mixer_->volume(channel_, LevelToMixerVolume(level, MIX_MAX_VOLUME));
  return true;
}

bool SdlSoundBuffer::SetFrequency(std::int32_t hertz) {
  if (!chunk_ || hertz < kMinFrequency || hertz > kMaxFrequency) return false;
  ChunkPtr resampled = Convert(hertz);
  if (!resampled) return false;
  const bool wasPlaying = IsPlaying();
  chunk_ = std::move(resampled);  // the old chunk's channel halts as it is freed
  return !wasPlaying || Play(looping_);
}

bool SdlSoundBuffer::Play(bool looping) {
  if (!chunk_) return false;
  looping_ = looping;
  return mixer_->playChannel(channel_, chunk_.get(), looping ? -1 : 0) == channel_;
}

void SdlSoundBuffer::Stop() {
  if (chunk_) mixer_->haltChannel(channel_);
}

bool SdlSoundBuffer::IsPlaying() const {
  return chunk_ && mixer_->playing(channel_) != 0;
}

void SdlSoundBuffer::Release() {
  chunk_.reset();
  source_.clear();
  looping_ = false;
}

}  // namespace platform
