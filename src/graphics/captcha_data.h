#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace graphics {

// The captcha data file (data file 13): the noise background and the strip
// of the 26 letter glyphs as grey bytes, one per pixel, row by row, in a
// file of exactly 88,443 bytes:
//   0       "QVCG" and the version byte 1
//   5       the background, 220 × 201
//   44,225  the glyph strip, 883 × 37 ("A" to "Z" in cells 34 px apart)
//   76,896  zero padding
//   88,438  the sum of bytes 0 to 88,437, 4 bytes, low byte first
//   88,442  the marker byte 0xA5
// Every byte is stored XOR-ed with a key that depends on its position.
class CaptchaData {
 public:
  static constexpr std::size_t kFileSize = 88'443;
  static constexpr std::string_view kMagic = "QVCG";
  static constexpr std::uint8_t kVersion = 1;
  static constexpr platform::Size kBackgroundSize{220, 201};
  static constexpr platform::Size kGlyphsSize{883, 37};
  static constexpr std::size_t kBackgroundAt = 5;
  static constexpr std::size_t kGlyphsAt =
      kBackgroundAt + std::size_t{220} * 201;  // 44,225
  static constexpr std::size_t kPaddingAt = kGlyphsAt + std::size_t{883} * 37;  // 76,896
  static constexpr std::size_t kSumAt = 88'438;
  static constexpr std::size_t kMarkerAt = 88'442;
  static constexpr std::uint8_t kMarker = 0xA5;

  // The key byte i is stored with.
  static constexpr std::uint8_t Key(std::size_t i) {
    return static_cast<std::uint8_t>((i * 167 + 13) ^ (i >> 7));
  }

  // The file's bytes as stored; none on a wrong length, magic, version, sum
  // or marker.
  static std::optional<CaptchaData> Read(std::string_view stored);
  // The stored bytes of two grey pictures of the sizes above (the sample
  // data set writes its file with this).
  static std::string Store(std::span<const std::uint8_t> background,
                           std::span<const std::uint8_t> glyphs);

  std::span<const std::uint8_t> Background() const {
    return Bytes().subspan(kBackgroundAt, kGlyphsAt - kBackgroundAt);
  }
  std::span<const std::uint8_t> Glyphs() const {
    return Bytes().subspan(kGlyphsAt, kPaddingAt - kGlyphsAt);
  }

 private:
  explicit CaptchaData(std::string plain) : plain_(std::move(plain)) {}
  std::span<const std::uint8_t> Bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(plain_.data()), plain_.size()};
  }
  static std::uint32_t Sum(std::string_view plain);

  std::string plain_;
};

}  // namespace graphics
