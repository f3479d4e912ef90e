#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace modulekit {

enum class DibCoding { Rgb, RunLength, Bitfields };

// How a surface is stored as a bitmap. Colour-table formats (1, 4 and 8 bits)
// take the surface's colours in order of first appearance and fail when
// there are more than the format holds; run-length coding needs 4 or 8 bits;
// masks need 16 or 32 bits. Colours a 16-bit format cannot hold are rounded
// to the nearest it can.
struct DibFormat {
  int bitCount = 24;
  DibCoding coding = DibCoding::Rgb;
  bool topDown = false;
  std::array<std::uint32_t, 3> masks{};  // red, green, blue, for Bitfields
  int headerSize = 40;                   // 12 (the old core header), 40 or 124
};

// The packed bitmap (header, masks, colour table, bits) as a bitmap resource
// holds it; empty when the surface does not fit the format.
std::vector<std::uint8_t> EncodeDib(const platform::Surface& surface, const DibFormat& format);
// The same with the 14-byte file header in front: a .bmp file.
std::vector<std::uint8_t> EncodeBmpFile(const platform::Surface& surface, const DibFormat& format);

}  // namespace modulekit
