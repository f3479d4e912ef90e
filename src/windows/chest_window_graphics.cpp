/*
 * Draws the chest window from the controller's read-only state: the background, the hovered row's
 * light, and for each shown row its slot frame, picture, name and amount, plus the close button.
 * Only the first five items are drawn, matching the rows the controller lets the pointer pick. The
 * pictures come from the GfxController's holders, and each one that is missing is skipped.
 */
#include "windows/chest_window_graphics.h"

#include <algorithm>

#include "graphics/gfx_controller.h"
#include "protocol/text_services.h"
#include "themes/file_themes.h"
#include "ui/frame_canvas.h"
#include "ui/game_renderer.h"
#include "windows/chest_controller.h"
#include "world/item_values.h"

namespace windows {

using graphics::GameGraphics;
using graphics::InterfaceGraphics;
using CC = ChestController;

namespace {

constexpr std::int32_t kGold = 1;

}  // namespace

bool ChestWindowGraphics::IsOpen() const { return chest_.IsOpen(); }

std::size_t ChestWindowGraphics::Shown() const {
  return std::min(chest_.Items().size(), static_cast<std::size_t>(CC::kRows));
}

void ChestWindowGraphics::DrawWindow() {
  const platform::Point at = chest_.Corner();
  const graphics::ChestGraphics* holder = gfx_.Chest();
  if (holder) canvas_.ScreenBlit(at.x, at.y, holder->Background(), holder->BackgroundRect(), false);
  // The light sits 37 pixels lower per row. For example, row 2 starts at at.y + 97.
  if (const InterfaceGraphics* ui = gfx_.Interface(); ui && chest_.HoverRow() >= 0)
    canvas_.ScreenAlphaBlit(at.x + 18, at.y + 23 + CC::kRowHeight * chest_.HoverRow(),
                            ui->Surface(InterfaceGraphics::kPartsSheet),
                            ShopWindowGraphics::kHighlightRect,
                            ShopWindowGraphics::kHighlightAlpha);
  for (std::size_t r = 0; r < Shown(); ++r) {
    const StoredItem& item = chest_.Items()[r];
    // Slot frames start at 27 + 37 × r, and the texts in DrawTexts start 3 pixels lower.
    const int top = at.y + 27 + CC::kRowHeight * static_cast<int>(r);
    if (holder) canvas_.ScreenBlit(at.x + 18, top, holder->SlotFrame(), holder->SlotFrameRect(), true);
    // Gold, with id 1, shows a pile chosen from its amount. Other items use their graphic number
    // minus 1, or -1 when there is no items service.
    const int picture = item.itemId == kGold ? ui::GameRenderer::GoldImage(item.amount)
                        : sources_.items     ? sources_.items->GetGraphic(item.itemId) - 1
                                             : -1;
    ShopWindowGraphics::DrawGroundPicture(gfx_, canvas_, picture, {at.x + 40, top + 8},
                                          sources_.raiseViewportRedraw);
  }
}

void ChestWindowGraphics::DrawButtons() {
  const GameGraphics* game = gfx_.Game();
  if (game == nullptr) return;
  const platform::Point at = chest_.Corner();
  canvas_.ScreenBlit(at.x + 92, at.y + 227, game->Dialog(GameGraphics::kButtonSheet),
                     GameGraphics::ButtonCell(ShopWindowGraphics::kCloseRow, chest_.CloseHover() ? 1 : 0),
                     true);
}

void ChestWindowGraphics::DrawTexts() {
  const platform::Point at = chest_.Corner();
  // The text colour is 0 when no theme is set.
  canvas_.SetFont(ShopWindowGraphics::kFace, ShopWindowGraphics::kSize,
                  sources_.theme ? sources_.theme->GetColor(themes::ThemeColorSlot::Dialog) : 0);
  for (std::size_t r = 0; r < Shown(); ++r) {
    const StoredItem& item = chest_.Items()[r];
    const int top = at.y + 30 + CC::kRowHeight * static_cast<int>(r);
    // Without an items service, the name line is empty.
    const std::string name = sources_.items ? sources_.items->GetName(item.itemId) : "";
    canvas_.Text(at.x + 76, top, protocol::TextServices::Capitalize(name));
    canvas_.Text(at.x + 76, top + 15,
                 "x " + std::to_string(item.amount) + ShopWindowGraphics::ArmourNote(sources_, item.itemId));
  }
}

}  // namespace windows
