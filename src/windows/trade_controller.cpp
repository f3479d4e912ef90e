/*
 * Runs the trade window. It covers both parties' offer lists with their scroll bars, the agree and
 * cancel buttons, and the hovers and item tooltip over offers. The offer lists change only through
 * ClearOffers and AddOffer; presses and drops send trade requests instead of editing them.
 * PressAgree only asks a question, while ConfirmAgreement marks and sends own agreement. Both are
 * guarded by agreementLock_, a cool-down that Tick counts down, and an inventory-room check, and
 * InventoryMoved withdraws agreement once the offers no longer fit. Each visible change raises a
 * redraw.
 */
#include "windows/trade_controller.h"

#include "core/sound_service.h"
#include "protocol/packet_operator.h"
#include "ui/game_popups.h"
#include "windows/shared_graphics.h"
#include "world/item_values.h"

namespace windows {

namespace {

constexpr std::int32_t kTradeKind = 2;

}  // namespace

TradeController::TradeController(TradeServices services)
    : s_(std::move(services)),
      notices_(s_.popups, s_.disableTyping, s_.statusMessage, s_.text),
      tooltip_(s_.tooltipSources, 76, 49, 2) {
  tooltip_.SetRightLimit(630, 63);
}

void TradeController::Open(const std::string& ownName, const std::string& partnerName,
                           std::int32_t ownId, std::int32_t partnerId) {
  // The shared graphics taken here are released in Close.
  if (s_.graphics) s_.graphics->Take();
  ownName_ = ownName;
  partnerName_ = partnerName;
  ownId_ = ownId;
  partnerId_ = partnerId;
  // Each opening restarts the removal count and turns the removal warning back on.
  removalWarning_ = 1;
  removalCount_ = 0;
  ResetScroll();
  // Both agree labels start as the not-agreed text.
  ownAgreeText_ = Text(kNotAgreedText);
  partnerAgreeText_ = ownAgreeText_;
  ClearOffers();
  frame_.open = 1;
  ownAgreed_ = 0;
  agreementLock_ = 0;
  Redraw();
}

void TradeController::AddOffer(std::int32_t kind, std::int32_t item, std::int32_t amount) {
  InventoryItem offer;
  offer.id = item;
  offer.amount = amount;
  (kind == kPartnerList ? partnerOffers_ : ownOffers_).push_back(offer);
}

void TradeController::ResetScroll() {
  partner_.firstLine = 0;
  own_.firstLine = 0;
  partner_.thumbPos = 0;
  own_.thumbPos = 0;
}

void TradeController::ClearOffers() {
  partnerOffers_.clear();
  ownOffers_.clear();
}

void TradeController::Close() {
  tooltip_.Hide();
  frame_.open = 0;
  // An id of -1 marks that no trade is running.
  ownId_ = -1;
  partnerId_ = -1;
  if (s_.graphics) s_.graphics->Release(*this);
  Redraw();
}

void TradeController::Tick() {
  // The cool-down falls by one per tick and stops at 0.
  if (cooldown_ > 0) --cooldown_;
  if (partner_.Tick(PartnerCount())) Redraw();
  if (own_.Tick(OwnCount())) Redraw();
}

void TradeController::MouseDown(std::int32_t x, std::int32_t y, bool otherButton) {
  // A press with the other button on the own list removes an offer instead of working the
  // controls, and clears any window drag.
  if (otherButton && Inside(kOwnList, x, y)) {
    frame_.dragging = 0;
    PressRemoval(y);
    return;
  }
  PressControls(x, y);
  PressButtons(x, y);
}

void TradeController::PressRemoval(std::int32_t y) {
  if (OwnCount() > kMaxRemovable) {
    notices_.Notice(PairedText(kTooManyOffers, false), PairedText(kTooManyOffers, true));
    return;
  }
  // The row under the pointer plus the scroll's first line gives the offer's index; rows past the
  // list do nothing.
  const std::int32_t r = RowUnder(y) + own_.firstLine;
  if (r < 0 || r >= OwnCount()) return;
  // The offer stays listed until the server's update leaves it out; this
  // press does not wait for the cool-down.
  SetCooldown(kCooldown);
  if (s_.requests) s_.requests->SendTrade4(ownOffers_[static_cast<std::size_t>(r)].id);
}

void TradeController::PressControls(std::int32_t x, std::int32_t y) {
  const auto inColumn = [this, x](std::int32_t shift) {
    return x >= frame_.x + ScrollBar::kColumnLeft + shift &&
           x <= frame_.x + ScrollBar::kColumnRight + shift;
  };
  // A thumb is taken only when the press lies in its column's x range; kOwnColumnShift moves the
  // partner column's geometry onto the own column.
  if (inColumn(0) && partner_.PressThumb(y, frame_.y, ScrollBar::kThumbTop))
    if (partner_.MoveThumb(y, frame_.y, PartnerCount())) Redraw();
  if (inColumn(kOwnColumnShift) && own_.PressThumb(y, frame_.y, ScrollBar::kThumbTop))
    if (own_.MoveThumb(y, frame_.y, OwnCount())) Redraw();
  bool moved = false;
  // The arrow calls sit before the ||, so every arrow that was hit still scrolls, and a single
  // redraw covers them all.
  if (frame_.Hit(ScrollBar::kUpArrow, x, y)) moved = partner_.PressUp(PartnerCount());
  if (frame_.Hit(ScrollBar::kDownArrow, x, y)) moved = partner_.PressDown(PartnerCount()) || moved;
  if (frame_.Hit(Shifted(ScrollBar::kUpArrow, kOwnColumnShift), x, y))
    moved = own_.PressUp(OwnCount()) || moved;
  if (frame_.Hit(Shifted(ScrollBar::kDownArrow, kOwnColumnShift), x, y))
    moved = own_.PressDown(OwnCount()) || moved;
  if (moved) Redraw();
  // The arrows and a left press on an offer start a drag too.
  frame_.Press(x, y, kWidth, kHeight, false,
               partner_.thumbDragging != 0 || own_.thumbDragging != 0);
}

void TradeController::PressButtons(std::int32_t x, std::int32_t y) {
  // The buttons act only while the window is open.
  if (!IsOpen()) return;
  if (frame_.Hit(kAgree, x, y)) {
    PressAgree();
  } else if (frame_.Hit(kCancel, x, y)) {
    PressCancel();
  }
}

void TradeController::PressAgree() {
  // Agreeing needs offers on both sides; otherwise it is refused with a notice.
  if (partnerOffers_.empty() || ownOffers_.empty()) {
    notices_.Refuse(kEmptyOfferText);
  } else if (!agreementLock_ && !IsCoolingDown()) {
    if (s_.inventory && !s_.inventory->CanAcceptTrade(ownOffers_, partnerOffers_)) {
      notices_.Refuse(kNoRoomText);
    } else {
      notices_.Ask(kAgreePurpose, PairedText(kAgreeQuestion, false),
                   PairedText(kAgreeQuestion, true));
    }
  }
  // The lock is cleared after every agree press, whatever branch ran.
  agreementLock_ = 0;
}

void TradeController::PressCancel() {
  // Before own agreement, cancel ends the trade; after it, cancel only withdraws agreement and
  // keeps the window open.
  if (!ownAgreed_) {
    Play(kCloseSound);
    Close();
    if (s_.requests) s_.requests->SendTrade14();
    agreementLock_ = 0;
    Status(kTradeKind, kEndedStatus);
  } else {
    Play(kWithdrawSound);
    ownAgreed_ = 0;
    ownAgreeText_ = Text(kNotAgreedText);
    if (s_.requests) s_.requests->SendTrade5_2();
    agreementLock_ = 0;
    Status(kTradeKind, kOwnWithdrawnStatus);
  }
  Redraw();
}

bool TradeController::ConfirmAgreement() {
  // Returns true without acting when there is no own offer, a lock or a cool-down; it returns
  // false only when the inventory lacks room.
  if (ownOffers_.empty() || agreementLock_ || IsCoolingDown()) return true;
  // The cool-down starts before the room check, so a refused agreement also has to wait.
  SetCooldown(kCooldown);
  if (s_.inventory && !s_.inventory->CanAcceptTrade(ownOffers_, partnerOffers_)) {
    notices_.Refuse(kNoRoomText);
    return false;
  }
  Play(kAgreeSound);
  ownAgreed_ = 1;
  ownAgreeText_ = Text(kAgreedText);
  Status(kTradeKind, kOwnAgreedStatus);
  if (s_.requests) s_.requests->SendTrade5();
  return true;
}

void TradeController::DropItem(std::int32_t item, platform::Point at) {
  // Drops outside the own list, while a message box is open, or under the lock do nothing.
  if (!Inside(kOwnList, at.x, at.y)) return;
  if ((s_.popups && s_.popups->MessageBoxOpen()) || agreementLock_) return;
  if (s_.items && s_.items->GetSpecial(item) == kSpecialUndroppable) {
    notices_.Notice(PairedText(kUndroppable, false), PairedText(kUndroppable, true));
    return;
  }
  const std::int32_t held = s_.inventory ? s_.inventory->GetAmount(item) : 0;
  // With one piece held or fewer, the item is offered at once; with more, an amount box opens with
  // the held amount.
  if (held < 2) {
    if (s_.requests) s_.requests->SendTrade7(item, 1);
  } else if (s_.popups) {
    s_.popups->OpenAmountBox(kOfferAmountPurpose, held, item, 0);
  }
  // Reached on every drop that passes the checks, including the amount-box path.
  if (s_.inventory) s_.inventory->SetListReady(true);
}

void TradeController::InventoryMoved() {
  // Only an open trade with own agreement is checked again; if the offers no longer fit, agreement
  // is withdrawn and the withdrawal is sent.
  if (!IsOpen() || !ownAgreed_ || !s_.inventory) return;
  if (s_.inventory->CanAcceptTrade(ownOffers_, partnerOffers_)) return;
  ownAgreed_ = 0;
  ownAgreeText_ = Text(kNotAgreedText);
  if (s_.requests) s_.requests->SendTrade5_2();
  Redraw();
}

void TradeController::OfferAmount(std::int32_t item, std::int32_t amount) {
  // Zero or negative amounts, or a set lock, send nothing.
  if (amount <= 0 || agreementLock_) return;
  if (s_.requests) s_.requests->SendTrade7(item, amount);
}

bool TradeController::CountRemoval() {
  // The first call returns false and the second and later return true, as long as the warning is
  // on.
  ++removalCount_;
  return removalCount_ > 1 && removalWarning_ != 0;
}

void TradeController::MouseMove(std::int32_t x, std::int32_t y) {
  HoverScroll(x, y);
  if (frame_.Drag(x, y, kRightLimit, kBottomLimit)) Redraw();
  // Row hovers and the tooltip are left as they are while the window is dragged.
  if (!frame_.dragging) {
    HoverPartner(x, y);
    HoverOwn(x, y);
  }
  bool changed = WindowFrame::SetHover(agreeHover_, frame_.Hit(kAgreeHover, x, y));
  changed = WindowFrame::SetHover(cancelHover_, frame_.Hit(kCancelHover, x, y)) || changed;
  if (changed) Redraw();
}

void TradeController::HoverScroll(std::int32_t x, std::int32_t y) {
  // A dragged thumb follows the pointer only while it stays on its column.
  if (frame_.Hit(ScrollBar::kThumbTrack, x, y) && partner_.MoveThumb(y, frame_.y, PartnerCount()))
    Redraw();
  if (frame_.Hit(Shifted(ScrollBar::kThumbTrack, kOwnColumnShift), x, y) &&
      own_.MoveThumb(y, frame_.y, OwnCount()))
    Redraw();
  bool changed = WindowFrame::SetHover(upHover_, frame_.Hit(ScrollBar::kUpArrow, x, y));
  changed = WindowFrame::SetHover(downHover_, frame_.Hit(ScrollBar::kDownArrow, x, y)) || changed;
  changed = WindowFrame::SetHover(
                ownUpHover_, frame_.Hit(Shifted(ScrollBar::kUpArrow, kOwnColumnShift), x, y)) ||
            changed;
  changed = WindowFrame::SetHover(
                ownDownHover_, frame_.Hit(Shifted(ScrollBar::kDownArrow, kOwnColumnShift), x, y)) ||
            changed;
  if (changed) Redraw();
}

void TradeController::HoverPartner(std::int32_t x, std::int32_t y) {
  const std::int32_t row = RowUnder(y);
  const std::int32_t shown = partner_.firstLine + row;
  // The row must lie within the visible rows and the list both before and after the scroll offset
  // is added.
  if (Inside(kPartnerPictures, x, y) && row < PartnerCount() && row <= kRows - 1 &&
      shown < PartnerCount()) {
    const InventoryItem& offer = partnerOffers_[static_cast<std::size_t>(shown)];
    tooltip_.ShowItem(offer.id, offer.amount);
    tooltip_.SetOffsetX(frame_.x);
    // The tooltip follows the row's place on screen: row 2 sits 2 × kRowHeight below the frame's
    // top.
    tooltip_.SetOffsetY(frame_.y + kRowHeight * row);
    // This redraws on every move over an offer, not only when the hovered offer changes.
    Redraw();
  } else if (tooltip_.IsVisible()) {
    tooltip_.Hide();
    Redraw();
  }
}

void TradeController::HoverOwn(std::int32_t x, std::int32_t y) {
  std::int32_t row = -1;
  if (Inside(kOwnList, x, y)) {
    row = RowUnder(y);
    // A row beyond the own offers or the visible rows gives -1, meaning no hover.
    if (row >= OwnCount() || row > kRows - 1) row = -1;
  }
  // A redraw happens only when the hovered row changes.
  if (row == ownHoverRow_) return;
  ownHoverRow_ = row;
  Redraw();
}

void TradeController::MouseUp() {
  // Releasing ends the window drag and both thumb drags.
  frame_.Release();
  partner_.Release();
  own_.Release();
}

void TradeController::ScrollUp() {
  // The scroll bar reports whether its position changed; only then is a redraw raised.
  if (partner_.ScrollUp(PartnerCount())) Redraw();
}

void TradeController::ScrollDown() {
  if (partner_.ScrollDown(PartnerCount())) Redraw();
}

void TradeController::OwnScrollUp() {
  if (own_.ScrollUp(OwnCount())) Redraw();
}

void TradeController::OwnScrollDown() {
  if (own_.ScrollDown(OwnCount())) Redraw();
}

void TradeController::Status(std::int32_t kind, std::int32_t text) const {
  if (s_.statusMessage) s_.statusMessage(kind, Text(text));
}

void TradeController::Play(std::int32_t effect) const {
  // Without a sound service the effect is not played.
  if (s_.sfx) s_.sfx->PlayEffectFull(effect);
}

}  // namespace windows
