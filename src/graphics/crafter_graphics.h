/*
 * Holds the crafter window's two loaded pictures and the fixed rectangles that cut its pieces out
 * of the sheet. Both pictures load through the shared transfers, and the accessors return whatever
 * the holders last loaded.
 */
#pragma once

#include <array>
#include <cstdint>

#include "graphics/holder_surface.h"

namespace graphics {

class GfxTransfers;

// The crafter window's sheet (its bodies, box frames, joiners and the
// blinking mark, all blitted with black left out) and the slot frame.
class CrafterGraphics {
 public:
  // Indexes kParts; kPartCount sizes the table.
  enum Part : std::uint8_t {
    kShortBody,
    kShortBottom,
    kTallBody,
    kBoxFrame,
    kResultJoiner,
    kIngredientJoiner,
    kOneConnector,
    kLeftBranch,
    kRightBranch,
    kLowerLink,
    kFourWayLink,
    kBlinkMark,
    kPartCount
  };
  // Left, top, right, bottom on the sheet; the short and tall bodies both start at the sheet's
  // corner, the tall one reaching 260 where the short bottom begins.
  static constexpr std::array<platform::Rect, kPartCount> kParts = {{
      {0, 0, 290, 190},
      {0, 260, 290, 290},
      {0, 0, 290, 260},
      {290, 0, 367, 70},
      {302, 225, 313, 236},
      {291, 225, 302, 236},
      {291, 214, 343, 225},
      {330, 224, 363, 250},
      {330, 250, 363, 276},
      {300, 80, 312, 99},
      {292, 237, 329, 277},
      {314, 225, 324, 236},
  }};
  // The box highlight, plain and hovered.
  static constexpr platform::Rect kHighlight{294, 74, 365, 138};
  // Same 71 by 64 size as kHighlight, 70 px lower on the sheet.
  static constexpr platform::Rect kHighlightHovered{294, 144, 365, 208};

  // Keeps a reference, so transfers must outlive this object.
  explicit CrafterGraphics(GfxTransfers& transfers) : transfers_(transfers) {}

  platform::Size LoadBackground(const platform::ResourceModule* module, std::int64_t resource) {
    return sheet_.Load(transfers_, module, resource);
  }
  // Fills the slot frame holder, not the sheet.
  platform::Size LoadParts(const platform::ResourceModule* module, std::int64_t resource) {
    return slotFrame_.Load(transfers_, module, resource);
  }

  const platform::Surface& Sheet() const { return sheet_.Surface(); }
  const platform::Surface& SlotFrame() const { return slotFrame_.Surface(); }
  const platform::Rect& SlotFrameRect() const { return slotFrame_.Rect(); }

 private:
  GfxTransfers& transfers_;
  HolderSurface sheet_;
  HolderSurface slotFrame_;
};

}  // namespace graphics
