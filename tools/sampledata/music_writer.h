#pragma once

#include <string>

#include "core/file_controller.h"
#include "sampledata/sample_folder.h"

namespace sampledata {

inline constexpr int kMusicTrackCount = 41;
inline constexpr int kJukeboxSongCount = 20;

// A standard MIDI file (format 0) of a short melody of our own: a rising and
// falling broken chord on a root that depends on the track number.
std::string MelodyMidi(int track);

// Music tracks 1 to 41 and jukebox songs 1 to 20.
void WriteMusic(const SampleFolder& folder, const core::FileController& files);

}  // namespace sampledata
