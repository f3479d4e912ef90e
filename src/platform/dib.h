#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/surface.h"

namespace platform {

// Bitmaps larger than this are refused: no picture of the game comes near it,
// and a forged header must not make us allocate gigabytes.
inline constexpr std::int64_t kMaxDibPixels = std::int64_t{1} << 24;
inline constexpr int kMaxDibSide = 32767;

// Decodes a packed device-independent bitmap (the header, its masks and
// colour table, then the pixel bits; no file header), as a bitmap resource
// holds it, into a surface of the same size. Takes 1, 4 and 8 bits per pixel
// with a colour table, 16 bits (5-5-5, or any masks), 24 and 32 bits, 4- and
// 8-bit run-length coding, and rows stored bottom-up or top-down. A width of
// 0 gives an empty surface. Anything cut short, inconsistent or too large
// gives nullopt.
std::optional<Surface> DecodeDib(std::span<const std::uint8_t> dib);
// The same into out, in the memory out has when that is large enough (see
// Surface::Reshape); false, and out empty, where DecodeDib gives nullopt.
bool DecodeDibInto(std::span<const std::uint8_t> dib, Surface& out);

}  // namespace platform
