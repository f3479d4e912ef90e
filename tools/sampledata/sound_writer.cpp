#include "sampledata/sound_writer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "sampledata/byte_writer.h"

namespace sampledata {

namespace {

// A WAV file of samples made by sample(i), each from -1 to 1.
std::string MonoWav(int samples, const std::function<double(int)>& sample) {
  const std::uint32_t dataSize = static_cast<std::uint32_t>(samples) * 2;
  ByteWriter out;
  out.Append("RIFF");
  out.U32(4 + (8 + 16) + (8 + dataSize));
  out.Append("WAVE");
  out.Append("fmt ");
  out.U32(16);
  out.U16(1);  // PCM
  out.U16(1);  // mono
  out.U32(kSampleRate);
  out.U32(kSampleRate * 2);  // bytes per second
  out.U16(2);                // bytes per sample frame
  out.U16(16);               // bits per sample
  out.Append("data");
  out.U32(dataSize);
  for (int i = 0; i < samples; ++i)
    out.U16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(9000 * sample(i)))));
  return out.Bytes();
}

double Sine(double frequency, int i) {
  return std::sin(2 * std::numbers::pi * frequency * i / kSampleRate);
}

// A pitch for sound n of a family: steps of a pentatonic scale above base.
double Pitch(double base, int n) {
  static constexpr int kSteps[] = {0, 2, 4, 7, 9};
  const int octave = (n - 1) / 5;
  const int semitones = 12 * (octave % 3) + kSteps[(n - 1) % 5];
  return base * std::pow(2.0, semitones / 12.0);
}

}  // namespace

std::string ToneWav(double frequency, int milliseconds) {
  const int samples = kSampleRate * milliseconds / 1000;
  const int fade = std::max(1, samples / 8);
  return MonoWav(samples, [&](int i) {
    const double envelope =
        std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(samples - 1 - i) / fade});
    return envelope * Sine(frequency, i);
  });
}

std::string LoopWav(int lowFrequency, int highFrequency) {
  return MonoWav(kSampleRate,
                 [&](int i) { return 0.6 * Sine(lowFrequency, i) + 0.3 * Sine(highFrequency, i); });
}

std::string PluckWav(double frequency, int milliseconds) {
  const int samples = kSampleRate * milliseconds / 1000;
  const int attack = kSampleRate / 200;
  return MonoWav(samples, [&](int i) {
    const double rise = std::min(1.0, static_cast<double>(i) / attack);
    const double fall = std::exp(-4.0 * i / samples) * (samples - 1 - i) / samples;
    return rise * fall * (0.7 * Sine(frequency, i) + 0.3 * Sine(2 * frequency, i));
  });
}

std::vector<std::string> SoundPaths(const core::FileController& files) {
  std::vector<std::string> paths;
  for (int n = 1; n <= kFirstFamilySounds; ++n) paths.push_back(files.EffectPath(n));
  for (int n = 1; n <= kSecondFamilySounds; ++n)
    for (int variant = 1; variant <= 4; ++variant)
      paths.push_back(files.EffectPath2Variant(n, variant));
  for (int n = 1; n <= kThirdFamilySounds; ++n) paths.push_back(files.EffectPath3(n));
  for (int n = 1; n <= kFourthFamilySounds; ++n) paths.push_back(files.EffectPath4(n));
  for (int n = 1; n <= kAmbientSounds; ++n) paths.push_back(files.AmbientPath(n));
  for (int n = 1; n <= kInstrumentSounds; ++n) paths.push_back(files.InstrumentPath(n));
  return paths;
}

void WriteSounds(const SampleFolder& folder, const core::FileController& files) {
  // Screens and windows: short bright blips.
  for (int n = 1; n <= kFirstFamilySounds; ++n)
    folder.Write(files.EffectPath(n), ToneWav(Pitch(660, n), 90));
  // Weapon hits: low thuds, the variants a little apart.
  for (int n = 1; n <= kSecondFamilySounds; ++n)
    for (int variant = 1; variant <= 4; ++variant)
      folder.Write(files.EffectPath2Variant(n, variant), ToneWav(Pitch(110, n) + 12 * variant, 90));
  // Server cues: middle tones, a little longer.
  for (int n = 1; n <= kThirdFamilySounds; ++n)
    folder.Write(files.EffectPath3(n), ToneWav(Pitch(330, n), 200));
  // Spell effects: swells.
  for (int n = 1; n <= kFourthFamilySounds; ++n)
    folder.Write(files.EffectPath4(n), ToneWav(Pitch(440, n), 300));
  // Ambient loops: soft low hums.
  for (int n = 1; n <= kAmbientSounds; ++n)
    folder.Write(files.AmbientPath(n), LoopWav(60 + 20 * n, 150 + 30 * n));
  // Instruments: a plucked A and a plucked E; notes play them faster.
  folder.Write(files.InstrumentPath(1), PluckWav(440, 400));
  folder.Write(files.InstrumentPath(2), PluckWav(330, 600));
}

}  // namespace sampledata
