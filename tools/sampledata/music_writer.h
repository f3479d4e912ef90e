#pragma once

#include <string>

#include "core/file_controller.h"
#include "sampledata/sample_folder.h"

namespace sampledata {

inline constexpr int kMusicTrackCount = 41;
inline constexpr int kJukeboxSongCount = 20;

// A standard MIDI file (format 0) of a short melody of our own: a rising and
// falling broken chord on a root and an instrument that depend on the track
// number.
std::string MelodyMidi(int track);

// What MelodyMidi(track) plays, as a song's name: the instrument and the
// chord's key ("Harpsichord in F").
std::string MelodyName(int track);

// The track of jukebox song n (1 to 20), numbered on from the music tracks.
inline constexpr int JukeboxTrack(int n) {
  return kMusicTrackCount + n;
}

// Music tracks 1 to 41 and jukebox songs 1 to 20.
void WriteMusic(const SampleFolder& folder, const core::FileController& files);

}  // namespace sampledata
