#pragma once

#include <cstddef>

#include "platform/surface.h"

namespace platform {

// A rectangle of sprite art to copy, the destination kept where the source is
// the colour key; the strides are in pixels.
struct KeyedCopy {
  const Pixel* from;
  std::ptrdiff_t fromStride;
  Pixel* to;
  std::ptrdiff_t toStride;
  int width;
  int height;
};

// How many pixels a way of copying takes at once, by the instructions it
// needs: 4 with SSE2 (or one by one without it), 8 with AVX2, 16 with
// AVX-512 (its foundation and byte-and-word sets, which the blends need).
// The copies give the same pixels; the widest the processor has is the fastest.
enum class KeyedLanes { k4 = 4, k8 = 8, k16 = 16 };
KeyedLanes WidestKeyedLanes();

// Copies in the given way, which the processor must have.
void CopyKeyed(const KeyedCopy& copy, KeyedLanes lanes = WidestKeyedLanes());

}  // namespace platform
