#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "platform/surface.h"
#include "sampledata/graphics_writer.h"

namespace sampledata {

// The NPC pictures of graphics file 21: for the graphic g of every sample
// NPC, its 18 frames as bitmaps 40g + 61 to 40g + 78, each a figure on black
// (the colour key) in the NPC's colour, darker seen from the back, with the
// graphic's number and the frame's at its foot ("8F0"): F or B (front or
// back) and its place 0 to 8 in the strips, so that the animations show.
std::vector<SampleBitmap> NpcBitmaps();
// Nothing for any other bitmap.
std::optional<platform::Surface> NpcPicture(int file, std::uint32_t resource);
// One frame's size of a sample NPC graphic.
platform::Size NpcFrameSize(int graphic);

}  // namespace sampledata
