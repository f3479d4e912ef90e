/*
 * Writes a new gold amount to the inventory's gold item and to the own status values, marking each
 * one to redraw; an absent one is skipped.
 */
#include "dispatch/own_gold.h"

#include "ui/own_values_service.h"
#include "windows/inventory_controller.h"

namespace dispatch {

void OwnGold::Set(const DispatchServices& s, std::int32_t gold) {
  if (windows::InventoryController* inventory = s.inventory) {
    inventory->SetAmount(kGold, gold);
    inventory->MarkChanged();
  }
  if (ui::OwnValuesService* own = s.itemMessages.own) {
    own->SetGold(gold);
    own->Invalidate();
  }
}

}  // namespace dispatch
