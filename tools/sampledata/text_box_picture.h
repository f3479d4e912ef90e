#pragma once

#include <cstdint>
#include <optional>

#include "platform/surface.h"
#include "sampledata/graphics_writer.h"

namespace sampledata {

// The text-box graphic of graphics file 2, from which the client draws the
// menu's text boxes: a field (a light edge around a dark ground, its left
// part and its right end), the caret, and the password-strength meter's
// frame, track and one bar per strength band, from red to green. Black, the
// colour key, lies between the pieces.
SampleBitmap TextBoxBitmap();
// Nothing for any other bitmap.
std::optional<platform::Surface> TextBoxPicture(int file, std::uint32_t resource);

}  // namespace sampledata
