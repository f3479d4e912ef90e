/*
 * Handles the paperdoll messages: opening a character's paperdoll from a view record, and the
 * equip and take-off answers, which update appearance, inventory amounts, statistics and slots.
 * The equip and take-off handlers read the appearance part first, then their own fixed positions.
 * ReadPaperdollView and both answers end by asking the viewport to redraw. A slot in the window
 * changes only while it shows the own character, while the own equipment always changes.
 */
#include "dispatch/paperdoll_messages.h"

#include <array>
#include <string>

#include "dispatch/appearance_record.h"
#include "dispatch/item_messages.h"
#include "protocol/text_services.h"
#include "protocol/token_reader.h"
#include "windows/inventory_controller.h"
#include "windows/paperdoll_controller.h"
#include "world/class_values.h"
#include "world/item_values.h"

namespace dispatch {

namespace {

// The slots of the view record's fifteen item ids, in record order.
constexpr std::array<std::int32_t, 15> kViewSlots = {8, 15, 7,  6,  3,  2,  1, 5,
                                                     4, 9,  10, 11, 12, 13, 14};

std::string Capitalize(std::string_view text) {
  return protocol::TextServices::Capitalize(text);
}

void RaiseViewport(const DispatchServices& s) {
  if (s.raiseViewportRedraw) s.raiseViewportRedraw();
}

// The slot an equip or take-off answer names: the own equipment always, the
// window's slot while it shows the own character.
void SetEquipped(const DispatchServices& s, std::int32_t id, std::int32_t subSlot,
                 std::int32_t shown) {
  const ItemMessageServices& m = s.itemMessages;
  if (!m.items || !m.paperdoll) return;
  // An item type or sub-slot with no slot, or a missing item or paperdoll service, changes
  // nothing.
  const std::optional<std::int32_t> slot =
      windows::PaperdollController::SlotOf(m.items->GetType(id), subSlot);
  if (!slot) return;
  if (m.paperdoll->IsOwnView()) m.paperdoll->SetSlot(*slot, shown);
  m.paperdoll->SetOwnEquipment(*slot, shown);
}

// The statistics start at 21 for a plain equip, 26 for a swap and 18 for a take-off; the own
// values redraw afterwards.
void StatisticsFrom(const DispatchServices& s, const MessageFields& f, std::size_t position) {
  ItemMessages::ReadStatistics(s, f, position);
  if (s.itemMessages.own) s.itemMessages.own->Invalidate();
}

}  // namespace

// The numbers token holds the character id at 1, the class at 3, the page at 4, item ids at 6 + 2i
// up to 35, and the icon kind at 36.
void PaperdollMessages::ReadPaperdollView(const DispatchServices& s, const MessageFields& fields) {
  windows::PaperdollController* paperdoll = s.itemMessages.paperdoll;
  if (!s.client || !paperdoll) return;
  ConnectionService& client = *s.client;
  client.BeginRead(fields.Text(), protocol::TokenReader::kFieldDelimiter);
  std::array<std::string, 6> texts;
  for (std::string& text : texts) text = Capitalize(client.ReadToken());
  const std::string numbers = client.ReadToken();
  const MessageFields n(numbers);
  windows::PaperdollController::View view;
  const std::int32_t characterId = n.Number(1, 2);
  const std::int32_t classId = n.Number(3, 1);
  // The background has two pages; any other gender byte would draw past it.
  view.page = std::clamp(n.Number(4, 1), 0, 1);
  view.furtherNumber = n.Number(5, 1);
  view.iconKind = n.Number(36, 1);
  view.own = characterId == client.GetOwnId();
  const std::string className =
      s.itemMessages.classes ? Capitalize(s.itemMessages.classes->GetAt(classId - 1).name) : "";
  // The class name is inserted fifth, between the fourth and fifth texts read; class 1 is looked
  // up at index 0.
  view.texts = {texts[0], texts[1], texts[2], texts[3], className, texts[4], texts[5]};
  paperdoll->Open(std::move(view));
  for (std::size_t i = 0; i < kViewSlots.size(); ++i)
    paperdoll->SetSlot(kViewSlots[i], n.Number(6 + 2 * i, 2));
  RaiseViewport(s);
}

void PaperdollMessages::Paperdoll3(const DispatchServices& s, const Message& m) {
  if (s.itemMessages.closeHotkeys) s.itemMessages.closeHotkeys();
  windows::PaperdollController* paperdoll = s.itemMessages.paperdoll;
  // Hotkeys close even when an open window drops the new view.
  if (paperdoll && paperdoll->IsOpen()) return;
  ReadPaperdollView(s, m.fields);
}

void PaperdollMessages::Paperdoll240(const DispatchServices& s, const Message& m) {
  if (s.itemMessages.own) s.itemMessages.own->SetClassId(m.fields.Number(1, 1));
}

void PaperdollMessages::Paperdoll5(const DispatchServices& s, const Message& m) {
  const MessageFields& f = m.fields;
  AppearanceRecord::Read(s, f);
  const std::int32_t id = f.Number(15, 2);
  const std::int32_t held = f.Number(17, 3);
  const std::int32_t subSlot = f.Number(20, 1);
  const bool swap = m.action == 35;
  windows::InventoryController* inventory = s.inventory;
  if (inventory) {
    inventory->RestoreSavedList();
    if (!swap) {
      inventory->SetAmount(id, held);
    } else {
      // In a swap, offId is the item taken off, and its amount at 23 is added or set. If both ids
      // match, only that amount is written.
      const std::int32_t offId = f.Number(21, 2);
      if (id != offId) inventory->SetAmount(id, held);
      inventory->SetHotswapSupported();
      inventory->AddOrSet(offId, f.Number(23, 3), true);
    }
  }
  StatisticsFrom(s, f, swap ? 26 : 21);
  // The slot shows the equipped id here, and 0 after a take-off.
  SetEquipped(s, id, subSlot, id);
  if (inventory) inventory->MarkChanged();
  RaiseViewport(s);
}

// Appearance, statistics at 18 and the cleared slot come first; then the inventory gets its one
// item back and both drags end.
void PaperdollMessages::Paperdoll4(const DispatchServices& s, const Message& m) {
  const MessageFields& f = m.fields;
  AppearanceRecord::Read(s, f);
  const std::int32_t id = f.Number(15, 2);
  const std::int32_t subSlot = f.Number(17, 1);
  StatisticsFrom(s, f, 18);
  SetEquipped(s, id, subSlot, 0);
  if (windows::InventoryController* inventory = s.inventory) {
    inventory->RestoreSavedList();
    // One comes back, whatever the server holds.
    inventory->AddAmount(id, 1);
    inventory->MarkChanged();
    inventory->EndPaperdollDrag();
    inventory->CancelDrag();
  }
  RaiseViewport(s);
}

}  // namespace dispatch
