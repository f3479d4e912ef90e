#pragma once

#include <cstdint>

namespace platform {

// Bits per pixel and channel masks of a surface, as a blender reads them.
struct PixelFormat {
  int bitsPerPixel = 0;
  std::uint32_t redMask = 0;
  std::uint32_t greenMask = 0;
  std::uint32_t blueMask = 0;
};

}  // namespace platform
