/*
 * Applies locker and chest put-in and take-out results to the inventory, the gold on the status
 * page and the weights, and splits a stored item list into 5-byte records. A put-in sets the
 * amount still held, while a take-out adds the amount taken. Both finish with SetWeights.
 */
#include "dispatch/store_updates.h"

#include <algorithm>
#include <limits>

#include "windows/inventory_controller.h"

namespace dispatch {

namespace {

// Without the own-values service, neither weight is written and the status tab is not drawn again.
void SetWeights(const DispatchServices& s, std::int32_t carried, std::int32_t maximum) {
  if (ui::OwnValuesService* own = s.itemMessages.own) {
    own->SetCarriedWeight(carried);
    own->SetMaxWeight(maximum);
    own->Invalidate();
  }
}

}  // namespace

void StoreUpdates::ReadRecords(std::string_view list,
                               const std::function<void(std::int32_t, std::int32_t)>& add) {
  // A 12-byte list gives records at 0 and 5; at 10 the next would need 15 bytes, so the last 2 are
  // dropped.
  for (std::size_t at = 0; at + kRecordSize <= list.size(); at += kRecordSize) {
    const MessageFields record(list.substr(at, kRecordSize));
    add(record.Number(1, 2), record.Number(3, 3));
  }
}

void StoreUpdates::ApplyPut(const DispatchServices& s, const MessageFields& f) {
  const std::int32_t item = f.Number(1, 2);
  const std::int32_t held = f.HeldNumber(3, 4);
  // A put-in carries the amount left, so the gold is set as sent rather than summed.
  if (item == kGold && s.itemMessages.own) s.itemMessages.own->SetGold(held);
  if (s.inventory) s.inventory->SetAmount(item, held);
  SetWeights(s, f.Number(7, 1), f.Number(8, 1));
}

void StoreUpdates::ApplyTake(const DispatchServices& s, const MessageFields& f) {
  const std::int32_t item = f.Number(1, 2);
  const std::int32_t taken = f.Number(3, 3);
  if (item == kGold && s.itemMessages.own) {
    // Summed in 64 bits: a full purse must not read as empty.
    const std::int64_t held = (s.inventory ? s.inventory->GetAmount(kGold) : 0) +
                              static_cast<std::int64_t>(taken);
    s.itemMessages.own->SetGold(static_cast<std::int32_t>(
        std::min<std::int64_t>(held, std::numeric_limits<std::int32_t>::max())));
  }
  if (s.inventory) s.inventory->AddAmount(item, taken);
  // The weights sit one byte earlier than in a put-in, as the amount here takes 3 bytes instead of
  // 4.
  SetWeights(s, f.Number(6, 1), f.Number(7, 1));
}

}  // namespace dispatch
