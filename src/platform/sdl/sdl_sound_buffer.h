#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/audio_output.h"
#include "platform/sound_buffer.h"

struct Mix_Chunk;

namespace platform {

class MixerLibrary;

// A sound buffer on one mixer channel. The WAV's samples are kept as the
// file holds them; a frequency change converts them anew from that rate to
// the mixer's, so the sound plays faster or slower.
class SdlSoundBuffer final : public SoundBuffer {
 public:
  // channel: 0 to AudioOutput::kChannels - 1, one buffer per channel.
  SdlSoundBuffer(AudioOutput& output, int channel);
  ~SdlSoundBuffer() override;
  SdlSoundBuffer(const SdlSoundBuffer&) = delete;
  SdlSoundBuffer& operator=(const SdlSoundBuffer&) = delete;

  bool CreateFromFile(const std::string& path) override;
  bool IsCreated() const override { return chunk_ != nullptr; }
  bool SetVolume(std::int32_t level) override;
  bool SetFrequency(std::int32_t hertz) override;
  bool Play(bool looping) override;
  void Stop() override;
  bool IsPlaying() const override;
  void Release() override;

  // The lowest and highest rate a sound can be played at.
  static constexpr std::int32_t kMinFrequency = 100;
  static constexpr std::int32_t kMaxFrequency = 200000;

 private:
  struct ChunkDeleter {
    const MixerLibrary* mixer;
    void operator()(Mix_Chunk* chunk) const;
  };
  using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

  // The held samples converted to the mixer's format as if recorded at rate.
  ChunkPtr Convert(int rate) const;

  AudioOutput& output_;
  int channel_;
  // The output's mixer, from the first sound on; it outlives the buffer.
  const MixerLibrary* mixer_ = nullptr;
  SDL_AudioSpec sourceSpec_{};
  std::vector<Uint8> source_;
  ChunkPtr chunk_;
  bool looping_ = false;
};

}  // namespace platform
