#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/surface.h"
#include "sampledata/graphics_writer.h"

namespace sampledata {

// The character pictures of the sample set: the body sheets of graphics
// file 8 (each cell a figure with its head, torso and legs outlined, in the
// colour of its skin row, eyes on the front view) and the parts of files 9
// to 20 that the sample characters and the create-character prompt wear.
// Black is their colour key; hats are keyed by their pixel (1, 32).
std::vector<SampleBitmap> CharacterBitmaps();
// The picture of a character bitmap; nothing for any other bitmap.
std::optional<platform::Surface> CharacterPicture(int file, std::uint32_t resource);

// The equipment the sample set draws.
inline constexpr int kSampleHairStyles = 20;
inline constexpr int kSampleHairColours = 10;
// The colour of the sample hair in hair colour 0 to 9, which the barber's
// swatches show too.
platform::Pixel SampleHairColour(int colour);
inline constexpr int kSampleBoots[] = {1, 2};
inline constexpr int kSampleArmours[] = {1, 3};
inline constexpr int kSampleHats[] = {1, 10, 18};     // plain, hair over it, hiding the hair
inline constexpr int kSampleWeapons[] = {5, 74, 49};  // a sword, the bow, the harp (listed)
inline constexpr int kSampleShields[] = {2, 14};      // in front, on the back

}  // namespace sampledata
