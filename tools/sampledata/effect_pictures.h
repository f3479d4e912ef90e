#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/surface.h"
#include "sampledata/graphics_writer.h"

namespace sampledata {

// The spell effects' strips of graphics file 24: for every effect of the
// tables (0 to 33), each layer it has as bitmap 3e + 101 + layer, its frames
// side by side. Strips are 320 pixels wide, but for one effect whose strips
// are 80 pixels wide and drawn whole.
inline constexpr int kEffectFile = 24;
inline constexpr int kSampleEffects = 34;
inline constexpr int kStripWidth = 320;
inline constexpr int kNarrowStripEffect = 11;
inline constexpr int kNarrowStripWidth = 80;
inline constexpr int kStripHeight = 80;

std::vector<SampleBitmap> EffectBitmaps();
// A layer strip: on black, the colour key, each frame a ring that grows
// frame by frame in the layer's colour, with the effect's number and the
// frame's; nothing for any other bitmap.
std::optional<platform::Surface> EffectPicture(int file, std::uint32_t resource);

}  // namespace sampledata
