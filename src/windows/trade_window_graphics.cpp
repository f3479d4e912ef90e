/*
 * Draws the trade window from the controller's read-only getters, so every frame shows the state
 * the click, hover and message handlers last left in the controller. The window graphics come from
 * the graphics controller: the trade holder gives the background and slot frames, the interface
 * sheets give the highlight, arrows, thumbs and tooltip frame, and the game sheet gives the
 * buttons. A missing holder only drops its parts, while missing interface or game graphics end
 * that draw method early. Pictures and texts both walk the rows through one helper, so each list's
 * pictures and labels always cover the same offers.
 */
#include "windows/trade_window_graphics.h"

#include <algorithm>
#include <vector>

#include "graphics/gfx_controller.h"
#include "protocol/text_services.h"
#include "themes/file_themes.h"
#include "ui/frame_canvas.h"
#include "ui/tooltip_drawing.h"
#include "windows/trade_controller.h"
#include "world/item_values.h"

namespace windows {

using graphics::GameGraphics;
using graphics::InterfaceGraphics;
using SW = ShopWindowGraphics;
using TC = TradeController;

namespace {

// Items of this type get a gender note after their amount, taken from one of the two texts below
// by whether their gender value is non-zero.
constexpr int kArmourType = 12;
constexpr int kMaleText = 129;
constexpr int kFemaleText = 130;
// The own list's columns lie this far right of the partner's.
constexpr int kOwnShift = 266;

// The rows of a list shown from first, with their place on the screen.
template <typename Draw>
void EachShown(const std::vector<InventoryItem>& list, std::int32_t first, Draw draw) {
  const std::int32_t count = static_cast<std::int32_t>(list.size());
  // The loop starts at the larger of first and 0, stops after the list's end or kRows rows, and
  // hands over i - first as the screen row; with 7 offers and first 4, offers 4, 5 and 6 land in
  // rows 0, 1 and 2.
  for (std::int32_t i = std::max(first, 0); i < count && i < first + TC::kRows; ++i)
    draw(list[static_cast<std::size_t>(i)], i - first);
}

}  // namespace

int TradeWindowGraphics::PictureOf(const world::ItemValues* items, std::int32_t item,
                                   std::int32_t amount) {
  // Gold picks its pile by amount; 100 pieces pass the 99 test and fail none after it, giving
  // kSmallestPile + 2, while 0 or fewer still gets the smallest pile.
  if (item == TC::kGoldItem) {
    if (amount <= 1) return kSmallestPile;
    if (amount <= 99) return kSmallestPile + 1;
    if (amount <= 9999) return kSmallestPile + 2;
    if (amount <= 99999) return kSmallestPile + 3;
    return kSmallestPile + 4;
  }
  // The item's graphic number less one, or -1 without item values; below 0 the header calls it no
  // picture.
  return items ? items->GetGraphic(item) - 1 : -1;
}

bool TradeWindowGraphics::IsOpen() const { return trade_.IsOpen(); }

void TradeWindowGraphics::DrawWindow() {
  const platform::Point at = trade_.Corner();
  const graphics::TradeGraphics* holder = gfx_.Trade();
  // Without a loaded holder the background and the slot frames are skipped, but the pictures and
  // controls are still drawn.
  if (holder) canvas_.ScreenBlit(at.x, at.y, holder->Background(), holder->BackgroundRect(), false);
  const InterfaceGraphics* ui = gfx_.Interface();
  // Everything below needs the interface sheets, so without them the window shows no rows, arrows
  // or thumbs.
  if (ui == nullptr) return;
  const platform::Surface& parts = ui->Surface(InterfaceGraphics::kPartsSheet);
  // A row of -1 means no hovered own row; row 2 lights at the corner's y plus 47 + 37 * 2 = 121.
  if (trade_.OwnHoverRow() >= 0)
    canvas_.ScreenAlphaBlit(at.x + 282, at.y + 47 + TC::kRowHeight * trade_.OwnHoverRow(), parts,
                            SW::kHighlightRect, SW::kHighlightAlpha);
  const platform::Surface& strip = ui->Surface(InterfaceGraphics::kScrollParts);
  // Each column gets an up arrow at y 44 and a down arrow at y 228, each using the lit cell while
  // it is hovered.
  const auto arrows = [&](int column, bool upLit, bool downLit) {
    canvas_.ScreenBlit(column, at.y + 44, strip,
                       InterfaceGraphics::IconCellRect(upLit ? SW::kUpLitCell : SW::kUpCell), false);
    canvas_.ScreenBlit(column, at.y + 228, strip,
                       InterfaceGraphics::IconCellRect(downLit ? SW::kDownLitCell : SW::kDownCell),
                       false);
  };
  arrows(at.x + 252, trade_.UpHover(), trade_.DownHover());
  arrows(at.x + 252 + kOwnShift, trade_.OwnUpHover(), trade_.OwnDownHover());
  const auto rows = [&](const std::vector<InventoryItem>& list, std::int32_t first, int shift) {
    EachShown(list, first, [&](const InventoryItem& offer, std::int32_t r) {
      const int top = at.y + TC::kFirstRowTop + TC::kRowHeight * r;
      if (holder)
        canvas_.ScreenBlit(at.x + 18 + shift, top, holder->SlotFrame(), holder->SlotFrameRect(),
                           true);
      SW::DrawGroundPicture(gfx_, canvas_, PictureOf(sources_.items, offer.id, offer.amount),
                            {at.x + 40 + shift, top + 8}, sources_.raiseViewportRedraw);
    });
  };
  rows(trade_.PartnerOffers(), trade_.GetScrollTop(), 0);
  rows(trade_.OwnOffers(), trade_.GetOwnScrollTop(), kOwnShift);
  // Each thumb sits 60 below the corner plus that list's thumb offset, so its travel comes only
  // from the controller.
  canvas_.ScreenBlit(at.x + 252, at.y + 60 + trade_.GetThumbOffset(), strip,
                     InterfaceGraphics::IconCellRect(SW::kThumbCell), false);
  canvas_.ScreenBlit(at.x + 252 + kOwnShift, at.y + 60 + trade_.GetOwnThumbOffset(), strip,
                     InterfaceGraphics::IconCellRect(SW::kThumbCell), false);
}

void TradeWindowGraphics::DrawButtons() {
  const GameGraphics* game = gfx_.Game();
  if (game == nullptr) return;
  const platform::Point at = trade_.Corner();
  const platform::Surface& sheet = game->Dialog(GameGraphics::kButtonSheet);
  canvas_.ScreenBlit(at.x + 356, at.y + 252, sheet,
                     GameGraphics::ButtonCell(kAgreeRow, trade_.AgreeHover() ? 1 : 0), true);
  canvas_.ScreenBlit(at.x + 449, at.y + 252, sheet,
                     GameGraphics::ButtonCell(kCancelRow, trade_.CancelHover() ? 1 : 0), true);
}

void TradeWindowGraphics::DrawTexts() {
  const platform::Point at = trade_.Corner();
  // With no theme the text colour falls back to 0.
  platform::Colour colour =
      sources_.theme ? sources_.theme->GetColor(themes::ThemeColorSlot::Dialog) : 0;
  canvas_.SetFont(SW::kFace, SW::kSize, colour);
  const auto heading = [&](const std::string& name, std::size_t offers, int left) {
    std::string text = protocol::TextServices::Capitalize(name);
    // A count in brackets follows the name only when that side offers something, for instance "
    // [3]" for three offers.
    if (offers > 0) text += " [" + std::to_string(offers) + "]";
    canvas_.Text(left, at.y + 17, text);
  };
  heading(trade_.PartnerName(), trade_.PartnerOffers().size(), at.x + 20);
  canvas_.Text(at.x + 197, at.y + 17, protocol::TextServices::Capitalize(trade_.PartnerAgreeText()));
  heading(trade_.OwnName(), trade_.OwnOffers().size(), at.x + 287);
  canvas_.Text(at.x + 464, at.y + 17, protocol::TextServices::Capitalize(trade_.OwnAgreeText()));
  // The rows are dimmed under a tooltip.
  if (trade_.GetTooltip().IsVisible()) {
    // Halves each colour channel; the mask removes bits shifted in from the next channel, so
    // 0x01FF00 becomes 0x007F00 rather than 0x00FF80.
    colour = colour >> 1 & 0x7F7F7Fu;
    canvas_.SetFont(SW::kFace, SW::kSize, colour);
  }
  const auto rows = [&](const std::vector<InventoryItem>& list, std::int32_t first, int left) {
    EachShown(list, first, [&](const InventoryItem& offer, std::int32_t r) {
      const int top = at.y + 53 + TC::kRowHeight * r;
      const std::string name = sources_.items ? sources_.items->GetName(offer.id) : "";
      canvas_.Text(left, top, protocol::TextServices::Capitalize(name));
      std::string line = "x " + std::to_string(offer.amount);
      // Without item values both the name and the gender note stay empty.
      if (sources_.items && sources_.items->GetType(offer.id) == kArmourType)
        line += "  (" +
                Text(sources_.items->GetGenderValue(offer.id) != 0 ? kMaleText : kFemaleText) +
                ")";
      canvas_.Text(left, top + 15, line);
    });
  };
  rows(trade_.PartnerOffers(), trade_.GetScrollTop(), at.x + 86);
  rows(trade_.OwnOffers(), trade_.GetOwnScrollTop(), at.x + 86 + kOwnShift);
}

void TradeWindowGraphics::DrawTooltipFrame() {
  // Only the frame needs the interface sheets; the text is drawn in any case.
  if (const InterfaceGraphics* ui = gfx_.Interface())
    ui::TooltipDrawing::DrawFrame(canvas_, *ui, trade_.GetTooltip());
}

void TradeWindowGraphics::DrawTooltipText() {
  ui::TooltipDrawing::DrawText(canvas_, trade_.GetTooltip());
}

}  // namespace windows
