/*
 * Applies the Locker messages to the locker window, the inventory and the status line, leaving the
 * weights and inventory part and the walk over item records to StoreUpdates. An open replaces the
 * list after its two cell bytes. A put-in unmarks all, sets each listed item, then drops the
 * unmarked ones, so unchanged items keep their places. A take-out clears the list and adds every
 * record again. Each step whose service is absent is skipped.
 */
#include "dispatch/locker_messages.h"

#include "core/animation_controller.h"
#include "core/sound_service.h"
#include "dispatch/store_updates.h"
#include "protocol/text_services.h"
#include "windows/inventory_controller.h"
#include "windows/locker_controller.h"
#include "world/players.h"

namespace dispatch {

namespace {

constexpr std::int32_t kOpenedKind = 2;

// An empty string when no text lookup is set, so the title and the status line still build.
std::string Text(const DispatchServices& s, std::int32_t n) { return s.text ? s.text(n) : ""; }

void Redraw(const DispatchServices& s) {
  if (s.raiseViewportRedraw) s.raiseViewportRedraw();
}

void AddEach(windows::LockerController& locker, std::string_view list) {
  StoreUpdates::ReadRecords(list, [&locker](std::int32_t item, std::int32_t amount) {
    locker.AddItem(item, amount);
  });
}

}  // namespace

std::string LockerMessages::Title(const DispatchServices& s) {
  const std::string name =
      s.players && s.client ? s.players->GetName(s.client->GetOwnId()) : std::string();
  return protocol::TextServices::Capitalize(name) + "'s " + Text(s, kTitleText);
}

void LockerMessages::Locker13(const DispatchServices& s, const Message& m) {
  const MessageFields& f = m.fields;
  if (f.Size() < 2) return;
  windows::LockerController* locker = s.stores.locker;
  if (locker) locker->Open(Title(s), f.Number(1, 1), f.Number(2, 1));
  if (s.sfx) s.sfx->PlayEffectFull(kLockerSound);
  if (s.interfaceController)
    s.interfaceController->SetStatusMessage(kOpenedKind,
                                            Text(s, kOpenedText) + " " + Text(s, kTakeHintText));
  // Reset runs only when records follow the two cell bytes; a bare open leaves the list as it was.
  if (locker && f.Size() > 2) {
    locker->Reset();
    AddEach(*locker, f.From(3));
  }
}

void LockerMessages::Locker3(const DispatchServices& s, const Message& m) {
  const MessageFields& f = m.fields;
  if (f.Size() < StoreUpdates::kPutHeader) return;
  StoreUpdates::ApplyPut(s, f);
  if (windows::LockerController* locker = s.stores.locker) {
    // The order matters: an item missing from the new list stays unmarked and is dropped, while
    // listed items are set where they already stand.
    locker->UnmarkAll();
    StoreUpdates::ReadRecords(f.From(StoreUpdates::kPutHeader + 1),
                              [locker](std::int32_t item, std::int32_t amount) {
                                locker->SetItem(item, amount);
                              });
    locker->DropUnmarked();
    // Bytes 1 and 2 name the item put in, so the list scrolls to it.
    locker->ScrollToItem(f.Number(1, 2));
  }
  if (s.inventory && s.hub && s.hub->GetSubState() == kInventoryTab)
    s.inventory->FinishPendingDrop();
  Redraw(s);
}

void LockerMessages::Locker27(const DispatchServices& s, const Message& m) {
  const MessageFields& f = m.fields;
  if (f.Size() < StoreUpdates::kTakeHeader) return;
  StoreUpdates::ApplyTake(s, f);
  if (windows::LockerController* locker = s.stores.locker) {
    // Unlike a put-in, a take-out rebuilds the list, so items come back in record order and the
    // thumb must be recomputed.
    locker->ClearItems();
    AddEach(*locker, f.From(StoreUpdates::kTakeHeader + 1));
    locker->UpdateThumb();
  }
  Redraw(s);
}

}  // namespace dispatch
