/*
 * Draws the player-list page from the controller's shown list, scroll state and filter in three
 * passes: pictures over the panel, texts in their own block, and the arrows when their flag asks.
 * Every pass first gets the interface pictures and skips without them, and the redraw flags pass
 * straight through to the controller.
 */
#include "ui/playerlist_graphics.h"

#include <algorithm>

#include "graphics/interface_graphics.h"
#include "ui/panel_canvas.h"
#include "ui/playerlist_controller.h"

namespace ui {

using graphics::InterfaceGraphics;

int PlayerlistGraphics::IconOf(const std::string& code) {
  if (code == "4") return 12;
  if (code == "9") return 13;
  if (code == "5") return 14;
  if (code == "10") return 15;
  if (code == "6") return 10;
  return 9;
}

bool PlayerlistGraphics::TakeRedraw() {
  return list_.TakeRedraw();
}

bool PlayerlistGraphics::TakeButtonsRedraw() {
  return list_.TakeButtonsRedraw();
}

PlayerlistGraphics::Rows PlayerlistGraphics::ShownRows() const {
  const std::size_t count = list_.Shown().size();
  // A negative position counts as 0 and rows past the end are cut, so 9 players from position 5
  // show four.
  const std::size_t first =
      std::min(static_cast<std::size_t>(std::max(list_.GetScrollPosition(), 0)), count);
  return {first, std::min(first + PlayerlistController::kShownRows, count)};
}

void PlayerlistGraphics::DrawPlayerListPanel() {
  const InterfaceGraphics* ui = surfaces_();
  if (ui == nullptr) return;
  canvas_.Blit(kScrollX, kThumbTop + list_.GetThumb(), ui->Surface(InterfaceGraphics::kScrollParts),
               InterfaceGraphics::IconCellRect(0), false);
  canvas_.Blit(kFilterMarkAt.x, kFilterMarkAt.y, ui->Surface(InterfaceGraphics::kPartsSheet),
               InterfaceGraphics::PlayerListModeRect(list_.GetFilter()), false);
  const Rows rows = ShownRows();
  for (std::size_t i = rows.first; i < rows.end; ++i) {
    const int k = static_cast<int>(i - rows.first);
    canvas_.Blit(kIconX, kFirstRowY + kRowStep * k, ui->Surface(InterfaceGraphics::kSmallIcons),
                 InterfaceGraphics::SmallIconRect(IconOf(list_.Shown()[i].icon)), true);
  }
}

void PlayerlistGraphics::DrawPlayerListTexts() {
  if (surfaces_() == nullptr || !canvas_.BeginText()) return;
  canvas_.SetFont(kFace, kSize);
  // The count uses the panel colour and the rows use the list colour.
  canvas_.SetColour(theme_.GetColor(themes::ThemeColorSlot::Panel));
  const std::string count = std::to_string(list_.Shown().size());
  // The count is right-aligned at x 580 and counts the filtered players, not all received.
  canvas_.Text(kCountRight - canvas_.TextWidth(count), kCountY, count);
  canvas_.SetColour(theme_.GetColor(themes::ThemeColorSlot::PanelList));
  const Rows rows = ShownRows();
  for (std::size_t i = rows.first; i < rows.end; ++i) {
    const PlayerListEntry& player = list_.Shown()[i];
    const int y = kFirstRowY + kRowStep * static_cast<int>(i - rows.first);
    canvas_.Text(kNameX, y, player.name);
    canvas_.Text(kTitleX, y, player.title);
    canvas_.Text(kGuildX, y, player.guild);
    canvas_.Text(kClassX, y, player.className);
  }
  canvas_.EndText();
}

void PlayerlistGraphics::DrawPlayerListButtons() {
  const InterfaceGraphics* ui = surfaces_();
  if (ui == nullptr) return;
  const platform::Surface& parts = ui->Surface(InterfaceGraphics::kScrollParts);
  // Cells 3 and 4 are the plain and lit up arrow, and cells 1 and 2 the down arrow.
  canvas_.Blit(kScrollX, kUpArrowY, parts, InterfaceGraphics::IconCellRect(list_.UpHover() ? 4 : 3),
               false);
  canvas_.Blit(kScrollX, kDownArrowY, parts,
               InterfaceGraphics::IconCellRect(list_.DownHover() ? 2 : 1), false);
}

}  // namespace ui
