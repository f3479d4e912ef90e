#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "platform/keyed_copy.h"
#include "platform/pixel_format.h"
#include "platform/surface.h"

namespace graphics {

// The software blender: translucent copies (alpha and 50 % blends) between
// surfaces, packing of a colour into the off-screen pixel format, reading one
// pixel, and the corner tint of the game view. The pixel format is read once,
// from the off-screen surface; the blends and the tint draw only in the 32-bit
// format, which is the only one our surfaces have, and draw nothing in any
// other. A rectangle that does not lie wholly inside its surface cannot be
// locked, so the operation draws nothing, as a failed lock did.
// Not reentrant: the last sampled pixel is kept between calls.
class ExtBlts {
 public:
  // The pixel format codes; 0 when the format is unknown.
  static constexpr int kFormat32 = 32;
  static constexpr int kFormat24 = 24;
  static constexpr int kFormat16 = 16;
  static constexpr int kFormat565 = 565;
  static constexpr int kFormat555 = 555;

  // The four corners of the game view that TintCorner takes, numbered 1 to 4.
  static constexpr int kTintSide = 120;
  static constexpr platform::Point kTintCorners[4] = {{9, 8}, {509, 8}, {9, 188}, {509, 188}};

  // Blends take as many pixels at once as lanes says (the processor must
  // have the instructions); every way gives the same pixels.
  explicit ExtBlts(const platform::Surface& offscreen,
                   platform::KeyedLanes lanes = platform::WidestKeyedLanes());
  explicit ExtBlts(const platform::PixelFormat& format,
                   platform::KeyedLanes lanes = platform::WidestKeyedLanes());

  bool Available() const { return available_; }
  int Format() const { return format_; }

  platform::Pixel PackColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) const;
  // The first three bytes of the pixel at x, y as first | second << 8 |
  // third << 16 (blue, green, red in our format, so 0xRRGGBB). Outside the
  // surface the previous sample is returned.
  std::uint32_t ReadPixel(int x, int y, const platform::Surface& surface);

  // Blends sourceRect onto the destination with its top-left at x, y:
  // d + floor(alpha * (s - d) / 256) per channel, alpha clamped to 0..255.
  // Source pixels whose colour is black are skipped. Returns 0.
  int AlphaBlt(int x, int y, platform::Surface& destination, const platform::Surface& source,
               const platform::Rect& sourceRect, int alpha);
  // The same with a fixed half mix: (d >> 1) + (s >> 1) per channel.
  int HalfBlend(int x, int y, platform::Surface& destination, const platform::Surface& source,
                const platform::Rect& sourceRect);
  // Moves the pixels of one corner's triangle toward colour (0xRRGGBB), the
  // more the nearer the corner. Level 1 to 100 (more counts as 100); -1 when
  // the level is below 1, else 0.
  int TintCorner(platform::Surface& surface, int corner, int level, platform::Pixel colour);

 private:
  struct Mask {
    std::uint16_t shift = 0;
    std::uint16_t width = 0;
  };
  static Mask MeasureMask(std::uint32_t mask);

  platform::KeyedLanes lanes_;
  bool available_ = false;
  Mask red_;
  Mask green_;
  Mask blue_;
  int format_ = 0;
  std::uint32_t lastSample_ = 0;
};

}  // namespace graphics
