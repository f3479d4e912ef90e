/*
 * Reads and writes the captcha data file. Read takes stored bytes, unscrambles them and accepts
 * them only when the length, magic, version, marker and checksum all match. Store fills a zeroed
 * buffer with the two pictures, stamps the sum and marker, and scrambles it.
 */
#include "graphics/captcha_data.h"

#include <algorithm>

namespace graphics {

namespace {

// XOR with the same key is its own inverse, so this one function both scrambles and unscrambles.
void Scramble(std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<char>(static_cast<std::uint8_t>(bytes[i]) ^ CaptchaData::Key(i));
}

}  // namespace

std::uint32_t CaptchaData::Sum(std::string_view plain) {
  std::uint32_t sum = 0;
  // The sum covers only the bytes before its own field, so the sum and the marker are left out;
  // the caller must pass at least kSumAt bytes.
  for (std::size_t i = 0; i < kSumAt; ++i) sum += static_cast<std::uint8_t>(plain[i]);
  return sum;
}

std::optional<CaptchaData> CaptchaData::Read(std::string_view stored) {
  if (stored.size() != kFileSize) return std::nullopt;
  std::string plain(stored);
  Scramble(plain);
  if (std::string_view(plain).substr(0, kMagic.size()) != kMagic) return std::nullopt;
  if (static_cast<std::uint8_t>(plain[kMagic.size()]) != kVersion) return std::nullopt;
  if (static_cast<std::uint8_t>(plain[kMarkerAt]) != kMarker) return std::nullopt;
  std::uint32_t stated = 0;
  // Assembles the stored sum low byte first.
  for (std::size_t k = 0; k < 4; ++k)
    stated |= std::uint32_t{static_cast<std::uint8_t>(plain[kSumAt + k])} << (8 * k);
  if (stated != Sum(plain)) return std::nullopt;
  return CaptchaData(std::move(plain));
}

std::string CaptchaData::Store(std::span<const std::uint8_t> background,
                               std::span<const std::uint8_t> glyphs) {
  // Starting from zeros leaves the padding zero and fills any picture bytes that were not given.
  std::string plain(kFileSize, '\0');
  std::copy(kMagic.begin(), kMagic.end(), plain.begin());
  plain[kMagic.size()] = static_cast<char>(kVersion);
  // Longer pictures are cut to their region and shorter ones leave zeros after them.
  std::copy_n(background.begin(), std::min(background.size(), kGlyphsAt - kBackgroundAt),
              plain.begin() + kBackgroundAt);
  std::copy_n(glyphs.begin(), std::min(glyphs.size(), kPaddingAt - kGlyphsAt),
              plain.begin() + kGlyphsAt);
  const std::uint32_t sum = Sum(plain);
  for (std::size_t k = 0; k < 4; ++k) plain[kSumAt + k] = static_cast<char>(sum >> (8 * k));
  plain[kMarkerAt] = static_cast<char>(kMarker);
  Scramble(plain);
  return plain;
}

}  // namespace graphics
