/*
 * Runs the barber window. Open reads the player's own hair style and colour from the preview
 * service, adds a preview, loads graphics, works out the price and renders the first page of style
 * cells. Presses pick a colour swatch, turn pages, choose no hair, turn the preview or pick a
 * style, each updating the preview and redrawing. The buy button checks gold and asks a question;
 * its confirm, ConfirmBuy, sends the style, colour and NPC id. drawnCells_ is a bit mask of cells
 * that got pictures, refreshed by DrawStyles whenever colour or page changes, and CellAt consults
 * it.
 */
#include "windows/barber_controller.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/sound_service.h"
#include "protocol/packet_operator.h"

namespace windows {

namespace {

// Cell grid offsets from the corner; hit tests include both ends, so a cell takes presses over 31
// by 33 pixels.
constexpr std::int32_t kCellLeft = 30;
constexpr std::int32_t kCellTop = 32;
constexpr std::int32_t kCellSize = 30;
constexpr std::int32_t kCellHeight = 32;

}  // namespace

BarberController::BarberController(BarberServices services)
    : s_(std::move(services)), notices_(s_.notices) {}

void BarberController::Sound(std::int32_t effect) const {
  if (s_.sfx) s_.sfx->PlayEffectFull(effect);
}

void BarberController::Open(std::int32_t npcId, std::int32_t styleCount, std::int32_t basePrice,
                            std::int32_t levelPrice) {
  // The style count never drops below kMinStyles.
  styleCount_ = std::max(styleCount, kMinStyles);
  style_ = s_.preview ? s_.preview->OwnHairStyle() : 0;
  colour_ = s_.preview ? s_.preview->OwnHairColour() : 0;
  direction_ = 0;
  if (s_.preview) s_.preview->AddPreview();
  if (s_.loadGraphics) s_.loadGraphics();
  basePrice_ = std::max(basePrice, 0);
  levelPrice_ = std::max(levelPrice, 0);
  // The price is worked out in 64 bits and clamped into int32. Base 500, 100 per level and level
  // 12 give 1700. A negative total becomes 0, and a missing level service counts as level 0.
  std::int64_t price = basePrice_;
  if (levelPrice_ > 0)
    price += static_cast<std::int64_t>(levelPrice_) * (s_.level ? s_.level() : 0);
  price_ = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(price, 0, std::numeric_limits<std::int32_t>::max()));
  // The page is reset before DrawStyles so the first page is rendered with the new colour.
  page_ = 0;
  DrawStyles();
  npcId_ = npcId;
  frame_.open = 1;
  Redraw();
}

void BarberController::Close() {
  frame_.open = 0;
  npcId_ = -1;
  if (s_.freeGraphics) s_.freeGraphics();
  if (s_.preview) s_.preview->RemovePreview();
  Redraw();
}

// Unlike Close, hiding keeps the preview and the NPC id and raises no redraw; only the graphics
// are freed.
void BarberController::Hide() {
  frame_.open = 0;
  if (s_.freeGraphics) s_.freeGraphics();
}

void BarberController::ConfirmBuy() const {
  if (s_.requests) s_.requests->SendBarber11(style_, colour_, npcId_);
  // Style 0 is no hair; buying it also plays the no-hair emote after the request.
  if (style_ == 0 && s_.emote) s_.emote(kNoHairEmote);
}

void BarberController::DrawStyles() {
  // Without a style drawer the mask is empty, so CellAt finds no cell to press.
  if (!s_.drawStyles) {
    drawnCells_ = 0;
    return;
  }
  // The rendered cells depend on gender, skin, colour and page, and the drawer returns which cells
  // it filled.
  const BarberStyleKey key{s_.preview ? s_.preview->OwnGender() : 0,
                           s_.preview ? s_.preview->OwnSkin() : 0, colour_, page_};
  drawnCells_ = s_.drawStyles(key, styleCount_);
}

std::optional<std::int32_t> BarberController::CellAt(std::int32_t x, std::int32_t y) const {
  for (std::int32_t cell = 0; cell < kStylesPerPage; ++cell) {
    const std::int32_t column = cell % kColumns;
    const std::int32_t row = cell / kColumns;
    const std::int32_t left = frame_.x + kCellPitchX * column + kCellLeft;
    const std::int32_t top = frame_.y + kCellPitchY * row + kCellTop;
    if (x < left || x > left + kCellSize || y < top || y > top + kCellHeight) continue;
    // A style whose pictures are missing leaves its cell empty, and an
    // empty cell takes no press.
    const std::int32_t style = cell + kStylesPerPage * page_ + 1;
    if (style <= styleCount_ && (drawnCells_ >> cell) & 1) return cell;
  }
  return std::nullopt;
}

bool BarberController::TurnPage(std::int32_t page) {
  // Turning to the current page plays no sound and redraws nothing, yet the press still counts as
  // taken.
  if (page == page_) return true;
  Sound(kClickSound);
  page_ = page;
  DrawStyles();
  Redraw();
  return true;
}

void BarberController::MouseDown(std::int32_t x, std::int32_t y, bool /*otherButton*/) {
  bool taken = false;
  // Swatch edges are excluded, and the first swatch that matches takes the press.
  for (std::int32_t i = 0; i < kColours && !taken; ++i) {
    const platform::Rect swatch = SwatchRect(i);
    if (x <= frame_.x + swatch.left || x >= frame_.x + swatch.right || y <= frame_.y + swatch.top ||
        y >= frame_.y + swatch.bottom)
      continue;
    colour_ = i;
    Sound(kClickSound);
    if (s_.preview) s_.preview->SetPreviewHairColour(i);
    DrawStyles();
    Redraw();
    taken = true;
  }
  if (!taken && frame_.Hit(kPreviousPage, x, y)) {
    // On the first page the previous-page button clamps to page 0 and does nothing visible.
    taken = TurnPage(std::max(page_ - 1, 0));
  } else if (!taken && frame_.Hit(kNextPage, x, y)) {
    // A count that is a multiple of 16 leaves its last page empty.
    taken = TurnPage(std::min(page_ + 1, styleCount_ / kStylesPerPage));
  } else if (!taken && frame_.Hit(kNoHair, x, y)) {
    Sound(kNoHairSound);
    // The no-hair sound plays on every press, but the preview and redraw change only if a style
    // was set.
    if (style_ != 0) {
      style_ = 0;
      if (s_.preview) s_.preview->SetPreviewHairStyle(0);
      Redraw();
    }
    taken = true;
  } else if (!taken && x > frame_.x + kPreview.left && x < frame_.x + kPreview.right &&
             y > frame_.y + kPreview.top && y < frame_.y + kPreview.bottom) {
    Sound(kClickSound);
    // Each press on the preview turns it one step, wrapping after kDirections.
    direction_ = (direction_ + 1) % kDirections;
    if (s_.preview) s_.preview->SetPreviewDirection(direction_);
    Redraw();
    taken = true;
  } else if (!taken) {
    if (const std::optional<std::int32_t> cell = CellAt(x, y)) {
      style_ = *cell + kStylesPerPage * page_ + 1;
      Sound(kClickSound);
      if (s_.preview) s_.preview->SetPreviewHairStyle(style_);
      Redraw();
      taken = true;
    }
  }
  // Buy and close are checked even when an earlier branch took the press.
  if (frame_.Hit(kBuyButton, x, y)) PressBuy();
  if (frame_.Hit(kCloseButton, x, y)) {
    Sound(kCloseSound);
    Close();
  }
  // The buy and close buttons start a drag too.
  frame_.Press(x, y, kWidth, kHeight, taken, false);
}

void BarberController::PressBuy() const {
  // Without a gold service the player counts as holding 0, so buying is refused unless the price
  // is 0.
  if ((s_.gold ? s_.gold() : 0) < price_) {
    notices_.TooLittleGold();
    return;
  }
  notices_.Ask(
      kBuyPurpose, notices_.Text(kBuyCaption),
      notices_.Text(kBuyQuestion) + " " + std::to_string(price_) + " " + notices_.GoldName() + "?");
}

void BarberController::MouseMove(std::int32_t x, std::int32_t y) {
  bool changed = frame_.Drag(x, y, kRightLimit, kBottomLimit);
  changed |= WindowFrame::SetHover(noHairHover_, frame_.Hit(kNoHair, x, y));
  changed |= WindowFrame::SetHover(leftHover_, frame_.Hit(kPreviousPage, x, y));
  changed |= WindowFrame::SetHover(rightHover_, frame_.Hit(kNextPage, x, y));
  const std::optional<std::int32_t> cell = CellAt(x, y);
  // With no cell under the pointer the hover column is -1 and the row 0.
  const std::int32_t column = cell ? *cell % kColumns : -1;
  const std::int32_t row = cell ? *cell / kColumns : 0;
  // A redraw is only raised when the hovered cell actually changes.
  if (column != hoverColumn_ || row != hoverRow_) {
    hoverColumn_ = column;
    hoverRow_ = row;
    changed = true;
  }
  changed |= WindowFrame::SetHover(buyHover_, frame_.Hit(kBuyButton, x, y));
  changed |= WindowFrame::SetHover(frame_.closeHover, frame_.Hit(kCloseHover, x, y));
  if (changed) Redraw();
}

}  // namespace windows
