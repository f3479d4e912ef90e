/*
 * Draws the hotkey bar from the HotkeysController's state, together with the item and skill tables
 * and the drag hooks in HotkeyBarSources. DrawWindow lays down the bar's background, a translucent
 * light on the hovered slot, each filled slot's item or spell picture, the sixteen key labels and
 * the close button. The tooltip's frame and text come in two separate passes, both taken from the
 * bar's tooltip. When a picture is not loaded yet it is skipped and another viewport redraw is
 * raised, so the picture appears on a later frame once it has loaded.
 */
#include "windows/hotkey_bar_graphics.h"

#include "graphics/gfx_controller.h"
#include "ui/frame_canvas.h"
#include "ui/tooltip_drawing.h"
#include "windows/hotkeys_controller.h"
#include "world/item_values.h"
#include "world/skill_values.h"

namespace windows {
namespace {

using graphics::GameGraphics;
using graphics::InterfaceGraphics;
using HC = HotkeysController;

// An unset hook counts as false.
bool Called(const std::function<bool()>& f) { return f && f(); }

}  // namespace

bool HotkeyBarGraphics::IsOpen() const { return bar_.IsOpen(); }

void HotkeyBarGraphics::RaiseViewportRedraw() const {
  if (sources_.raiseViewportRedraw) sources_.raiseViewportRedraw();
}

void HotkeyBarGraphics::DrawWindow() {
  GameGraphics* game = gfx_.Game();
  InterfaceGraphics* interface = gfx_.Interface();
  if (!game || !interface) return;
  const platform::Point corner = bar_.Corner();
  canvas_.ScreenBlit(corner.x, corner.y, game->Dialog(GameGraphics::kHotkeyBar),
                     GameGraphics::kHotkeyBarRect, false);

  const int column = bar_.HoveredColumn();
  const int row = bar_.HoveredRow();
  // The hovered slot is lit when it is filled, or when an item or spell is being carried, so that
  // an empty slot shows as a drop target.
  if (column >= 0 && row >= 0) {
    const HotkeyItem& hovered = bar_.Slots()[static_cast<std::size_t>(row * HC::kColumns + column)];
    if (Called(sources_.itemDragged) || Called(sources_.spellDragged) || hovered.Filled()) {
      const platform::Point origin = bar_.SlotOrigin(column, row);
      // The light starts 6 pixels left of and 7 above the slot origin and is blended at alpha 25.
      canvas_.ScreenAlphaBlit(origin.x - 6, origin.y - 7,
                              interface->Surface(InterfaceGraphics::kPartsSheet), kHighlightRect,
                              kHighlightAlpha);
    }
  }

  for (int n = 0; n < HC::kSlots; ++n) {
    const HotkeyItem& slot = bar_.Slots()[static_cast<std::size_t>(n)];
    if (!slot.Filled()) continue;
    // Slot n lies in column n % kColumns and row n / kColumns. Only the spell under the pointer is
    // drawn with its lit cell.
    const int c = n % HC::kColumns;
    const int r = n / HC::kColumns;
    const platform::Point origin = bar_.SlotOrigin(c, r);
    if (slot.type == HotkeyItem::kItem)
      DrawItem(origin.x, origin.y, slot.id);
    else if (slot.type == HotkeyItem::kSpell)
      DrawSpell(origin.x, origin.y, slot.id, c == column && r == row);
  }

  const platform::Surface& labels = interface->Surface(InterfaceGraphics::kBarSheet);
  // Each pass draws one label per group and row: rects 0–3 go to the left group's top row, 4–7 to
  // the right group's top row, 8–11 to the left bottom row and 12–15 to the right bottom row.
  for (int i = 0; i < 4; ++i) {
    const int left = corner.x + HC::kLeftGroupX + HC::kSlotWidth * i + 3;
    const int right = corner.x + HC::kRightGroupX + HC::kSlotWidth * i + 1;
    canvas_.ScreenBlit(left, corner.y + 25, labels, InterfaceGraphics::ArrowRect(i), true);
    canvas_.ScreenBlit(right, corner.y + 25, labels, InterfaceGraphics::ArrowRect(4 + i), true);
    canvas_.ScreenBlit(left, corner.y + 71, labels, InterfaceGraphics::ArrowRect(8 + i), true);
    canvas_.ScreenBlit(right, corner.y + 71, labels, InterfaceGraphics::ArrowRect(12 + i), true);
  }
  // The close button uses cell 1 of its row while hovered and cell 0 otherwise.
  canvas_.ScreenBlit(corner.x + HC::kCloseZone.left, corner.y + HC::kCloseZone.top,
                     game->Dialog(GameGraphics::kButtonSheet),
                     GameGraphics::ButtonCell(kCloseRow, bar_.CloseHovered() ? 1 : 0), true);
}

void HotkeyBarGraphics::DrawItem(int slotX, int slotY, int item) {
  if (!sources_.items) return;
  // The graphic number is 1-based; an item with graphic 0 or less draws nothing.
  const int g = sources_.items->GetGraphic(item) - 1;
  if (g < 0) return;
  const int size = sources_.items->GetSize(item);
  graphics::ItemGraphics& images = gfx_.Items();
  // Small items stand on the slot; large ones on the slot frame, their
  // ground picture centred on it.
  if (size == 0 || size == 1 || size == 4 || size == 5) {
    // Sizes 0, 1, 4 and 5 use the inventory picture. Sizes above 3 move it 13 pixels left, and
    // sizes 1 and 5 move it 11 up, so a size-5 item lands at (slotX + 3, slotY − 2).
    if (!images.RequestInventoryImage(g)) {
      RaiseViewportRedraw();
      return;
    }
    const graphics::SurfaceImage image = images.GetInventoryImage(g);
    if (image.surface)
      canvas_.ScreenBlit(slotX + 16 - (size > 3 ? 13 : 0), slotY + 9 - (size == 1 || size == 5 ? 11 : 0),
                         *image.surface, image.rect, true);
    return;
  }
  // Other sizes get the slot frame at (−3, +7), and the ground picture is centred on (slotX + 28,
  // slotY + 23); a 40×30 picture starts at (slotX + 8, slotY + 8).
  if (const graphics::ShopGraphics* shop = gfx_.Shop())
    canvas_.ScreenBlit(slotX - 3, slotY + 7, shop->SlotFrame(), shop->SlotFrameRect(), true);
  if (!images.RequestGroundImage(g)) {
    RaiseViewportRedraw();
    return;
  }
  const graphics::SurfaceImage image = images.GetGroundImage(g);
  const platform::Size size2 = images.GetGroundImageSize(g);
  if (image.surface)
    canvas_.ScreenBlit(slotX + 28 - size2.width / 2, slotY + 23 - size2.height / 2, *image.surface,
                       image.rect, true);
}

void HotkeyBarGraphics::DrawSpell(int slotX, int slotY, int spell, bool lit) {
  // Spell ids are 1-based in the skill table. With no skills loaded, nothing is drawn.
  if (!sources_.skills || sources_.skills->Count() == 0) return;
  const int icon = sources_.skills->GetAt(spell - 1).icon;
  graphics::IconGraphics& icons = gfx_.Icons();
  if (!icons.IsLoaded(icon)) {
    RaiseViewportRedraw();
    return;
  }
  // The lit flag picks source cell 1 instead of 0.
  if (const graphics::IconResource* resource = icons.Use(icon))
    canvas_.ScreenBlit(slotX + 10, slotY + 6, resource->Surface(),
                       graphics::IconResource::SourceRect(lit ? 1 : 0), true);
}

void HotkeyBarGraphics::DrawTooltipFrame() {
  if (const InterfaceGraphics* interface = gfx_.Interface())
    ui::TooltipDrawing::DrawFrame(canvas_, *interface, bar_.GetTooltip());
}

void HotkeyBarGraphics::DrawTooltipText() { ui::TooltipDrawing::DrawText(canvas_, bar_.GetTooltip()); }

}  // namespace windows
