/*
 * Draws the crafter window onto the frame canvas from a CrafterController's state, in the passes a
 * game window has. Those passes are the body, boxes and joining signs, then the buttons, then the
 * texts, and finally the tooltip frame and its text. It only reads the controller and skips a pass
 * whose pictures are not loaded. Box positions are the controller's box offsets added to its
 * corner, so layout changes there move the drawing too.
 */
#include "windows/crafter_window_graphics.h"

#include "graphics/gfx_controller.h"
#include "themes/file_themes.h"
#include "ui/frame_canvas.h"
#include "ui/tooltip_drawing.h"
#include "windows/crafter_controller.h"
#include "world/item_values.h"

namespace windows {

using graphics::CrafterGraphics;
using graphics::GameGraphics;
using CC = CrafterController;

namespace {

// The item id that BoxPicture draws by amount rather than by its record.
constexpr std::int32_t kGold = 1;

}  // namespace

bool CrafterWindowGraphics::IsOpen() const { return crafter_.IsOpen(); }

int CrafterWindowGraphics::BoxPicture(const world::ItemValues& items, std::int32_t item,
                                      std::int32_t needed) {
  // Any other item uses its record's graphic less one; a graphic of 0 gives -1, which means no
  // picture.
  if (item != kGold) return items.GetGraphic(item) - 1;
  // Gold chooses by the needed amount: 1 gives 134, 2 to 99 give 135, 100 to 9999 give 136, up to
  // 99999 gives 137, and more gives 138. For example, 500 gives 136.
  if (needed > 99999) return 138;
  if (needed > 9999) return 137;
  if (needed > 99) return 136;
  if (needed > 1) return 135;
  return 134;
}

void CrafterWindowGraphics::DrawWindow() {
  const CrafterGraphics* holder = gfx_.Crafter();
  // Nothing is drawn until the crafter's pictures are loaded; DrawBox and DrawSigns rely on this
  // check.
  if (holder == nullptr) return;
  const platform::Point at = crafter_.Corner();
  const platform::Surface& sheet = holder->Sheet();
  // The tall body is one piece, while the short body needs its bottom strip blitted 161 pixels
  // lower.
  if (crafter_.Tall()) {
    canvas_.ScreenBlit(at.x, at.y, sheet, CrafterGraphics::kParts[CrafterGraphics::kTallBody], false);
  } else {
    canvas_.ScreenBlit(at.x, at.y, sheet, CrafterGraphics::kParts[CrafterGraphics::kShortBody],
                       false);
    canvas_.ScreenBlit(at.x, at.y + 161, sheet,
                       CrafterGraphics::kParts[CrafterGraphics::kShortBottom], true);
  }
  // Boxes come in ingredient order with the result last, each at the corner plus its box offset.
  for (const CraftIngredient& box : crafter_.Ingredients())
    DrawBox(box, {at.x + box.boxX, at.y + box.boxY});
  DrawSigns(at);
}

void CrafterWindowGraphics::DrawBox(const CraftIngredient& box, platform::Point at) {
  // Dereferenced without a check, because only DrawWindow calls this, after its null test.
  const CrafterGraphics& holder = *gfx_.Crafter();
  const platform::Surface& sheet = holder.Sheet();
  // The light sits 6 pixels left of and 5 above the box, and uses the hovered variant while the
  // pointer is on the box.
  canvas_.ScreenAlphaBlit(at.x - 6, at.y - 5, sheet,
                          box.hover ? CrafterGraphics::kHighlightHovered : CrafterGraphics::kHighlight,
                          kHighlightAlpha);
  canvas_.ScreenBlit(at.x, at.y, sheet, CrafterGraphics::kParts[CrafterGraphics::kBoxFrame], true);
  canvas_.ScreenBlit(at.x + 9, at.y + 12, holder.SlotFrame(), holder.SlotFrameRect(), true);
  // The mark appears only on the result box while the recipe cannot be made, and it blinks with
  // the controller's tick counter.
  if (box.isResult && !crafter_.CanCraft() && crafter_.BlinkShown())
    canvas_.ScreenBlit(at.x + 35, at.y + 52, sheet,
                       CrafterGraphics::kParts[CrafterGraphics::kBlinkMark], true);
  // Without item values no picture is drawn; for gold, the needed amount chooses the picture.
  if (sources_.items)
    ShopWindowGraphics::DrawGroundPicture(gfx_, canvas_,
                                          BoxPicture(*sources_.items, box.itemId, box.needed),
                                          {at.x + 31, at.y + 20}, sources_.raiseViewportRedraw);
}

void CrafterWindowGraphics::DrawSigns(platform::Point at) {
  const platform::Surface& sheet = gfx_.Crafter()->Sheet();
  const auto sign = [&](CrafterGraphics::Part part, int dx, int dy) {
    canvas_.ScreenBlit(at.x + dx, at.y + dy, sheet, CrafterGraphics::kParts[part], true);
  };
  const auto halfSign = [&](CrafterGraphics::Part part, int dx, int dy) {
    canvas_.ScreenHalfBlit(at.x + dx, at.y + dy, sheet, CrafterGraphics::kParts[part]);
  };
  // Signs follow the counted ingredients. A count of 0 shares the one-ingredient signs, matching
  // the layout, and the count never exceeds 4, so default is the four-box case.
  switch (crafter_.IngredientCount()) {
    case 0:
    case 1:
      sign(CrafterGraphics::kOneConnector, 120, 90);
      break;
    case 2:
      sign(CrafterGraphics::kIngredientJoiner, 96, 90);
      sign(CrafterGraphics::kResultJoiner, 185, 90);
      break;
    case 3:
      halfSign(CrafterGraphics::kLeftBranch, 27, 102);
      halfSign(CrafterGraphics::kRightBranch, 122, 102);
      halfSign(CrafterGraphics::kLowerLink, 85, 156);
      sign(CrafterGraphics::kIngredientJoiner, 96, 143);
      sign(CrafterGraphics::kResultJoiner, 185, 164);
      break;
    default:
      halfSign(CrafterGraphics::kFourWayLink, 74, 105);
      sign(CrafterGraphics::kIngredientJoiner, 96, 90);
      sign(CrafterGraphics::kIngredientJoiner, 96, 162);
      sign(CrafterGraphics::kResultJoiner, 185, 128);
      break;
  }
}

void CrafterWindowGraphics::DrawButtons() {
  const GameGraphics* game = gfx_.Game();
  // Buttons need the game's dialog sheet; without it, none are drawn.
  if (game == nullptr) return;
  const platform::Point at = crafter_.Corner();
  const int top = at.y + crafter_.ButtonTop();
  const platform::Surface& sheet = game->Dialog(GameGraphics::kButtonSheet);
  const int close = crafter_.CloseHover() ? 1 : 0;
  // With no craft button, the close button stands alone at x 98, and the controller tests presses
  // on it from 96 to 188.
  if (!crafter_.CanCraft()) {
    canvas_.ScreenBlit(at.x + 98, top, sheet, GameGraphics::ButtonCell(kCloseRow, close), true);
    return;
  }
  canvas_.ScreenBlit(at.x + 48, top, sheet, GameGraphics::ButtonCell(kCloseRow, close), true);
  // The second cell index is 1 while the button is hovered.
  canvas_.ScreenBlit(at.x + 144, top, sheet,
                     GameGraphics::ButtonCell(kCraftRow, crafter_.CraftHover() ? 1 : 0), true);
}

void CrafterWindowGraphics::DrawTexts() {
  const platform::Point at = crafter_.Corner();
  const auto colour = [this](themes::ThemeColorSlot slot) -> platform::Colour {
    // Without a theme, every text gets colour 0.
    return sources_.theme ? sources_.theme->GetColor(slot) : 0;
  };
  canvas_.SetFont(kFace, kCaptionSize, colour(themes::ThemeColorSlot::DialogCaption));
  canvas_.Text(at.x + 30, at.y + 12, "Craftable: " + crafter_.Title());
  platform::Colour plain = colour(themes::ThemeColorSlot::Dialog);
  canvas_.SetFont(kFace, kCaptionSize, plain);
  // Without a text source this line is empty.
  canvas_.Text(at.x + 30, at.y + 36, Text(crafter_.CanCraft() ? kCanCraftText : kCannotCraftText));
  // While a tooltip is up, the box texts dim to half. Each channel is shifted right and masked, so
  // 0xFFFFFF becomes 0x7F7F7F; the mask drops bits shifted in from the next channel.
  if (crafter_.GetTooltip().IsVisible()) plain = plain >> 1 & 0x7F7F7Fu;
  // The box font is set before measuring, so BoxText's 70-pixel test uses this 8-point face.
  canvas_.SetFont(kFace, kBoxTextSize, plain);
  const auto measure = [this](const std::string& text) { return canvas_.TextWidth(text); };
  for (const CraftIngredient& box : crafter_.Ingredients()) {
    const std::string text = crafter_.BoxText(box, measure);
    // A result that cannot be made has empty text and is skipped.
    if (text.empty()) continue;
    // Centred on x 37 of the 77-pixel-wide box, and 50 pixels below its top.
    canvas_.Text(at.x + box.boxX + 37 - canvas_.TextWidth(text) / 2, at.y + box.boxY + 50, text);
  }
}

void CrafterWindowGraphics::DrawTooltipFrame() {
  // The frame needs interface graphics. The text is drawn in its own later pass, so it lies over
  // the frame.
  if (const graphics::InterfaceGraphics* ui = gfx_.Interface())
    ui::TooltipDrawing::DrawFrame(canvas_, *ui, crafter_.GetTooltip());
}

void CrafterWindowGraphics::DrawTooltipText() {
  ui::TooltipDrawing::DrawText(canvas_, crafter_.GetTooltip());
}

}  // namespace windows
