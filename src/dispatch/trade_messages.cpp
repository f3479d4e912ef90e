/*
 * Handlers for the Trade messages that fill and empty the trade window, show notices in the
 * message box and the status line, play sounds and, on completion, move items and gold into the
 * inventory and the status page. Two-sided messages are split into tokens by the client; each
 * token starts with a 2-byte player id. The side whose id is not the own one is swapped into
 * second place, so own and partner lists land where they belong. Each service reached through
 * DispatchServices may be missing, and the helpers then skip what it would do.
 */
#include "dispatch/trade_messages.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

#include "core/config.h"
#include "core/sound_service.h"
#include "protocol/text_services.h"
#include "protocol/token_reader.h"
#include "ui/own_values_service.h"
#include "windows/inventory_controller.h"
#include "windows/trade_controller.h"

namespace dispatch {

namespace {

using Window = windows::TradeController;

constexpr std::int32_t kTradeKind = 2;
constexpr std::int32_t kRefusalKind = 3;
constexpr std::int32_t kNoticeButtons = 1;
constexpr std::int32_t kAskButtons = 3;
constexpr std::int32_t kNoticePurpose = 0;
// The offer update that follows the partner taking an offer back.
constexpr std::uint8_t kAfterRemoval = 17;

// One side of an opening or an offer list: its player's id and the rest of
// its token (the name, or the records).
struct Side {
  std::int32_t id = 0;
  std::string rest;
};

Side ReadSide(const std::string& token) {
  const MessageFields fields(token);
  // The id comes from the first 2 bytes and the rest from the third byte onward.
  return {fields.Number(1, 2), std::string(fields.From(3))};
}

void Play(const DispatchServices& s, std::int32_t effect) {
  if (s.sfx) s.sfx->PlayEffectFull(effect);
}

std::string Text(const DispatchServices& s, std::int32_t n) {
  return s.text ? s.text(n) : std::string();
}

std::string Paired(const DispatchServices& s, std::int32_t n, bool second) {
  return s.pairedText ? s.pairedText(n, second) : std::string();
}

void Status(const DispatchServices& s, std::int32_t kind, std::int32_t text) {
  if (s.interfaceController) s.interfaceController->SetStatusMessage(kind, Text(s, text));
}

void ShowPaired(const DispatchServices& s, std::int32_t buttons, std::int32_t purpose,
                std::int32_t paired, const std::string& text) {
  if (s.game) s.game->ShowMessage(buttons, purpose, Paired(s, paired, false), text);
}

void Redraw(const DispatchServices& s) {
  if (s.raiseViewportRedraw) s.raiseViewportRedraw();
}

bool MessageBoxOpen(const DispatchServices& s) {
  return s.tradeMessages.messageBoxOpen && s.tradeMessages.messageBoxOpen();
}

std::int32_t OwnId(const DispatchServices& s) { return s.client ? s.client->GetOwnId() : -1; }

// Reads the two tokens of the fields; false when either is shorter than its
// 2-byte id.
bool ReadTwo(const DispatchServices& s, const Message& m, std::string& first, std::string& second) {
  // Without a client nothing is read, and the callers' tokens stay empty.
  if (!s.client) return false;
  s.client->BeginRead(m.fields.Text(), protocol::TokenReader::kFieldDelimiter);
  first = s.client->ReadToken();
  second = s.client->ReadToken();
  // True only when both tokens hold at least their id.
  return first.size() >= 2 && second.size() >= 2;
}

// Calls take(item, amount) for each whole 6-byte record.
template <typename Take>
void EachRecord(std::string_view records, Take take) {
  // A record is a 2-byte item and a 4-byte amount. A 14-byte list gives records at 0 and 6, and
  // the last 2 bytes are dropped.
  for (std::size_t at = 0; at + TradeMessages::kRecordSize <= records.size();
       at += TradeMessages::kRecordSize) {
    const MessageFields record(records.substr(at, TradeMessages::kRecordSize));
    take(record.Number(1, 2), record.HeldNumber(3, 4));
  }
}

// The gold moves in 64 bits and stays between 0 and the largest 32-bit
// number: 4-byte amounts would wrap it.
std::int32_t MovedGold(std::int32_t gold, std::int64_t change) {
  // Gold 100 with a change of -250 gives -150, raised to 0. Gold 2147483000 with a change of +1000
  // is capped at 2147483647.
  const std::int64_t moved = std::int64_t{gold} + change;
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(moved, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void TradeMessages::Trade1(const DispatchServices& s, const Message& m) {
  // Ignored when a config exists and interaction is off. Without a config, the request is
  // accepted.
  if (s.config && !s.config->GetInteraction()) return;
  // The requester's id is read at 2 and the name from 4; the byte at 1 is not read.
  const std::int32_t requester = m.fields.Number(2, 2);
  const std::string name = protocol::TextServices::Capitalize(m.fields.From(4));
  // Remembered even when no box shows, so a later request replaces it.
  if (s.tradeMessages.setPendingRequester) s.tradeMessages.setPendingRequester(requester);
  const windows::TradeController* trade = s.tradeMessages.trade;
  // No question shows over another message box, an open trade window or an open chest, but the
  // requester stays remembered.
  if (MessageBoxOpen(s) || (trade && trade->IsOpen()) ||
      (s.tradeMessages.chestOpen && s.tradeMessages.chestOpen()))
    return;
  // The first paired text becomes the title, and the text is the name followed by the second
  // paired text. Input is disabled while the box asks.
  ShowPaired(s, kAskButtons, Window::kRequestPurpose, kRequest, name + " " + Paired(s, kRequest, true));
  if (s.edits) s.edits->SetInputEnabled(false);
}

void TradeMessages::Trade13(const DispatchServices& s, const Message& m) {
  std::string first;
  std::string second;
  ReadTwo(s, m, first, second);
  Side a = ReadSide(first);
  Side b = ReadSide(second);
  a.rest = protocol::TextServices::Capitalize(a.rest);
  b.rest = protocol::TextServices::Capitalize(b.rest);
  // After the swap, the window is opened with own name, partner name, own id and partner id, and
  // the status line names the partner.
  if (a.id != OwnId(s)) std::swap(a, b);
  if (s.interfaceController)
    s.interfaceController->SetStatusMessage(
        kTradeKind, Text(s, kTradeWith) + " " + b.rest + " " + Text(s, kTradeBegins));
  if (windows::TradeController* trade = s.tradeMessages.trade)
    trade->Open(a.rest, b.rest, a.id, b.id);
}

void TradeMessages::Trade3(const DispatchServices& s, const Message& m) {
  windows::TradeController* trade = s.tradeMessages.trade;
  if (!trade) return;
  // The cooldown starts on each offer update, even when the tokens turn out unreadable.
  trade->SetCooldown(windows::TradeController::kCooldown);
  // The notice shows when the server held an agreement lock or the action is 17, before the lock
  // is cleared below.
  if (trade->AgreementLock() || m.action == kAfterRemoval) {
    ShowPaired(s, kNoticeButtons, kNoticePurpose, kChanged, Paired(s, kChanged, true));
    Status(s, kRefusalKind, kChangedStatus);
  }
  trade->SetOwnAgreeText(Text(s, Window::kNotAgreedText));
  trade->SetPartnerAgreeText(Text(s, Window::kNotAgreedText));
  trade->SetAgreementLock(false);
  // The labels no longer show an own agreement, so none is kept: cancel then
  // closes the window instead of withdrawing what the window does not show.
  trade->SetOwnAgreed(false);
  // The partner's count is taken before the lists are cleared, so a refill with fewer offers can
  // be seen.
  const std::size_t before = trade->PartnerOffers().size();
  std::string first;
  std::string second;
  // With unreadable tokens the old lists stay, there is no redraw or sound, and the unchanged
  // count makes the check below return.
  if (ReadTwo(s, m, first, second)) {
    trade->ClearOffers();
    trade->ResetScroll();
    Side a = ReadSide(first);
    Side b = ReadSide(second);
    if (a.id != OwnId(s)) std::swap(a, b);
    EachRecord(a.rest, [trade](std::int32_t item, std::int32_t amount) {
      trade->AddOffer(windows::TradeController::kOwnListKind, item, amount);
    });
    EachRecord(b.rest, [trade](std::int32_t item, std::int32_t amount) {
      trade->AddOffer(windows::TradeController::kPartnerList, item, amount);
    });
    Redraw(s);
    Play(s, kOfferSound);
  }
  // Only a partner list shorter than before goes on: 3 offers before and 2 after reaches the
  // removal warning.
  if (trade->PartnerOffers().size() >= before) return;
  // The warning never shows over another open message box, and it is disarmed only after it shows.
  if (trade->CountRemoval() && !MessageBoxOpen(s)) {
    ShowPaired(s, kNoticeButtons, kNoticePurpose, kRemovals, Paired(s, kRemovals, true));
    trade->DisarmRemovalWarning();
  }
}

void TradeMessages::Trade5(const DispatchServices& s, const Message& m) {
  windows::TradeController* trade = s.tradeMessages.trade;
  if (!trade || !trade->IsOpen()) return;
  const std::int32_t id = m.fields.Number(1, 2);
  const bool own = id == trade->OwnId();
  // An id that names neither side changes nothing and skips the redraw.
  if (!own && id != trade->PartnerId()) return;
  // The label of the side the message names changes.
  const auto label = [trade, own](const std::string& text) {
    if (own)
      trade->SetOwnAgreeText(text);
    else
      trade->SetPartnerAgreeText(text);
  };
  const std::int32_t value = m.fields.Number(3, 1);
  // A value other than 0 or 1 plays no sound and sets no label, but the view is still redrawn.
  if (value == 1) {
    Play(s, Window::kAgreeSound);
    label(Text(s, Window::kAgreedText));
    Status(s, kTradeKind, kPartnerAgreedStatus);
  } else if (value == 0) {
    Play(s, Window::kWithdrawSound);
    label(Text(s, Window::kNotAgreedText));
    Status(s, kTradeKind, kPartnerWithdrewStatus);
  }
  Redraw(s);
}

void TradeMessages::Trade16(const DispatchServices& s, const Message& m) {
  if (windows::TradeController* trade = s.tradeMessages.trade)
    trade->SetAgreementLock(m.fields.Number(1, 1) == 1);
}

void TradeMessages::Trade10(const DispatchServices& s, const Message& m) {
  windows::TradeController* trade = s.tradeMessages.trade;
  windows::InventoryController* inventory = s.inventory;
  ui::OwnValuesService* own = s.itemMessages.own;
  // Both labels show agreement and the lock is set even when the tokens prove unreadable.
  if (trade) {
    trade->SetOwnAgreeText(Text(s, Window::kAgreedText));
    trade->SetPartnerAgreeText(Text(s, Window::kAgreedText));
    trade->SetAgreementLock(true);
  }
  std::string first;
  std::string second;
  if (ReadTwo(s, m, first, second)) {
    if (trade) {
      trade->ClearOffers();
      trade->ResetScroll();
    }
    Side a = ReadSide(first);
    Side b = ReadSide(second);
    if (a.id != OwnId(s)) std::swap(a, b);
    // The inventory returns to its saved list before the exchange is applied, and it stays not
    // ready until every record is done.
    if (inventory) {
      inventory->RestoreSavedList();
      inventory->SetListReady(false);
    }
    // The gold is read from the status tab at each call, and a missing hook counts as 0.
    const auto moveGold = [&s, own](std::int64_t change) {
      const std::int32_t gold = s.tradeMessages.ownGold ? s.tradeMessages.ownGold() : 0;
      if (own) own->SetGold(MovedGold(gold, change));
    };
    // The own records leave the inventory and lower the gold, while the partner's records arrive
    // and raise it.
    EachRecord(a.rest, [&](std::int32_t item, std::int32_t amount) {
      if (item == Window::kGoldItem) moveGold(-std::int64_t{amount});
      if (inventory) inventory->RemoveAmount(item, amount);
    });
    EachRecord(b.rest, [&](std::int32_t item, std::int32_t amount) {
      if (item == Window::kGoldItem) moveGold(amount);
      if (inventory) inventory->AddAmount(item, amount);
    });
    if (inventory) inventory->SetListReady(true);
    if (trade) trade->Close();
    ShowPaired(s, kNoticeButtons, kNoticePurpose, kCompleted, Paired(s, kCompleted, true));
    if (s.edits) s.edits->SetInputEnabled(false);
    if (inventory) inventory->MarkChanged();
    Redraw(s);
  }
  // The carried weight is taken from the inventory's total and the status tab is drawn again, even
  // when the tokens were unreadable.
  if (own && inventory) own->SetCarriedWeight(inventory->TotalWeight());
  if (own) own->Invalidate();
}

void TradeMessages::Trade14(const DispatchServices& s, const Message& m) {
  windows::TradeController* trade = s.tradeMessages.trade;
  if (!trade || !trade->IsOpen()) return;
  const std::int32_t id = m.fields.Number(1, 2);
  // Only an id of either side closes the window; any other id still reaches the drag check below.
  if (id == trade->OwnId() || id == trade->PartnerId()) {
    Play(s, Window::kCloseSound);
    trade->Close();
    Redraw(s);
    Status(s, kTradeKind, Window::kEndedStatus);
  }
  // A held drag is cancelled whenever the window was open, whichever id the message named.
  if (windows::InventoryController* inventory = s.inventory; inventory && inventory->GetHeld().holding)
    inventory->CancelDrag();
}

}  // namespace dispatch
