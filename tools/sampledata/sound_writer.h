#pragma once

#include <string>

#include "core/file_controller.h"
#include "sampledata/sample_folder.h"

namespace sampledata {

inline constexpr int kSampleRate = 22050;

// A short tone as a WAV file: 16-bit mono samples at 22050 Hz, a sine wave
// that fades in and out so that it starts and ends without a click.
std::string ToneWav(double frequency, int milliseconds);

// The sounds the client's start-up check asks for.
void WriteSounds(const SampleFolder& folder, const core::FileController& files);

}  // namespace sampledata
