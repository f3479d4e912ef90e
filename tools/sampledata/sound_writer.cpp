#include "sampledata/sound_writer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sampledata/byte_writer.h"

namespace sampledata {

std::string ToneWav(double frequency, int milliseconds) {
  const int samples = kSampleRate * milliseconds / 1000;
  const int fade = std::max(1, samples / 8);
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
  for (int i = 0; i < samples; ++i) {
    const double envelope =
        std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(samples - 1 - i) / fade});
    const double wave = std::sin(2 * std::numbers::pi * frequency * i / kSampleRate);
    out.U16(
        static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(9000 * envelope * wave))));
  }
  return out.Bytes();
}

void WriteSounds(const SampleFolder& folder, const core::FileController& files) {
  folder.Write(files.EffectPath(1), ToneWav(880, 120));
  for (int variant = 1; variant <= 4; ++variant)
    folder.Write(files.EffectPath2Variant(1, variant), ToneWav(180 + 40 * variant, 90));
  folder.Write(files.InstrumentPath(1), ToneWav(440, 400));
}

}  // namespace sampledata
