/*
 * Keeps the state of a crafting window for one shop recipe. Open stores the recipe and empties the
 * boxes, and AddIngredient queues each ingredient. LayoutIngredients must then follow to append
 * the result box, place every box and count what the inventory holds. The mouse handlers drive
 * hovering, the tooltip, dragging and the two buttons, and AskCraft raises a confirm question
 * whose answer reaches ConfirmCraft, which sends the request. Tick only advances the blink
 * counter; every visible change is announced through Redraw, and the drawing reads the results
 * through the header's getters.
 */
#include "windows/crafter_controller.h"

#include <algorithm>

#include "protocol/packet_operator.h"
#include "ui/game_popups.h"
#include "windows/shop_services.h"

namespace windows {

namespace {

// Box texts measured wider than this many pixels switch to the shorter "needed+/needed" form in
// BoxText.
constexpr std::int32_t kWidestBoxText = 70;
// Where a layout puts the window back: tall windows stand higher.
constexpr std::int32_t kTallTop = 30;
constexpr std::int32_t kShortTop = 60;
// A dragged window stops here (its right and bottom limits less one).
constexpr std::int32_t kRightLimit = 337;
constexpr std::int32_t kTallBottomLimit = 48;
constexpr std::int32_t kShortBottomLimit = 118;

}  // namespace

// Members are built in declaration order, so s_ is moved in first and notices_ and tooltip_ are
// built from the stored services.
CrafterController::CrafterController(CrafterServices services)
    : s_(std::move(services)),
      notices_(s_.popups, s_.disableTyping, s_.statusMessage, s_.text),
      tooltip_(s_.tooltipSources, 80, 36, 2) {
  tooltip_.SetRightLimit(630, 83);
  tooltip_.SetVerticalMode(2);
}

void CrafterController::Open(const std::string& title, std::int32_t resultId,
                             std::int32_t npcId) {
  if (s_.excludeOthers) s_.excludeOthers();
  if (s_.loadGraphics) s_.loadGraphics();
  title_ = title;
  resultId_ = resultId;
  npcId_ = npcId;
  ingredients_.clear();
  // Tells the next LayoutIngredients to append the result box; later layouts keep the one already
  // appended.
  needsLayout_ = 1;
  open_ = 1;
  anyHover_ = 0;
  blink_ = 0;
  Redraw();
}

void CrafterController::AddIngredient(const std::string& name, std::int32_t itemId,
                                      std::int32_t needed) {
  CraftIngredient box;
  box.name = name;
  box.itemId = itemId;
  box.needed = needed;
  ingredients_.push_back(box);
}

void CrafterController::LayoutIngredients() {
  if (needsLayout_) {
    needsLayout_ = 0;
    // Only the first four ingredients choose the layout. Six ingredients, for example, use the
    // four-box layout, and the fifth and sixth land on the result's place in the loop below.
    ingredientCount_ = static_cast<std::int32_t>(std::min<std::size_t>(ingredients_.size(), 4));
    CraftIngredient result;
    result.name = title_;
    result.itemId = resultId_;
    result.needed = 1;
    result.isResult = 1;
    ingredients_.push_back(result);
  }
  // A recipe without a counted ingredient has no row of its own: it stands
  // as one of one ingredient, so that no box keeps an unset place.
  const Layout& layout = kLayouts[static_cast<std::size_t>(std::max(ingredientCount_, 1) - 1)];
  std::size_t next = 0;
  // The counts start fresh on every layout: craftable until some ingredient is short, and capped
  // at kMostCrafts.
  canCraft_ = 1;
  timesCraftable_ = kMostCrafts;
  for (CraftIngredient& box : ingredients_) {
    const platform::Point at =
        box.isResult || next >= layout.ingredients.size() ? layout.result : layout.ingredients[next++];
    box.boxX = at.x;
    box.boxY = at.y;
    // Without an inventory service every box counts as holding nothing, so the recipe cannot be
    // made.
    box.held = s_.inventory ? s_.inventory->GetAmount(box.itemId) : 0;
    if (box.isResult) continue;
    if (box.held < box.needed) canCraft_ = 0;
    // Whole crafts per ingredient, and the smallest wins. Needing 3 with 7 held gives 2, needing 5
    // with 20 held gives 4, so the result is 2. A need of 0 is skipped and never divides.
    if (box.needed > 0) timesCraftable_ = std::min(timesCraftable_, box.held / box.needed);
  }
  frame_.x = kHome.x;
  frame_.y = Tall() ? kTallTop : kShortTop;
}

void CrafterController::Close() {
  tooltip_.Hide();
  open_ = 0;
  // Reset to the -1 it starts with; Hide instead keeps the NPC id and the graphics.
  npcId_ = -1;
  if (s_.freeGraphics) s_.freeGraphics();
  Redraw();
}

void CrafterController::Tick() {
  const std::int16_t before = blink_;
  ++blink_;
  // Redraws only where BlinkShown flips. On reaching 10 the mark hides, and on the tick after the
  // wrap to 0 it shows again. The counter runs from 0 to 20.
  if (before == 0 || blink_ == kBlinkShown) Redraw();
  if (blink_ > kBlinkCycle) blink_ = 0;
}

bool CrafterController::HitBox(const CraftIngredient& box, std::int32_t x, std::int32_t y) const {
  const std::int32_t left = frame_.x + box.boxX;
  const std::int32_t top = frame_.y + box.boxY;
  // Edges count as inside, so a box's hit area spans 78 by 71 pixels.
  return x >= left && x <= left + kBoxWidth && y >= top && y <= top + kBoxHeight;
}

void CrafterController::MouseDown(std::int32_t x, std::int32_t y, bool /*otherButton*/) {
  bool took = false;
  const bool buttons = InButtonRow(y);
  // When the recipe can be made, two buttons share the row. Otherwise only the close button at its
  // own columns answers.
  if (canCraft_) {
    if (buttons && InColumns(x, kCloseLeft, kCloseRight)) {
      Close();
      took = true;
    }
    // A press on the result box also asks, but it leaves took unset, so the same press can still
    // start a drag below.
    for (const CraftIngredient& box : ingredients_)
      if (box.isResult && HitBox(box, x, y)) AskCraft();
    if (buttons && InColumns(x, kCraftLeft, kCraftRight)) {
      AskCraft();
      took = true;
    }
  } else if (buttons && InColumns(x, kLoneCloseLeft, kLoneCloseRight)) {
    Close();
    took = true;
  }
  if (took) return;
  // The tall window's drag area reaches one pixel below its body.
  const std::int32_t height = Tall() ? kTallHeight + 1 : kShortHeight;
  // Presses outside the window body end here without a drag.
  if (x < frame_.x || x > frame_.x + kWidth || y < frame_.y || y > frame_.y + height) return;
  frame_.Press(x, y, kWidth, height, false, false);
  // Starting a drag drops every hover mark and the tooltip.
  ClearHover();
  tooltip_.Hide();
}

void CrafterController::AskCraft() {
  // With no inventory service the room check is skipped and the question is asked anyway.
  if (!s_.inventory || s_.inventory->CanFit(resultId_)) {
    if (s_.popups)
      s_.popups->ShowMessage(ServiceNotices::kAskButtons, kCraftPurpose, kCraftCaption,
                             std::string(kCraftQuestion) + title_ + "?");
    return;
  }
  notices_.Refuse(kNoRoomText);
}

void CrafterController::ConfirmCraft() {
  // Sends the result and NPC ids that Open stored.
  if (s_.requests) s_.requests->SendShop6(resultId_, npcId_);
}

void CrafterController::ClearHover() {
  anyHover_ = 0;
  for (CraftIngredient& box : ingredients_) box.hover = 0;
}

void CrafterController::MouseMove(std::int32_t x, std::int32_t y) {
  if (frame_.dragging) {
    // While dragging, hovers are not updated. The drag stops at kRightLimit and at the bottom
    // limit for the current height.
    frame_.Drag(x, y, kRightLimit, Tall() ? kTallBottomLimit : kShortBottomLimit);
    Redraw();
    return;
  }
  bool over = false;
  for (CraftIngredient& box : ingredients_) {
    if (!HitBox(box, x, y)) {
      box.hover = 0;
      continue;
    }
    // This runs only on entering a box. The tooltip then shows the item with its needed amount,
    // anchored at the box's screen corner.
    if (!box.hover) {
      Redraw();
      tooltip_.ShowItem(box.itemId, box.needed);
      tooltip_.SetOffsetX(frame_.x + box.boxX);
      tooltip_.SetOffsetY(frame_.y + box.boxY);
    }
    box.hover = 1;
    anyHover_ = 1;
    over = true;
  }
  // Leaving the last hovered box hides the tooltip once and redraws.
  if (anyHover_ && !over) {
    anyHover_ = 0;
    tooltip_.Hide();
    Redraw();
  }
  const bool buttons = InButtonRow(y);
  bool changed = false;
  if (canCraft_) {
    changed = WindowFrame::SetHover(frame_.closeHover,
                                    buttons && InColumns(x, kCloseLeft, kCloseRight));
    // changed is ORed after the SetHover call, so every hover flag is updated even when an earlier
    // one already changed.
    changed = WindowFrame::SetHover(craftHover_, buttons && InColumns(x, kCraftLeft, kCraftRight)) ||
              changed;
  } else {
    changed = WindowFrame::SetHover(frame_.closeHover,
                                    buttons && InColumns(x, kLoneCloseLeft, kLoneCloseRight));
  }
  if (changed) Redraw();
}

std::string CrafterController::BoxText(
    const CraftIngredient& box, const std::function<int(const std::string&)>& measure) const {
  if (box.isResult) {
    if (!canCraft_) return {};
    // timesCraftable_ never exceeds 99, so 99 reads "1x (99+)"; a value of 5 reads "1x (5)".
    return "1x (" + std::to_string(timesCraftable_) + (timesCraftable_ > 98 ? "+" : "") + ")";
  }
  const std::string text = std::to_string(box.held) + "/" + std::to_string(box.needed);
  // Example: 12345 held of 10 needed gives "12345/10", and if that measures over 70 px it becomes
  // "10+/10". Without a measure function the full text stays.
  if (box.held > box.needed && measure && measure(text) > kWidestBoxText)
    return std::to_string(box.needed) + "+/" + std::to_string(box.needed);
  return text;
}

}  // namespace windows
