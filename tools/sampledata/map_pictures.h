#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/surface.h"
#include "sampledata/graphics_writer.h"

namespace sampledata {

// The pictures of what the map view draws: the sprites of the sample maps
// (ground tiles in file 3, objects 4, masks 5, walls 6 with each door's open
// wall, tops 7, shadows 22) as bitmap g + 100, and in file 23 the ground
// (2k + 101) and inventory (2k + 102) images of every sample item and of the
// five gold piles, k being the item's graphic minus one.
std::vector<SampleBitmap> MapBitmaps();
// Their words: each sprite's name and number, each item's name.
std::vector<SampleBitmapWords> MapWords();
// A ground tile: the outline of its cell, a diamond, with its number (each
// frame of a strip numbered too); nothing for any other bitmap.
std::optional<platform::Surface> MapPicture(int file, std::uint32_t resource);
// The colour of a map sprite that has one of its own (the ground tiles and
// the walls); nothing for the others, which take their file's.
std::optional<platform::Pixel> MapSpriteColour(int file, std::uint32_t resource);

// The walls' colour.
inline constexpr platform::Pixel kWallColour = 0x4A4038;

// The gold piles' item image numbers, smallest amount first.
inline constexpr int kFirstGoldImage = 134;
inline constexpr int kLastGoldImage = 138;

}  // namespace sampledata
