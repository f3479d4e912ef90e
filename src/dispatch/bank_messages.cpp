/*
 * Applies bank and locker answers. Gold amounts go to the inventory and the own values, the bank
 * window gets its state, and the status and chat lines are set. SetHeldGold is shared so that both
 * gold displays always get the same number. Missing services or text lookups skip their own steps
 * or give empty text.
 */
#include "dispatch/bank_messages.h"

#include <algorithm>
#include <string>

#include "core/sound_service.h"
#include "windows/bank_controller.h"
#include "windows/inventory_controller.h"

namespace dispatch {

namespace {

constexpr std::int32_t kNoticeButtons = 1;
constexpr std::int32_t kNoticePurpose = 0;
constexpr std::int32_t kRefusalKind = 3;
constexpr std::int32_t kLineKind = 4;

// The gold held after a bank or locker answer, on the inventory and on the
// status page.
void SetHeldGold(const DispatchServices& s, std::int32_t gold) {
  // The inventory is marked changed and the own values invalidated, so each shows the new gold.
  if (windows::InventoryController* inventory = s.inventory) {
    inventory->SetAmount(BankMessages::kGold, gold);
    inventory->MarkChanged();
  }
  if (ui::OwnValuesService* own = s.itemMessages.own) {
    own->SetGold(gold);
    own->Invalidate();
  }
}

std::string Text(const DispatchServices& s, std::int32_t n) { return s.text ? s.text(n) : ""; }

std::string Paired(const DispatchServices& s, std::int32_t n, bool second) {
  return s.pairedText ? s.pairedText(n, second) : "";
}

}  // namespace

void BankMessages::Bank3(const DispatchServices& s, const Message& m) {
  const MessageFields& f = m.fields;
  if (s.sfx) s.sfx->PlayEffectFull(kGoldSound);
  // Bytes 5 to 8 hold the bank's gold and bytes 1 to 4 the gold held.
  if (windows::BankController* bank = s.stores.bank) bank->SetBankGold(f.HeldNumber(5, 4));
  SetHeldGold(s, f.HeldNumber(1, 4));
  if (s.raiseViewportRedraw) s.raiseViewportRedraw();
}

void BankMessages::Bank13(const DispatchServices& s, const Message& m) {
  const MessageFields& f = m.fields;
  if (windows::BankController* bank = s.stores.bank)
    bank->Open(f.Number(5, 3), f.HeldNumber(1, 4), f.Number(8, 1));
}

void BankMessages::Locker11(const DispatchServices& s, const Message& m) {
  const MessageFields& f = m.fields;
  if (s.sfx) s.sfx->PlayEffectFull(kGoldSound);
  if (windows::BankController* bank = s.stores.bank) bank->SetUpgradeLevel(f.Number(5, 1));
  SetHeldGold(s, f.HeldNumber(1, 4));
  const std::string line = Text(s, kUpgradeText);
  // The same line goes quietly to the system tab and to the status line.
  if (s.shopMessages.quietSystemLine) s.shopMessages.quietSystemLine(kUpgradeIcon, line);
  if (s.interfaceController) s.interfaceController->SetStatusMessage(kLineKind, line);
  if (s.raiseViewportRedraw) s.raiseViewportRedraw();
}

void BankMessages::Locker16(const DispatchServices& s, const Message& m) {
  // The level is clamped to 0..kMaxLevel first, so a byte above the maximum gives the largest
  // capacity.
  const std::int32_t level =
      std::clamp(m.fields.Number(1, 1), 0, windows::BankController::kMaxLevel);
  const std::string text = CapacityText(Paired(s, kCapacityPair, true), level);
  // The first paired text is the box's title and the second the body, with the capacity put in.
  if (s.game) s.game->ShowMessage(kNoticeButtons, kNoticePurpose, Paired(s, kCapacityPair, false), text);
  if (s.interfaceController) s.interfaceController->SetStatusMessage(kRefusalKind, text);
}

std::string BankMessages::CapacityText(std::string text, std::int32_t level) {
  // Example: level 3 gives 5*3+25 = 40, and "Holds 25 items" becomes "Holds 40 items".
  const std::string capacity = std::to_string(kCapacityPerLevel * level + kBaseCapacity);
  const std::size_t at = text.find("25");
  // With no "25" in the text, the number is joined on with no space: "items" becomes "40items".
  if (at == std::string::npos) return capacity + text;
  return text.replace(at, 2, capacity);
}

}  // namespace dispatch
