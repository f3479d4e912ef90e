/*
 * Draws the inventory tab from the controller's state. The panel pass paints the hovered cells and
 * each item's picture, the buttons pass paints the drop and junk buttons in their hover states,
 * and the drag pass half-blends the held item's picture near the pointer. The Take methods hand on
 * the controller's redraw flags, each read once and then cleared. DrawDrag first copies the screen
 * area it will cover into the drag-save surface, and UndoDrag copies that area back, so UndoDrag
 * has to run before the next DrawDrag changes saved_.
 */
#include "windows/inventory_graphics.h"

#include <algorithm>

#include "graphics/ext_blts.h"
#include "graphics/interface_graphics.h"
#include "graphics/inventory_images.h"
#include "windows/inventory_controller.h"
#include "world/item_values.h"

namespace windows {

namespace {

// The logical screen's bounds, used to clip the drag picture and its saved area.
constexpr std::int32_t kScreenWidth = 640;
constexpr std::int32_t kScreenHeight = 480;

}  // namespace

bool InventoryGraphics::TakeRedraw() {
  return inventory_.TakeRedraw();
}

bool InventoryGraphics::TakeButtonsRedraw() {
  return inventory_.TakeButtonsRedraw();
}

bool InventoryGraphics::TakeDragRedraw() {
  return inventory_.TakeDragRedraw();
}

void InventoryGraphics::DrawPanel() {
  // The panel picture has just covered the drop and junk buttons: they are
  // drawn again in this same pass.
  inventory_.Invalidate();
  graphics::InterfaceGraphics* ui = s_.interfaceGraphics ? s_.interfaceGraphics() : nullptr;
  const InventoryController::Hover hover = inventory_.GetHover();
  if (ui && hover.shown) {
    const Footprint size = InventoryController::FootprintOf(hover.sizeCode);
    const platform::Rect cell =
        graphics::InterfaceGraphics::InventoryCellRect(hover.blocked ? 2 : 1);
    if (hover.left >= 0 && hover.top >= 0 && hover.left + size.columns - 1 <= 17 &&
        hover.top + size.rows - 1 <= 3) {
      // Each cell of the hovered footprint gets one highlight tile. For example, size code 5 is
      // two columns by two rows, so with left 3 and top 1 the four tiles land at x 193 and 219, y
      // 365 and 391.
      for (std::int32_t c = 0; c < size.columns; ++c)
        for (std::int32_t r = 0; r < size.rows; ++r)
          offscreen_.BltFast(115 + 26 * (hover.left + c), 339 + 26 * (hover.top + r),
                             ui->Surface(graphics::InterfaceGraphics::kPartsSheet), cell,
                             platform::BltKey::SourceColourKey);
    }
  }
  for (const InventoryItem& item : inventory_.Items()) {
    // Graphic numbers start at 1, while the image store's index starts at 0.
    const int image = items_.GetGraphic(item.id) - 1;
    // This also runs for items not shown, such as the held one, so their pictures are still asked
    // for.
    if (!images_.RequestInventoryImage(image)) {
      // Drawn again once the picture is there.
      inventory_.MarkChanged();
      continue;
    }
    const graphics::SurfaceImage picture = images_.GetInventoryImage(image);
    if (item.shown && picture.surface)
      offscreen_.BltFast(InventoryController::kGridAt.x + 26 * item.col,
                         InventoryController::kGridAt.y + 26 * item.row, *picture.surface,
                         picture.rect, platform::BltKey::SourceColourKey);
  }
  // The tooltip frame appears only for a hover with nothing held, matching DrawTexts.
  if (hover.shown && !inventory_.GetHeld().holding && s_.drawTooltipFrame) s_.drawTooltipFrame();
  if (s_.ageImages) s_.ageImages();
}

void InventoryGraphics::DrawTexts() {
  if (inventory_.GetHover().shown && !inventory_.GetHeld().holding && s_.drawTooltipText)
    s_.drawTooltipText();
}

void InventoryGraphics::DrawButtons() {
  graphics::InterfaceGraphics* ui = s_.interfaceGraphics ? s_.interfaceGraphics() : nullptr;
  if (!ui) return;
  const platform::Surface& sheet = ui->Surface(graphics::InterfaceGraphics::kInventoryButtons);
  offscreen_.BltFast(
      kDropButtonAt.x, kDropButtonAt.y, sheet,
      graphics::InterfaceGraphics::InventoryButtonRect(kDropButtonRow, inventory_.DropHover()),
      platform::BltKey::None);
  offscreen_.BltFast(
      kJunkButtonAt.x, kJunkButtonAt.y, sheet,
      graphics::InterfaceGraphics::InventoryButtonRect(kJunkButtonRow, inventory_.JunkHover()),
      platform::BltKey::None);
}

// Offsets the picture up and left so the pointer sits inside it. Size code 2 (one column, three
// rows) gives (12, 36), and code 5 (two columns, two rows) gives (24, 24).
platform::Point InventoryGraphics::DragImageAt(platform::Point pointer, std::int32_t sizeCode) {
  const bool wide = sizeCode >= 4;
  return {pointer.x - (wide ? 24 : 12),
          pointer.y - (wide ? 12 * sizeCode - 36 : 12 * sizeCode + 12)};
}

void InventoryGraphics::DrawDrag() {
  const InventoryController::Held held = inventory_.GetHeld();
  graphics::InterfaceGraphics* ui = s_.interfaceGraphics ? s_.interfaceGraphics() : nullptr;
  if (!held.holding || !ui) return;
  const platform::Point at = held.at;
  // saved_ is set before any early return, so UndoDrag restores exactly this clamped area or, if
  // it is empty, nothing.
  saved_ = {std::max(at.x + kDragSave.left, 0), std::max(at.y + kDragSave.top, 0),
            std::min(at.x + kDragSave.right, kScreenWidth),
            std::min(at.y + kDragSave.bottom, kScreenHeight)};
  platform::Surface& save = ui->Surface(graphics::InterfaceGraphics::kDragSave);
  if (saved_.Width() <= 0 || saved_.Height() <= 0) return;
  save.BltFast(0, 0, offscreen_, saved_, platform::BltKey::None);
  // With the picture not yet loaded, the area is still saved, and UndoDrag restores it unchanged.
  if (!images_.RequestInventoryImage(held.graphic)) return;
  const graphics::SurfaceImage picture = images_.GetInventoryImage(held.graphic);
  if (!picture.surface) return;
  platform::Point place = DragImageAt(at, held.sizeCode);
  platform::Rect source = picture.rect;
  // Clipped to the screen: the picture loses what would fall outside.
  if (place.x < 0) {
    source.left -= place.x;
    place.x = 0;
  }
  if (place.y < 0) {
    source.top -= place.y;
    place.y = 0;
  }
  // Example: a picture 52 wide placed at x 630 keeps only its first 10 columns; one placed at x
  // -10 starts 10 columns into its source.
  source.right = std::min(source.right, source.left + kScreenWidth - place.x);
  source.bottom = std::min(source.bottom, source.top + kScreenHeight - place.y);
  if (source.Width() <= 0 || source.Height() <= 0) return;
  blender_.HalfBlend(place.x, place.y, offscreen_, *picture.surface, source);
}

void InventoryGraphics::UndoDrag() {
  graphics::InterfaceGraphics* ui = s_.interfaceGraphics ? s_.interfaceGraphics() : nullptr;
  if (!ui || saved_.Width() <= 0 || saved_.Height() <= 0) return;
  // The drag-save surface holds the area at its own origin, so it is copied from (0, 0) back to
  // saved_'s corner.
  offscreen_.BltFast(saved_.left, saved_.top, ui->Surface(graphics::InterfaceGraphics::kDragSave),
                     {0, 0, saved_.Width(), saved_.Height()}, platform::BltKey::None);
}

}  // namespace windows
