/*
 * Draws the shop window in the ui::GameWindow passes, only reading the ShopController it holds by
 * const reference. DrawWindow lays down the background, the hovered row's light, slot frames and
 * item pictures for the visible rows, and the scroll arrows and thumb, then the menu icons.
 * DrawButtons and DrawTexts add the buttons and the captions or row texts, and the two tooltip
 * passes hand the controller's tooltip to ui::TooltipDrawing. DrawWindow and DrawTexts walk the
 * same rows from GetScrollTop, so pictures and texts stay lined up. A missing graphics holder or
 * service skips only the parts that need it.
 */
#include "windows/shop_window_graphics.h"

#include <algorithm>

#include "graphics/gfx_controller.h"
#include "protocol/text_services.h"
#include "themes/file_themes.h"
#include "ui/frame_canvas.h"
#include "ui/tooltip_drawing.h"
#include "windows/shop_controller.h"
#include "world/item_values.h"

namespace windows {

using graphics::GameGraphics;
using graphics::InterfaceGraphics;
using SC = ShopController;

namespace {

// The item type that ArmourNote treats as armour.
constexpr int kArmourType = 12;

}  // namespace

bool ShopWindowGraphics::IsOpen() const { return shop_.IsOpen(); }

void ShopWindowGraphics::DrawWindow() {
  const platform::Point at = shop_.Corner();
  const graphics::ShopGraphics* holder = gfx_.Shop();
  if (holder) canvas_.ScreenBlit(at.x, at.y, holder->Background(), holder->BackgroundRect(), false);
  const InterfaceGraphics* ui = gfx_.Interface();
  // The background needs only the shop holder. Without the interface sheets nothing after it can
  // be drawn, so the pass ends here.
  if (ui == nullptr) return;
  const platform::Surface& parts = ui->Surface(InterfaceGraphics::kPartsSheet);
  // A negative HoverRow means no row is lit.
  if (shop_.HoverRow() >= 0)
    canvas_.ScreenAlphaBlit(at.x + 16, at.y + 49 + SC::kRowHeight * shop_.HoverRow(), parts,
                            kHighlightRect, kHighlightAlpha);
  const std::int32_t first = shop_.GetScrollTop();
  const std::int32_t count = static_cast<std::int32_t>(shop_.Rows().size());
  // Starting at max(first, 0) keeps a negative scroll top from indexing before the list. With
  // first 3 and 10 rows, i runs from 3 up to min(10, 3 + kRows) - 1, and row i sits (i - 3) row
  // heights below kFirstRowTop.
  for (std::int32_t i = std::max(first, 0); i < count && i < first + SC::kRows; ++i) {
    const int top = at.y + SC::kFirstRowTop + SC::kRowHeight * (i - first);
    if (holder) canvas_.ScreenBlit(at.x + 18, top, holder->SlotFrame(), holder->SlotFrameRect(), true);
    DrawRowPicture(shop_.Rows()[static_cast<std::size_t>(i)].itemId, {at.x + 40, top + 8});
  }
  const platform::Surface& strip = ui->Surface(InterfaceGraphics::kScrollParts);
  const int column = at.x + SC::kScrollLeft;
  canvas_.ScreenBlit(column, at.y + SC::kUpArrow.top, strip,
                     InterfaceGraphics::IconCellRect(shop_.UpHover() ? kUpLitCell : kUpCell), false);
  canvas_.ScreenBlit(column, at.y + SC::kDownArrow.top, strip,
                     InterfaceGraphics::IconCellRect(shop_.DownHover() ? kDownLitCell : kDownCell),
                     false);
  // The thumb sits GetThumbOffset pixels below a track that starts 60 pixels under the corner.
  canvas_.ScreenBlit(column, at.y + 60 + shop_.GetThumbOffset(), strip,
                     InterfaceGraphics::IconCellRect(kThumbCell), false);
  // Icons appear only on the menu page. The third one, for crafting, appears only when there are
  // recipes.
  if (shop_.GetMode() != SC::kMenu) return;
  canvas_.ScreenBlit(at.x + 22, at.y + 50, parts, GameGraphics::IconCell(0), false);
  canvas_.ScreenBlit(at.x + 22, at.y + 87, parts, GameGraphics::IconCell(1), false);
  if (!shop_.Recipes().empty())
    canvas_.ScreenBlit(at.x + 22, at.y + 124, parts, GameGraphics::IconCell(4), false);
}

void ShopWindowGraphics::DrawRowPicture(std::int32_t item, platform::Point centre) {
  // GetGraphic's value is shifted down by one to a ground picture index. A graphic of 0 becomes
  // -1, which DrawGroundPicture skips.
  if (sources_.items)
    DrawGroundPicture(gfx_, canvas_, sources_.items->GetGraphic(item) - 1, centre,
                      sources_.raiseViewportRedraw);
}

void ShopWindowGraphics::DrawGroundPicture(graphics::GfxController& gfx, ui::FrameCanvas& canvas,
                                           int g, platform::Point centre,
                                           const std::function<void()>& redraw) {
  if (g < 0) return;
  graphics::ItemGraphics& images = gfx.Items();
  // A picture still loading draws nothing this frame and asks for a redraw, so a later frame can
  // show it.
  if (!images.RequestGroundImage(g)) {
    if (redraw) redraw();
    return;
  }
  const graphics::SurfaceImage image = images.GetGroundImage(g);
  const platform::Size size = images.GetGroundImageSize(g);
  // The top-left corner is the centre minus half the size (integer halves). A 32x24 picture
  // centred at (100,50) is drawn from (84,38).
  if (image.surface)
    canvas.ScreenBlit(centre.x - size.width / 2, centre.y - size.height / 2, *image.surface,
                      image.rect, true);
}

void ShopWindowGraphics::DrawButtons() {
  const GameGraphics* game = gfx_.Game();
  if (game == nullptr) return;
  const platform::Point at = shop_.Corner();
  const platform::Surface& sheet = game->Dialog(GameGraphics::kButtonSheet);
  const int closeColumn = shop_.CloseHover() ? 1 : 0;
  // The menu page has only the close button, at x+96. Other pages move it to x+144 and put the
  // back button at x+48. Column 1 of a button row is its lit look.
  if (shop_.GetMode() == SC::kMenu) {
    canvas_.ScreenBlit(at.x + 96, at.y + 252, sheet, GameGraphics::ButtonCell(kCloseRow, closeColumn),
                       true);
    return;
  }
  canvas_.ScreenBlit(at.x + 144, at.y + 252, sheet, GameGraphics::ButtonCell(kCloseRow, closeColumn),
                     true);
  canvas_.ScreenBlit(at.x + 48, at.y + 252, sheet,
                     GameGraphics::ButtonCell(kBackRow, shop_.BackHover() ? 1 : 0), true);
}

void ShopWindowGraphics::DrawTexts() {
  const platform::Point at = shop_.Corner();
  // Without a theme the text colour is 0.
  platform::Colour colour =
      sources_.theme ? sources_.theme->GetColor(themes::ThemeColorSlot::Dialog) : 0;
  canvas_.SetFont(kFace, kSize, colour);
  canvas_.Text(at.x + 22, at.y + 17, shop_.Title());
  if (shop_.GetMode() == SC::kMenu) {
    const int left = at.x + 78;
    canvas_.Text(left, at.y + 54, Text(SC::kBuyCaption));
    canvas_.Text(left, at.y + 68,
                 std::to_string(shop_.BuyOffers().size()) + " " + Text(SC::kOffersText));
    canvas_.Text(left, at.y + 91, Text(SC::kSellCaption));
    canvas_.Text(left, at.y + 105,
                 std::to_string(shop_.CountSellable()) + " " + Text(SC::kItemsText));
    if (!shop_.Recipes().empty()) {
      canvas_.Text(left, at.y + 128, Text(SC::kCraftMenuText));
      canvas_.Text(left, at.y + 142,
                   std::to_string(shop_.Recipes().size()) + " " + Text(SC::kItemsText));
    }
  }
  // The rows are dimmed under a tooltip.
  if (shop_.GetTooltip().IsVisible()) {
    // Shifting right halves every channel, and the mask drops the bit each channel takes from its
    // neighbour. 0xFF8040 becomes 0x7FC020 and then 0x7F4020.
    colour = colour >> 1 & 0x7F7F7Fu;
    canvas_.SetFont(kFace, kSize, colour);
  }
  const std::int32_t first = shop_.GetScrollTop();
  const std::int32_t count = static_cast<std::int32_t>(shop_.Rows().size());
  for (std::int32_t i = std::max(first, 0); i < count && i < first + SC::kRows; ++i) {
    const ShopItem& row = shop_.Rows()[static_cast<std::size_t>(i)];
    const int top = at.y + 54 + SC::kRowHeight * (i - first);
    // Without item values the name is empty.
    const std::string name = sources_.items ? sources_.items->GetName(row.itemId) : "";
    canvas_.Text(at.x + 86, top, protocol::TextServices::Capitalize(name));
    // On the craft page the number is labelled as ingredients, otherwise as price. The armour note
    // is added on the buy and craft pages but not on the sell page.
    const bool craft = shop_.GetMode() == SC::kCraft;
    std::string line = Text(craft ? SC::kIngredientsLabel : SC::kPriceLabel) + ": " +
                       std::to_string(row.price);
    if (craft || shop_.GetMode() == SC::kBuy) line += ArmourNote(sources_, row.itemId);
    canvas_.Text(at.x + 86, top + 14, line);
  }
}

std::string ShopWindowGraphics::ArmourNote(const ServiceDrawingSources& sources,
                                           std::int32_t item) {
  // Missing item values, a missing text hook or a non-armour type all give no note. A gender value
  // of 0 reads as female and any other value as male.
  if (sources.items == nullptr || sources.items->GetType(item) != kArmourType || !sources.text)
    return "";
  return "  (" +
         sources.text(sources.items->GetGenderValue(item) != 0 ? SC::kMaleText : SC::kFemaleText) +
         ")";
}

void ShopWindowGraphics::DrawTooltipFrame() {
  // Without the interface graphics no frame is drawn.
  if (const InterfaceGraphics* ui = gfx_.Interface())
    ui::TooltipDrawing::DrawFrame(canvas_, *ui, shop_.GetTooltip());
}

void ShopWindowGraphics::DrawTooltipText() {
  ui::TooltipDrawing::DrawText(canvas_, shop_.GetTooltip());
}

}  // namespace windows
