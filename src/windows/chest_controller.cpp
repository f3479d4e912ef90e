/*
 * Tracks an open chest window: the chest's map cell, its item list and the row under the pointer.
 * It sends take and put requests for that cell. Open creates and loads the graphics holder and
 * empties the list, which AddItem then refills. Close frees the holder and sets the cell back to
 * -1. Takes pass through TakeCheck, built from the same services, and drops from the inventory
 * either put one piece in or open the amount box, whose number comes back through PutIn.
 */
#include "windows/chest_controller.h"

#include "protocol/packet_operator.h"
#include "ui/game_popups.h"
#include "windows/shop_services.h"
#include "world/item_values.h"

namespace windows {

namespace {

constexpr std::int32_t kNoticeButtons = 1;
constexpr std::int32_t kNoticePurpose = 0;

// Hooks that are not set are skipped silently.
void Run(const std::function<void()>& operation) {
  if (operation) operation();
}

}  // namespace

ChestController::ChestController(ChestServices services)
    : s_(std::move(services)), take_(s_.take) {}

void ChestController::Open(std::int32_t chestX, std::int32_t chestY) {
  Run(s_.graphics.create);
  Run(s_.graphics.load);
  items_.clear();
  chestX_ = chestX;
  chestY_ = chestY;
  frame_.open = 1;
  Redraw();
}

void ChestController::AddItem(std::int32_t item, std::int32_t amount) {
  items_.push_back({item, amount});
}

void ChestController::Close() {
  frame_.open = 0;
  // A cell of -1 marks that no chest is shown.
  chestX_ = -1;
  chestY_ = -1;
  Run(s_.graphics.free);
  Redraw();
}

bool ChestController::InList(std::int32_t x, std::int32_t y) const {
  // The comparisons are strict, so the zone's edges lie outside the list.
  return x > frame_.x + kListZone.left && x < frame_.x + kListZone.right &&
         y > frame_.y + kListZone.top && y < frame_.y + kListZone.bottom;
}

std::int32_t ChestController::ItemRowUnder(std::int32_t y) const {
  // For example, a y of frame_.y + 18 + 74 + 5 gives row 2. InList already keeps y below the top
  // edge, so the offset is never negative here.
  const std::int32_t row = (y - frame_.y - kFirstRowTop) / kRowHeight;
  if (row < 0 || row >= kRows || row >= static_cast<std::int32_t>(items_.size())) return -1;
  return row;
}

void ChestController::MouseDown(std::int32_t x, std::int32_t y, bool otherButton) {
  // A press with the other button in the list stops any drag and takes from that row instead of
  // pressing the frame.
  if (otherButton && InList(x, y)) {
    frame_.dragging = 0;
    const std::int32_t row = ItemRowUnder(y);
    if (row < 0) return;
    const std::int32_t item = items_[static_cast<std::size_t>(row)].itemId;
    if (take_.Allows(item) && s_.requests) s_.requests->SendChest9(chestX_, chestY_, item);
    return;
  }
  frame_.Press(x, y, kWidth, kHeight, false, false);
}

void ChestController::MouseMove(std::int32_t x, std::int32_t y) {
  bool redraw = frame_.Drag(x, y, kRightLimit, kBottomLimit);
  // While the window is being dragged, no row is lit.
  const std::int32_t row = frame_.dragging == 0 && InList(x, y) ? ItemRowUnder(y) : -1;
  if (row != hoverRow_) {
    hoverRow_ = row;
    redraw = true;
  }
  if (WindowFrame::SetHover(frame_.closeHover, frame_.Hit(kClose, x, y))) redraw = true;
  if (redraw) Redraw();
}

void ChestController::DropItem(std::int32_t item, platform::Point at) {
  const bool inside = at.x > frame_.x + kDropZone.left && at.x < frame_.x + kDropZone.right &&
                      at.y > frame_.y + kDropZone.top && at.y < frame_.y + kDropZone.bottom;
  if (!inside) return;
  const TakeCheck::Services& t = s_.take;
  // An undroppable item shows the paired notice and turns typing off. Nothing is put in and
  // markListReady is not called.
  if (t.items && t.items->GetSpecial(item) == kUndroppableSpecial) {
    if (t.popups && s_.pairedText)
      t.popups->ShowMessage(kNoticeButtons, kNoticePurpose, s_.pairedText(kUndroppablePair, false),
                            s_.pairedText(kUndroppablePair, true));
    Run(s_.disableTyping);
    return;
  }
  const std::int32_t held = t.inventory ? t.inventory->GetAmount(item) : 0;
  // Holding fewer than two pieces puts one in directly; this includes a count of 0 when the
  // inventory service is missing. Two or more open the amount box, capped at the held count.
  if (held < 2) {
    PutIn(item, 1);
  } else if (t.popups) {
    t.popups->OpenAmountBox(kPutAmountPurpose, held, item, 0);
  }
  Run(s_.markListReady);
}

void ChestController::PutIn(std::int32_t item, std::int32_t amount) {
  // An amount of zero or less sends nothing.
  if (amount > 0 && s_.requests) s_.requests->SendChest7(chestX_, chestY_, item, amount);
}

}  // namespace windows
