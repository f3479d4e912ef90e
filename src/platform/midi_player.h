#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The music device: plays one standard MIDI file at a time through a
// software synthesizer.
class MidiPlayer {
 public:
  virtual ~MidiPlayer() = default;
  // Starts the device; false when it cannot start. Repeated calls are cheap.
  virtual bool Open() = 0;
  // The master level of all music in hundredths of a decibel (0 full,
  // positive values are taken as full).
  virtual void SetMasterVolume(std::int32_t level) = 0;
  // Loads a track, replacing the loaded one; false when it cannot be loaded.
  virtual bool Load(const std::string& path) = 0;
  // Plays the loaded track once from its start.
  virtual bool Play() = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
};

}  // namespace platform
