#pragma once

#include <string>
#include <vector>

#include "core/file_controller.h"
#include "sampledata/sample_folder.h"

namespace sampledata {

inline constexpr int kSampleRate = 22050;

// How many sounds of each family the set holds, from number 1 (the numbers
// the client asks for).
inline constexpr int kFirstFamilySounds = 64;
inline constexpr int kSecondFamilySounds = 7;
inline constexpr int kThirdFamilySounds = 20;
inline constexpr int kFourthFamilySounds = 28;
inline constexpr int kAmbientSounds = 5;
inline constexpr int kInstrumentSounds = 2;

// A short tone as a WAV file: 16-bit mono samples at 22050 Hz, a sine wave
// that fades in and out so that it starts and ends without a click.
std::string ToneWav(double frequency, int milliseconds);

// A sound that loops without a click: whole periods of two sines over one
// second, at a steady level.
std::string LoopWav(int lowFrequency, int highFrequency);

// A plucked note: a sine with its octave, falling away after the attack.
std::string PluckWav(double frequency, int milliseconds);

// The paths of every sound the set holds.
std::vector<std::string> SoundPaths(const core::FileController& files);

// Every sound the client plays: the four effect families, the ambient loops
// and the instruments.
void WriteSounds(const SampleFolder& folder, const core::FileController& files);

}  // namespace sampledata
