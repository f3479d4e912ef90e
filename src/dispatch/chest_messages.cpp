/*
 * Applies Chest family messages to the chest window, the status line and the message box. The
 * open, put and take handlers rebuild the whole item list from a record list read by StoreUpdates.
 * Put and take first apply their header through StoreUpdates, then ask for a viewport redraw. Each
 * service is optional; a missing text source gives empty strings.
 */
#include "dispatch/chest_messages.h"

#include <string>

#include "core/sound_service.h"
#include "dispatch/store_updates.h"
#include "windows/chest_controller.h"
#include "world/item_values.h"

namespace dispatch {

namespace {

constexpr std::int32_t kNoticeButtons = 1;
constexpr std::int32_t kNoticePurpose = 0;
constexpr std::int32_t kOpenedKind = 2;
constexpr std::int32_t kNoticeKind = 3;

std::string Text(const DispatchServices& s, std::int32_t n) { return s.text ? s.text(n) : ""; }

std::string Paired(const DispatchServices& s, std::int32_t n, bool second) {
  return s.pairedText ? s.pairedText(n, second) : "";
}

void Status(const DispatchServices& s, std::int32_t kind, const std::string& text) {
  if (s.interfaceController) s.interfaceController->SetStatusMessage(kind, text);
}

void Redraw(const DispatchServices& s) {
  if (s.raiseViewportRedraw) s.raiseViewportRedraw();
}

// Empties the chest and fills it from the list.
void Refill(windows::ChestController& chest, std::string_view list) {
  chest.ClearItems();
  StoreUpdates::ReadRecords(list, [&chest](std::int32_t item, std::int32_t amount) {
    chest.AddItem(item, amount);
  });
}

}  // namespace

void ChestMessages::Chest16(const DispatchServices& s, const Message& /*m*/) {
  Status(s, kNoticeKind, Text(s, kNoticeText));
}

void ChestMessages::Chest13(const DispatchServices& s, const Message& m) {
  const MessageFields& f = m.fields;
  // With fewer than 2 bytes there is no cell, so neither sound nor window changes.
  if (f.Size() < 2) return;
  if (s.sfx) s.sfx->PlayEffectFull(kChestSound);
  windows::ChestController* chest = s.stores.chest;
  if (chest) chest->Open(f.Number(1, 1), f.Number(2, 1));
  Status(s, kOpenedKind, Text(s, kOpenedText) + " " + Text(s, kTakeHintText));
  // The item list starts after the two 1-byte cell values.
  if (chest && f.Size() > 2) Refill(*chest, f.From(3));
}

void ChestMessages::Chest5(const DispatchServices& s, const Message& m) {
  const MessageFields& f = m.fields;
  windows::ChestController* chest = s.stores.chest;
  if (f.Size() < 2) {
    if (chest) chest->ClearItems();
    return;
  }
  // A closed window keeps its list untouched, but the redraw is asked for either way.
  if (chest && chest->IsOpen()) Refill(*chest, f.Text());
  Redraw(s);
}

void ChestMessages::Chest3(const DispatchServices& s, const Message& m) {
  const MessageFields& f = m.fields;
  // The put header of kPutHeader bytes is applied first; the chest's list begins at the byte right
  // after it.
  if (f.Size() < StoreUpdates::kPutHeader) return;
  StoreUpdates::ApplyPut(s, f);
  if (windows::ChestController* chest = s.stores.chest)
    Refill(*chest, f.From(StoreUpdates::kPutHeader + 1));
  Redraw(s);
}

void ChestMessages::Chest27(const DispatchServices& s, const Message& m) {
  const MessageFields& f = m.fields;
  if (f.Size() < StoreUpdates::kTakeHeader) return;
  StoreUpdates::ApplyTake(s, f);
  if (windows::ChestController* chest = s.stores.chest)
    Refill(*chest, f.From(StoreUpdates::kTakeHeader + 1));
  Redraw(s);
}

void ChestMessages::Chest14(const DispatchServices& s, const Message& m) {
  const MessageFields& f = m.fields;
  if (s.sfx) s.sfx->PlayEffectFull(kChestSound);
  // The plain lock pair is the default. When a 2-byte key number is present, the status names the
  // key and the needs-key pair is shown instead.
  std::int32_t pair = kLockedPair;
  if (f.Size() < 2) {
    Status(s, kNoticeKind, Text(s, kLockedText));
  } else {
    const std::string key = s.itemMessages.items ? s.itemMessages.items->GetKeyName(f.Number(1, 2))
                                                 : std::string();
    Status(s, kNoticeKind, Text(s, kNeedsKeyText) + " - " + key);
    pair = kNeedsKeyPair;
  }
  if (s.game) s.game->ShowMessage(kNoticeButtons, kNoticePurpose, Paired(s, pair, false),
                                  Paired(s, pair, true));
}

}  // namespace dispatch
