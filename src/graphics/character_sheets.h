#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "platform/surface.h"

namespace graphics {

// What the menu screens take from the character sprite sheets: the head
// cells of the first sheet and the character previews.
class CharacterSheets {
 public:
  virtual ~CharacterSheets() = default;
  // The sheet that holds the head cells.
  virtual const platform::Surface& FirstSheet() const = 0;
  // Grows whenever the sheets are given pictures to load; asking loads
  // nothing (the sheets load when first drawn from).
  virtual std::uint64_t LoadsAsked() const = 0;
  // The 15x16 head cell of a gender and skin, and the same made taller.
  virtual platform::Rect SheetCell15x16(int gender, int skin) const = 0;
  virtual platform::Rect SheetCell15x16Tall(int gender, int skin) const = 0;
  // Draws the character-selection preview (0) or the create-character one (1).
  virtual void DrawPlayerPreview(int which) = 0;
};

}  // namespace graphics
