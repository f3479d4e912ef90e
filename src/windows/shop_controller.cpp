/*
 * Keeps the shop window's state and turns its input into pages, questions and requests. Opening
 * empties the lists, which SetTradeList and SetCraftList then fill. A press runs through
 * PressWindow (list rows, scroll column, drag), then PressButtons (close, back). A row press
 * records the chosen item, amount and unit price, and AmountChosen and the confirms later read
 * them, so a confirm relies on an earlier press. Every visible change ends in Redraw, which only
 * raises the viewport's redraw.
 */
#include "windows/shop_controller.h"

#include <algorithm>
#include <cctype>

#include "core/sound_service.h"
#include "protocol/packet_operator.h"
#include "protocol/text_services.h"
#include "ui/game_popups.h"
#include "windows/crafter_controller.h"
#include "windows/shared_graphics.h"
#include "windows/shop_services.h"
#include "world/class_values.h"
#include "world/item_values.h"

namespace windows {

namespace {

// The kind passed to the status message when a list row is hovered.
constexpr std::int32_t kDescriptionKind = 4;

// Goes through unsigned char because std::tolower on a negative char is undefined.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

ShopController::ShopController(ShopServices services)
    : s_(std::move(services)),
      notices_(s_.popups, s_.disableTyping, s_.statusMessage, s_.text),
      tooltip_(s_.tooltipSources, 76, 50, 2) {
  tooltip_.SetRightLimit(630, 63);
}

// The other sharing windows are hidden before the surfaces are taken. hoverRow_ and the tooltip
// are left as they were.
void ShopController::Open(const std::string& title, std::int32_t npcId) {
  if (s_.excludeOthers) s_.excludeOthers();
  if (s_.graphics) s_.graphics->Take();
  title_ = title;
  npcId_ = npcId;
  scroll_.firstLine = 0;
  scroll_.thumbPos = 0;
  mode_ = kMenu;
  rows_.clear();
  buyOffers_.clear();
  sellOffers_.clear();
  recipes_.clear();
  buyIndex_.clear();
  sellIndex_.clear();
  frame_.open = 1;
  Redraw();
}

// Example: kind 1 sends item 7 twice, with amounts 3 and 2; this leaves one buy row of amount 5 at
// the first price. Kinds 0 and 2 both go to the sell list.
void ShopController::SetTradeList(std::int32_t kind, std::int32_t item, std::int32_t price,
                                  std::int32_t amount) {
  std::vector<ShopItem>& list = kind == 1 ? buyOffers_ : sellOffers_;
  std::unordered_map<std::int32_t, std::size_t>& index = kind == 1 ? buyIndex_ : sellIndex_;
  // try_emplace stores the slot the new row will take only when the item is new; on a repeat it
  // returns the existing slot and inserts nothing.
  const auto [found, added] = index.try_emplace(item, list.size());
  if (added) {
    list.push_back({item, price, amount});
    return;
  }
  // Amounts come as single bytes: a sum cannot leave 32 bits.
  list[found->second].amount += amount;
}

// A linear search by result id, so the first recipe for a result wins.
void ShopController::SetCraftList(const CraftItem& recipe) {
  for (const CraftItem& listed : recipes_)
    if (listed.resultId == recipe.resultId) return;
  recipes_.push_back(recipe);
}

// Release is passed this window, so it is not counted among the open users.
void ShopController::Close() {
  tooltip_.Hide();
  frame_.open = 0;
  npcId_ = -1;
  if (s_.graphics) s_.graphics->Release(*this);
  Redraw();
}

// Redraws only when the scroll bar reports a change over the current rows.
void ShopController::Tick() {
  if (scroll_.Tick(RowCount())) Redraw();
}

// The comparisons are strict, so a press exactly on an edge (corner x + 17, say) is outside the
// list.
bool ShopController::InList(std::int32_t x, std::int32_t y) const {
  return x > frame_.x + kListZone.left && x < frame_.x + kListZone.right &&
         y > frame_.y + kListZone.top && y < frame_.y + kListZone.bottom;
}

// Both parts run on every press. The buttons lie below the list (from y 253, the list ends at
// 243), so a row press cannot also hit a button.
void ShopController::MouseDown(std::int32_t x, std::int32_t y, bool /*otherButton*/) {
  PressWindow(x, y);
  PressButtons(x, y);
}

void ShopController::PressWindow(std::int32_t x, std::int32_t y) {
  if (InList(x, y)) {
    frame_.dragging = 0;
    // Example: with the corner at y 13, y 100 gives (100 - 13 - 50) / 37 = 1. Division truncates
    // toward zero, so y 45 to 49 above the first row also give 0.
    const std::int32_t r = RowUnder(y) + scroll_.firstLine;
    // The menu has three fixed rows, checked against 0..2 rather than against rows_.
    if (mode_ == kMenu) {
      if (r >= 0 && r <= 2) {
        PressMenu(r);
        return;
      }
    } else if (r >= 0 && r < RowCount()) {
      const ShopItem row = rows_[static_cast<std::size_t>(r)];
      if (mode_ == kBuy) PressBuy(row);
      if (mode_ == kSell) PressSell(row);
      if (mode_ == kCraft) PressCraft(row);
      return;
    }
  }
  // A press in the list that hit no row falls through to the scroll column, whose ends count as
  // inside.
  const bool inColumn = x >= frame_.x + kScrollLeft && x <= frame_.x + kScrollRight;
  if (inColumn && scroll_.PressThumb(y, frame_.y, kThumbTop)) {
    if (scroll_.MoveThumb(y, frame_.y, RowCount())) Redraw();
  } else if (frame_.Hit(kUpArrow, x, y)) {
    if (scroll_.PressUp(RowCount())) Redraw();
  } else if (frame_.Hit(kDownArrow, x, y)) {
    if (scroll_.PressDown(RowCount())) Redraw();
  }
  // Unlike most windows, the arrows and the buttons start a drag too.
  frame_.Press(x, y, kWidth, kHeight, false, scroll_.thumbDragging != 0);
}

// Row 0 copies the buy offers as they are. Row 1 rebuilds the sell rows from what is held. Row 2
// lists the recipes, with the ingredient count in the price field and an amount of 0.
void ShopController::PressMenu(std::int32_t row) {
  if (row == 0) {
    if (buyOffers_.empty()) {
      notices_.Notice(PairedText(kNothingToBuy, false), PairedText(kNothingToBuy, true));
      return;
    }
    rows_ = buyOffers_;
    mode_ = kBuy;
  } else if (row == 1) {
    rows_.clear();
    for (ShopItem& offer : sellOffers_) {
      // Without an inventory every held count is 0, so the sell page never opens and the
      // nothing-to-sell notice shows.
      const std::int32_t held = s_.inventory ? s_.inventory->GetAmount(offer.itemId) : 0;
      if (held <= 0) continue;
      // This writes into sellOffers_ itself, so a stored amount is the held count from the last
      // menu press.
      offer.amount = held;
      rows_.push_back(offer);
    }
    if (rows_.empty()) {
      notices_.Notice(PairedText(kNothingToSell, false), PairedText(kNothingToSell, true));
      return;
    }
    mode_ = kSell;
  } else {
    // With no recipes the craft row does nothing and shows no notice; Hover also stops at row 1
    // then.
    if (recipes_.empty()) return;
    rows_.clear();
    for (const CraftItem& recipe : recipes_)
      rows_.push_back({recipe.resultId, recipe.CountedIngredients(), 0});
    mode_ = kCraft;
  }
  Redraw();
}

// Weight, room and gold are checked in that order, and the first to fail shows its notice.
// Example: price 50 against 40 gold refuses even for amount 1. A row amount below 1 passes every
// check and does nothing.
void ShopController::PressBuy(const ShopItem& row) {
  chosenItem_ = row.itemId;
  chosenAmount_ = 1;
  unitPrice_ = row.price;
  if (s_.purse && s_.purse->Weight() >= s_.purse->MaxWeight()) {
    notices_.Refuse(kTooHeavyText);
  } else if (s_.inventory && !s_.inventory->CanFit(row.itemId)) {
    notices_.Refuse(kNoRoomText);
  } else if (s_.purse && s_.purse->Gold() < row.price) {
    NoticeTooLittleGold();
  } else if (row.amount == 1) {
    notices_.Ask(kBuyPurpose, Text(kBuyCaption), Question(kBuyQuestion, "1", row.price));
  } else if (row.amount > 1 && s_.popups) {
    // The amount box reports back through AmountChosen; without popups the press does nothing.
    s_.popups->OpenAmountBox(kBuyAmountPurpose, row.amount, row.itemId, 0);
  }
}

// Nothing is checked here; ConfirmSell sends without checks.
void ShopController::PressSell(const ShopItem& row) {
  chosenItem_ = row.itemId;
  chosenAmount_ = 1;
  unitPrice_ = row.price;
  if (row.amount == 1) {
    notices_.Ask(kSellPurpose, Text(kSellCaption), Question(kSellQuestion, "1", row.price));
  } else if (row.amount > 1 && s_.popups) {
    s_.popups->OpenAmountBox(kSellAmountPurpose, row.amount, row.itemId, 0);
  }
}

// The crafter opens with the result's name and the shop's NPC. It then takes each counted
// ingredient of the matching recipe and lays them out once, at the end.
void ShopController::PressCraft(const ShopItem& row) {
  tooltip_.Hide();
  CrafterController* crafter = s_.crafter;
  if (crafter == nullptr) return;
  crafter->Open(ItemName(row.itemId), row.itemId, npcId_);
  for (const CraftItem& recipe : recipes_) {
    if (recipe.resultId != row.itemId) continue;
    for (std::size_t i = 0; i < CraftItem::kIngredients; ++i)
      if (recipe.Counts(i))
        crafter->AddIngredient(ItemName(recipe.ingredientIds[i]), recipe.ingredientIds[i],
                               recipe.amounts[i]);
    break;
  }
  crafter->LayoutIngredients();
}

void ShopController::PressButtons(std::int32_t x, std::int32_t y) {
  if (!IsOpen()) return;
  // kMenuClose (x 92 to 182) overlaps kBack (48 to 138). Close is tested first, and back only off
  // the menu, so x 100 closes on the menu and goes back on a list page.
  if (frame_.Hit(mode_ == kMenu ? kMenuClose : kListClose, x, y)) {
    if (s_.sfx) s_.sfx->PlayEffectFull(kButtonSound);
    Close();
    return;
  }
  if (mode_ == kMenu || !frame_.Hit(kBack, x, y)) return;
  if (s_.sfx) s_.sfx->PlayEffectFull(kButtonSound);
  // Rows and scroll are emptied, so the next page starts at its top.
  rows_.clear();
  ResetScroll();
  mode_ = kMenu;
  Redraw();
}

// The thumb drag, the arrows' hover and the window drag are updated on every move, each redrawing
// on its own change.
void ShopController::MouseMove(std::int32_t x, std::int32_t y) {
  if (scroll_.MoveThumb(y, frame_.y, RowCount())) Redraw();
  if (WindowFrame::SetHover(upHover_, frame_.Hit(kUpArrow, x, y))) Redraw();
  if (WindowFrame::SetHover(downHover_, frame_.Hit(kDownArrow, x, y))) Redraw();
  if (frame_.Drag(x, y, kRightLimit, kBottomLimit)) Redraw();
  Hover(x, y);
  bool changed = false;
  if (mode_ == kMenu) {
    changed = WindowFrame::SetHover(frame_.closeHover, frame_.Hit(kMenuClose, x, y));
  } else {
    changed = WindowFrame::SetHover(frame_.closeHover, frame_.Hit(kListClose, x, y));
    // The || keeps a change to the close hover from being lost when the back hover did not change.
    changed = WindowFrame::SetHover(backHover_, frame_.Hit(kBack, x, y)) || changed;
  }
  if (changed) Redraw();
}

void ShopController::Hover(std::int32_t x, std::int32_t y) {
  // Outside the list, or during a window drag, both the row hover and the tooltip are cleared.
  if (!InList(x, y) || frame_.dragging) {
    bool changed = false;
    if (hoverRow_ != -1) {
      hoverRow_ = -1;
      changed = true;
    }
    if (tooltip_.IsVisible()) {
      tooltip_.Hide();
      changed = true;
    }
    if (changed) Redraw();
    return;
  }
  std::int32_t candidate = RowUnder(y);
  if (mode_ == kMenu) {
    // The menu lights rows 0 and 1, and row 2 only when there are recipes.
    if (candidate > (recipes_.empty() ? 1 : 2)) candidate = -1;
  } else {
    // On a list page a slot past the rows, or past the five shown, is no hover.
    if (candidate >= RowCount() || candidate > kRows - 1) candidate = -1;
    // With candidate -1 this is firstLine - 1, which the candidate != -1 test keeps from indexing.
    // The status line is sent only when the hovered slot changes.
    const std::int32_t shown = scroll_.firstLine + candidate;
    if (candidate != hoverRow_ && candidate != -1 && shown < RowCount() && s_.statusMessage)
      s_.statusMessage(kDescriptionKind, Describe(rows_[static_cast<std::size_t>(shown)]));
  }
  hoverRow_ = candidate;
  // This redraws on every move inside the list, changed or not.
  Redraw();
  const std::int32_t shown = scroll_.firstLine + hoverRow_;
  // The item tooltip shows only left of corner x + 76, on buy and craft pages. It is placed at the
  // corner, moved down 37 px per slot.
  if (x < frame_.x + kPictureRight && hoverRow_ >= 0 && (mode_ == kBuy || mode_ == kCraft) &&
      shown < RowCount()) {
    tooltip_.ShowItem(rows_[static_cast<std::size_t>(shown)].itemId, 1);
    tooltip_.SetOffsetX(frame_.x);
    tooltip_.SetOffsetY(frame_.y + kRowHeight * hoverRow_);
    Redraw();
  } else if (tooltip_.IsVisible()) {
    tooltip_.Hide();
    Redraw();
  }
}

// Builds the capitalized name, then the price in gold when buying, the class (1-based into the
// class list), the weight and, when buying, the purse's weight text.
std::string ShopController::Describe(const ShopItem& row) const {
  std::string text = protocol::TextServices::Capitalize(ItemName(row.itemId));
  if (mode_ == kBuy) text += ", " + std::to_string(row.price) + " " + ItemName(kGold);
  if (s_.items == nullptr) return text;
  const std::int32_t classId = s_.items->GetClassRequirement(row.itemId);
  if (classId > 0 && s_.classes && s_.classes->Count() > 0)
    text += ", " + s_.classes->GetAt(classId - 1).name;
  const std::int32_t weight = s_.items->GetWeight(row.itemId);
  if (weight > 0) {
    text += ", " + std::to_string(weight) + " weight";
    if (mode_ == kBuy && s_.purse) text += ", " + s_.purse->WeightText();
  }
  return text;
}

// Ends both the window drag and the thumb drag.
void ShopController::MouseUp() {
  frame_.Release();
  scroll_.Release();
}

void ShopController::ScrollUp() {
  if (scroll_.ScrollUp(RowCount())) Redraw();
}

void ShopController::ScrollDown() {
  if (scroll_.ScrollDown(RowCount())) Redraw();
}

// Weight and room are checked again as in PressBuy, then gold against the whole cost of
// chosenAmount_.
bool ShopController::ConfirmBuy() {
  if (s_.purse && s_.purse->Weight() >= s_.purse->MaxWeight()) {
    notices_.Refuse(kTooHeavyText);
    return false;
  }
  if (s_.inventory && !s_.inventory->CanFit(chosenItem_)) {
    notices_.Refuse(kNoRoomText);
    return false;
  }
  // A 3-byte price times a large amount passes 32 bits.
  const std::int64_t cost = std::int64_t{chosenAmount_} * unitPrice_;
  if (s_.purse && s_.purse->Gold() < cost) {
    NoticeTooLittleGold();
    return false;
  }
  // Returns true even when there is no requests service to send through.
  if (s_.requests) s_.requests->SendShop11(chosenItem_, chosenAmount_, npcId_);
  return true;
}

void ShopController::ConfirmSell() {
  if (s_.requests) s_.requests->SendShop12(chosenItem_, chosenAmount_, npcId_);
}

void ShopController::AmountChosen(bool buying, std::int32_t amount, const std::string& typed) {
  chosenAmount_ = amount;
  // Example: amount 200 at a unit price of 16,777,215 costs 3,355,443,000, past the int32 range.
  const std::int64_t cost = std::int64_t{amount} * unitPrice_;
  if (buying)
    notices_.Ask(kBuyPurpose, Text(kBuyCaption), Question(kBuyQuestion, typed, cost));
  else
    notices_.Ask(kSellPurpose, Text(kSellCaption), Question(kSellQuestion, typed, cost));
}

// Counts the sell offers held at least once; unlike PressMenu, it leaves sellOffers_ unchanged.
std::int32_t ShopController::CountSellable() const {
  if (s_.inventory == nullptr) return 0;
  return static_cast<std::int32_t>(
      std::count_if(sellOffers_.begin(), sellOffers_.end(), [this](const ShopItem& offer) {
        return s_.inventory->GetAmount(offer.itemId) > 0;
      }));
}

std::string ShopController::Question(std::int32_t text, const std::string& amount,
                                     std::int64_t cost) const {
  // A missing text gives an empty string, but the spaces around it remain.
  return Text(text) + " " + amount + " " + ItemName(chosenItem_) + " " + Text(kForText) + " " +
         std::to_string(cost) + " " + Lower(ItemName(kGold)) + " ?";
}

void ShopController::NoticeTooLittleGold() {
  // The second line gets the lowercased gold name appended.
  notices_.Notice(PairedText(kTooLittleGold, false),
                  PairedText(kTooLittleGold, true) + " " + Lower(ItemName(kGold)));
}

std::string ShopController::ItemName(std::int32_t item) const {
  // Without item values every name is empty, which also empties the crafter's titles and the
  // question's item and gold words.
  return s_.items ? s_.items->GetName(item) : std::string();
}

}  // namespace windows
