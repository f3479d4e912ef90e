#pragma once

#include <cstdint>
#include <string>

#include "platform/midi_player.h"

namespace core {

// The music player of the sound controller: opens the music device once,
// keeps its master volume and plays one track file at a time.
class Dx_MidiPlayer {
 public:
  explicit Dx_MidiPlayer(platform::MidiPlayer& device) : device_(device) {}

  // Starts the device when it is not started yet; true once it exists.
  bool Open();
  bool IsCreated() const { return created_; }
  // Sets the master level for a percentage (clamped to 0..100) and returns it.
  std::int32_t SetVolume(std::int32_t percentage);
  // The master level of a percentage: 100 - ((100 - v) * 70 / 100)^2.
  static std::int32_t MasterLevel(std::int32_t percentage);
  // Stops the track that plays and plays the file; a file that cannot be
  // loaded plays nothing.
  void Play(const std::string& path);
  void Stop();
  bool IsPlaying() const;
  const std::string& TrackFile() const { return trackFile_; }

 private:
  bool CreateDevice();
  bool LoadSegment();
  void PlaySegment();
  void StopSegment();

  platform::MidiPlayer& device_;
  bool created_ = false;
  std::string trackFile_;
};

}  // namespace core
