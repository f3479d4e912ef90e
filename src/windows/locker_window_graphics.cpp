/*
 * Draws the locker window from the LockerController's state, in the order the GameWindow calls
 * come: DrawWindow lays the background, the hover light, each shown cell's slot frame and item
 * picture, and the scroll column; DrawButtons adds the close button; DrawTexts writes the title
 * and the amounts; the tooltip frame and text come last. ForShownCells is the one place that turns
 * the scroll position into the visible slice of the item list, so the pictures and the amounts
 * land in the same cells. A missing graphics source skips its part, and a missing theme draws text
 * in colour 0.
 */
#include "windows/locker_window_graphics.h"

#include <algorithm>
#include <string>

#include "graphics/gfx_controller.h"
#include "themes/file_themes.h"
#include "ui/frame_canvas.h"
#include "ui/tooltip_drawing.h"
#include "windows/locker_controller.h"
#include "windows/scroll_column_graphics.h"
#include "world/item_values.h"

namespace windows {

using graphics::GameGraphics;
using graphics::InterfaceGraphics;
using LC = LockerController;

bool LockerWindowGraphics::IsOpen() const { return locker_.IsOpen(); }

template <typename Draw>
void LockerWindowGraphics::ForShownCells(const Draw& draw) const {
  const std::vector<StoredItem>& items = locker_.Items();
  // A negative scroll top counts as 0. The first shown item is the first one of the top shown row,
  // so scroll top 2 starts at item 2 * kColumns.
  const std::size_t first =
      static_cast<std::size_t>(std::max(locker_.GetScrollTop(), 0)) * LC::kColumns;
  // At most kColumns * kRows cells are shown; a short last page stops at the end of the list
  // instead of reading past it.
  const std::size_t end = std::min(items.size(), first + LC::kColumns * LC::kRows);
  for (std::size_t i = first; i < end; ++i) {
    // Cells are numbered row by row from the top left, so cell kColumns + 1 is column 1 of row 1.
    const int cell = static_cast<int>(i - first);
    draw(items[i], cell % LC::kColumns, cell / LC::kColumns);
  }
}

void LockerWindowGraphics::DrawWindow() {
  const platform::Point at = locker_.Corner();
  const graphics::ShopGraphics* holder = gfx_.Shop();
  if (holder) canvas_.ScreenBlit(at.x, at.y, holder->Background(), holder->BackgroundRect(), false);
  const InterfaceGraphics* ui = gfx_.Interface();
  // HoverCell below 0 means no cell is hovered, and nothing is lit.
  if (ui && locker_.HoverCell() >= 0)
    canvas_.ScreenAlphaBlit(at.x + 16 + LC::kCellWidth * locker_.HoverColumn(),
                            at.y + 49 + LC::kRowHeight * locker_.HoverRow(),
                            ui->Surface(InterfaceGraphics::kPartsSheet), kCellHighlightRect,
                            ShopWindowGraphics::kHighlightAlpha);
  ForShownCells([&](const StoredItem& item, int column, int row) {
    const int left = at.x + 16 + LC::kCellWidth * column;
    const int top = at.y + 50 + LC::kRowHeight * row;
    if (holder) canvas_.ScreenBlit(left, top, holder->SlotFrame(), holder->SlotFrameRect(), true);
    if (sources_.items)
      ShopWindowGraphics::DrawGroundPicture(gfx_, canvas_, sources_.items->GetGraphic(item.itemId) - 1,
                                            {left + 21, top + 8}, sources_.raiseViewportRedraw);
  });
  if (ui)
    ScrollColumnGraphics::Draw(canvas_, *ui,
                               {at.x + 252, at.y + 44, at.y + 228, at.y + 60 + locker_.GetThumbOffset(),
                                locker_.UpHover(), locker_.DownHover()});
}

void LockerWindowGraphics::DrawButtons() {
  const GameGraphics* game = gfx_.Game();
  if (game == nullptr) return;
  const platform::Point at = locker_.Corner();
  canvas_.ScreenBlit(at.x + 96, at.y + 252, game->Dialog(GameGraphics::kButtonSheet),
                     GameGraphics::ButtonCell(ShopWindowGraphics::kCloseRow, locker_.CloseHover() ? 1 : 0),
                     true);
}

void LockerWindowGraphics::DrawTexts() {
  const platform::Point at = locker_.Corner();
  const auto colour = [this](themes::ThemeColorSlot slot) {
    return sources_.theme ? sources_.theme->GetColor(slot) : 0;
  };
  canvas_.SetFont(ShopWindowGraphics::kFace, ShopWindowGraphics::kSize,
                  colour(themes::ThemeColorSlot::Dialog));
  canvas_.Text(at.x + 22, at.y + 17,
               locker_.Title() + " [" + std::to_string(locker_.Items().size()) + "]");
  ForShownCells([&](const StoredItem& item, int column, int row) {
    // An amount of 1500 is shown as 999. An amount of 1 or less shows no number at all.
    const std::int32_t amount = std::min(item.amount, kMostShown);
    if (amount <= 1) return;
    canvas_.SetFont(ShopWindowGraphics::kFace, ShopWindowGraphics::kSize,
                    colour(item.highlight > 0 ? themes::ThemeColorSlot::LockerItemHighlight
                                              : themes::ThemeColorSlot::LockerItem));
    // A single digit sits 2 px further right.
    canvas_.Text(at.x + 59 + LC::kCellWidth * column + (amount < 10 ? 2 : 0),
                 at.y + 73 + LC::kRowHeight * row, std::to_string(amount));
  });
}

void LockerWindowGraphics::DrawTooltipFrame() {
  if (const InterfaceGraphics* ui = gfx_.Interface())
    ui::TooltipDrawing::DrawFrame(canvas_, *ui, locker_.GetTooltip());
}

void LockerWindowGraphics::DrawTooltipText() {
  ui::TooltipDrawing::DrawText(canvas_, locker_.GetTooltip());
}

}  // namespace windows
