/*
 * Decides what a press on the map view does with a held inventory item. DropItem turns away
 * paperdoll items and other buttons, then offers the item to every open drop window, and tries the
 * ground only when none is open. The ground path checks distance, walls, undroppable items, a
 * restricted map and cell protection, in that order. It then sends a single item directly or opens
 * the amount box for a stack.
 */
#include "input/item_drops.h"

#include "protocol/map_distance.h"
#include "protocol/packet_operator.h"
#include "ui/game_popups.h"
#include "windows/game_window_set.h"
#include "windows/inventory_controller.h"
#include "world/item_values.h"
#include "world/map_controller.h"
#include "world/map_items.h"

namespace input {

namespace {

constexpr std::int32_t kTooFar = 77;
constexpr std::int32_t kNoGold = 63;
constexpr std::int32_t kIconTooFar = 18;
constexpr std::int32_t kGold = 1;

}  // namespace

void ItemDrops::Status(std::int32_t kind, const std::string& text) const {
  if (s_.setStatus) s_.setStatus(kind, text);
}

void ItemDrops::Notice(const std::string& caption, const std::string& text) const {
  if (s_.popups) s_.popups->ShowMessage(1, 0, caption, text);
  if (s_.disableInput) s_.disableInput();
}

bool ItemDrops::DropItem(std::int32_t x, std::int32_t y, bool otherButton) {
  windows::InventoryController* inventory = s_.inventory;
  if (!inventory) return false;
  const windows::InventoryController::Held held = inventory->GetHeld();
  if (!held.holding) return false;
  // Such a press still returns true, so the caller neither walks nor acts on the map.
  if (held.fromPaperdoll || otherButton) return true;
  if (!DropOnWindows(held.id, x, y)) DropOnGround(held.id);
  return true;
}

bool ItemDrops::DropOnWindows(std::int32_t item, std::int32_t x, std::int32_t y) {
  if (!s_.windows) return false;
  bool taken = false;
  // Every open one takes it, whether or not the pointer is over it.
  for (const windows::Row row : kDropOrder) {
    windows::WindowController* window = s_.windows->Window(row);
    if (!window || !window->IsOpen()) continue;
    taken = true;
    window->DropItem(item, {x, y});
  }
  return taken;
}

void ItemDrops::DropOnGround(std::int32_t item) {
  const world::MapController* map = s_.map;
  windows::InventoryController* inventory = s_.inventory;
  if (!map || !inventory) return;
  const std::int32_t tx = map->MouseTileX();
  const std::int32_t ty = map->MouseTileY();
  // A cell more than two tiles from the view's tile gets a status line and a system chat line.
  // This check and the wall check both return before CancelDrag, so the item stays held.
  if (!protocol::MapDistance::IsWithinTwo(map->ViewTileX(), map->ViewTileY(), tx, ty)) {
    Status(3, Text(kTooFar));
    if (s_.addSystemLine) s_.addSystemLine(kIconTooFar, 0, Text(kTooFar));
    return;
  }
  if (map->IsWallCell(tx, ty)) return;
  inventory->CancelDrag();
  const auto paired = [this](std::int32_t n, bool second) {
    return s_.pairedText ? s_.pairedText(n, second) : std::string();
  };
  if (s_.items && s_.items->GetSpecial(item) == kSpecialUndroppable) {
    Notice(paired(99, false), paired(99, true));
    return;
  }
  if (s_.onRestrictedMap && s_.onRestrictedMap()) {
    Notice(Text(40), Text(276));
    return;
  }
  // An item still protected on that cell: nothing is said.
  if (s_.mapItems && s_.mapItems->GetTimedValueAt(tx, ty) > 0) return;
  const std::int32_t held = inventory->GetAmount(item);
  // A count below 2 needs no amount box. For example, a count of 1 sends one item to the cell
  // straight away.
  if (held < 2) {
    if (tx < 0 || tx > map->Width() || ty < 0 || ty > map->Height()) return;
    // Gold with a count of 0 gets a status message naming the gold item instead of a request.
    if (item == kGold && held == 0) {
      Status(4, Text(kNoGold) + " " + (s_.items ? s_.items->GetName(kGold) : std::string()));
      return;
    }
    if (s_.requests) s_.requests->SendItem24(item, 1, tx, ty);
    inventory->SetListReady(true);
    return;
  }
  if (s_.popups)
    s_.popups->OpenAmountBoxFor(windows::InventoryController::kAmountDrop, held, item, 0, tx, ty);
  // The list waits for the amount box.
  inventory->SetListReady(false);
}

}  // namespace input
