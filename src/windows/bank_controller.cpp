/*
 * Runs the banker window's logic without drawing anything. Open loads the bank graphics holder and
 * stores the NPC id, the bank's gold and the locker level. Presses on the three list rows start a
 * deposit, a withdrawal or an upgrade. The confirm calls then send the matching request with the
 * stored NPC id. Every service is optional and checked before use, so a missing one only skips its
 * step. Open, Close and hover changes raise a viewport redraw.
 */
#include "windows/bank_controller.h"

#include <algorithm>

#include "platform/setting_lines.h"
#include "protocol/packet_operator.h"
#include "ui/game_popups.h"
#include "windows/shop_services.h"
#include "world/item_values.h"

namespace windows {

namespace {

// Button values handed to ShowMessage: the upgrade question uses one, every plain notice the
// other.
constexpr std::int32_t kAskButtons = 3;
constexpr std::int32_t kNoticeButtons = 1;
constexpr std::int32_t kNoticePurpose = 0;
// The status-message kind used when there is nothing to deposit or withdraw.
constexpr std::int32_t kRefusalKind = 3;

// Empty graphics operations are skipped, so opening and closing still work without a holder.
void Run(const std::function<void()>& operation) {
  if (operation) operation();
}

}  // namespace

BankController::BankController(BankServices services) : s_(std::move(services)) {}

void BankController::Open(std::int32_t npcId, std::int32_t bankGold, std::int32_t upgradeLevel) {
  Run(s_.graphics.create);
  Run(s_.graphics.load);
  npcId_ = npcId;
  // The values pass through the setters so the gold floor and level range apply on opening too.
  SetBankGold(bankGold);
  SetUpgradeLevel(upgradeLevel);
  frame_.open = 1;
  Redraw();
}

void BankController::SetBankGold(std::int32_t gold) { bankGold_ = std::max(gold, 0); }

void BankController::SetUpgradeLevel(std::int32_t level) {
  upgradeLevel_ = std::clamp(level, 0, kMaxLevel);
}

void BankController::Close() {
  frame_.open = 0;
  // -1 is the NPC id held while no banker window is open.
  npcId_ = -1;
  Run(s_.graphics.free);
  Redraw();
}

bool BankController::InList(std::int32_t x, std::int32_t y) const {
  // The comparisons are strict, so edge pixels are outside; with the corner at x 185 the list
  // takes x 203 to 436.
  return x > frame_.x + kListZone.left && x < frame_.x + kListZone.right &&
         y > frame_.y + kListZone.top && y < frame_.y + kListZone.bottom;
}

void BankController::MouseDown(std::int32_t x, std::int32_t y, bool /*otherButton*/) {
  if (InList(x, y)) {
    // Division truncates toward zero, so a press at relative y 51 gives row 0. Relative y 127
    // gives (127−52)/37 = 2, the upgrade row. Row 3, near the list's bottom, is no row and falls
    // through to the frame.
    switch (RowUnder(y)) {
      case kDepositRow:
        PressDeposit();
        return;
      case kWithdrawRow:
        PressWithdraw();
        return;
      case kUpgradeRow:
        PressUpgrade();
        return;
      default:
        break;
    }
  }
  // Presses outside the rows go to the frame, which handles dragging.
  frame_.Press(x, y, kWidth, kHeight, false, false);
}

void BankController::MouseMove(std::int32_t x, std::int32_t y) {
  // Dragging is handled first, and a row is only highlighted while no drag is running.
  bool redraw = frame_.Drag(x, y, kRightLimit, kBottomLimit);
  std::int32_t row = -1;
  if (frame_.dragging == 0 && InList(x, y)) {
    row = RowUnder(y);
    if (row > kUpgradeRow) row = -1;
  }
  if (row != hoverRow_) {
    hoverRow_ = row;
    redraw = true;
  }
  // The close button's hover uses its own zone, one pixel wider on the left than the click zone.
  if (WindowFrame::SetHover(frame_.closeHover, frame_.Hit(kCloseHover, x, y))) redraw = true;
  if (redraw) Redraw();
}

void BankController::DropItem(std::int32_t item, platform::Point at) {
  if (item != kGold || !InList(at.x, at.y)) return;
  // The list-ready hook runs only when PressDeposit opened the amount box, not when one piece was
  // sent at once.
  if (PressDeposit() && s_.markListReady) s_.markListReady();
}

bool BankController::PressDeposit() {
  const std::int32_t gold = HeldGold();
  // With no gold held, a notice and a status line both report it; the status line uses the paired
  // text's second line.
  if (gold < 1) {
    NoticePaired(kNothingToDeposit);
    if (s_.statusMessage) s_.statusMessage(kRefusalKind, PairedText(kNothingToDeposit, true));
  } else if (gold == 1) {
    Deposit(1);
  } else if (s_.popups) {
    s_.popups->OpenAmountBox(kDepositAmountPurpose, gold, kGold, 0);
    return true;
  }
  return false;
}

void BankController::PressWithdraw() {
  if (bankGold_ < 1) {
    NoticePaired(kNothingToWithdraw);
    if (s_.statusMessage) s_.statusMessage(kRefusalKind, PairedText(kNothingToWithdraw, true));
  } else if (bankGold_ == 1) {
    Withdraw(1);
  } else if (s_.popups) {
    s_.popups->OpenAmountBox(kWithdrawAmountPurpose, bankGold_, kGold, 0);
  }
}

void BankController::PressUpgrade() {
  // At level 7 the locker cannot grow, so no price is checked or asked.
  if (upgradeLevel_ >= kMaxLevel) {
    NoticePaired(kLockerFull);
    return;
  }
  // Level 3 costs 3×1000+1000 = 4000.
  const std::int32_t price = UpgradePrice();
  if (HeldGold() < price) {
    // The caption is the first paired line; the text is the second line followed by the gold name.
    Notice(PairedText(kTooLittleGold, false), PairedText(kTooLittleGold, true) + " " + GoldName());
    return;
  }
  if (s_.popups)
    s_.popups->ShowMessage(
        kAskButtons, kUpgradePurpose, PairedText(kUpgradeQuestion, false),
        PairedText(kUpgradeQuestion, true) + std::to_string(price) + " " + GoldName() + "?");
}

void BankController::Deposit(std::int32_t amount) {
  // No local gold changes here; the shown bank gold changes only through SetBankGold.
  if (s_.requests) s_.requests->SendBank7(amount, npcId_);
}

void BankController::Withdraw(std::int32_t amount) {
  if (s_.requests) s_.requests->SendBank9(amount, npcId_);
}

void BankController::ConfirmUpgrade() {
  if (s_.requests) s_.requests->SendLocker11();
}

std::int32_t BankController::HeldGold() const {
  // Without an inventory service the held gold reads 0, so a deposit reports nothing to deposit.
  return s_.inventory ? s_.inventory->GetAmount(kGold) : 0;
}

void BankController::NoticePaired(std::int32_t paired) {
  Notice(PairedText(paired, false), PairedText(paired, true));
}

void BankController::Notice(const std::string& caption, const std::string& text) {
  if (s_.popups) s_.popups->ShowMessage(kNoticeButtons, kNoticePurpose, caption, text);
}

std::string BankController::GoldName() const {
  // The item name is lower-cased; without item values it is empty.
  return s_.items ? platform::LowerCaseAscii(s_.items->GetName(kGold)) : std::string();
}

}  // namespace windows
