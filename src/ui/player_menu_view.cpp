/*
 * Draws the open player menu onto the game graphics, using the game controller's corner and
 * hovered entry. The shadow goes first so the panel covers it, then the lit row.
 */
#include "ui/player_menu_view.h"

#include "graphics/game_graphics.h"
#include "graphics/gfx_controller.h"
#include "ui/game_controller.h"

namespace ui {

namespace {

constexpr int kShadowShift = 4;
// The lit row lies 13 pixels in, 9 below the corner for the first entry.
constexpr int kRowLeft = 13;
constexpr int kRowTop = 9;
constexpr int kRowHeight = 15;

}  // namespace

bool PlayerMenuView::RowHovered() const {
  // A negative hovered index means no entry is lit.
  return game_.IsPlayerMenuOpen() && game_.PlayerMenuHovered() >= 0;
}

void PlayerMenuView::Draw() const {
  using graphics::GameGraphics;
  if (!game_.IsPlayerMenuOpen()) return;
  GameGraphics* game = gfx_.Game();
  if (game == nullptr) return;
  const platform::Surface& sheet = game->Dialog(GameGraphics::kPopupMenu);
  const platform::Point at = game_.PlayerMenuCorner();
  game->HalfBlit(at.x + kShadowShift, at.y + kShadowShift, sheet,
                 GameGraphics::kPopupMenuShadowRect);
  game->Blit(at.x, at.y, sheet, GameGraphics::kPopupMenuPanelRect);
  const int row = game_.PlayerMenuHovered();
  if (row >= 0)
    game->Blit(at.x + kRowLeft, at.y + kRowHeight * row + kRowTop, sheet,
               GameGraphics::RowCellRect(row));
}

}  // namespace ui
