/*
 * Draws the paperdoll window for the controller's Drawing hooks and only reads the controller's
 * state. It draws the view's background page and small icon, the slot items, the close button and
 * the seven texts. Items are drawn in kPaperdollDrawOrder, so later slots overlap earlier ones.
 */
#include "windows/paperdoll_graphics.h"

#include "graphics/fonts.h"
#include "graphics/game_graphics.h"
#include "graphics/gfx_controller.h"
#include "graphics/interface_graphics.h"
#include "windows/paperdoll_controller.h"

namespace windows {

using graphics::GameGraphics;
using graphics::InterfaceGraphics;

std::int32_t PaperdollGraphics::IconCell(std::int32_t iconKind) {
  switch (iconKind) {
    case 6:
      return 10;
    case 10:
      return 15;
    case 5:
      return 14;
    case 9:
      return 13;
    case 4:
      return 12;
    default:
      // Icon codes not listed use cell 9.
      return 9;
  }
}

platform::Point PaperdollGraphics::ItemPlace(std::int32_t slot, std::int32_t sizeCode) {
  const PaperdollSlot& info = PaperdollController::SlotInfo(slot);
  const platform::Point offset = GameGraphics::PaperdollOffset(sizeCode);
  // Only the flagged axes take the size code's offset. Slot 1 stays at x 91, with y at -2 plus the
  // offset's y, while slot 2 is always at (156, 50).
  return {info.image.x + (info.centreX ? offset.x : 0),
          info.image.y + (info.centreY ? offset.y : 0)};
}

void PaperdollGraphics::DrawPaperdollWindow(const PaperdollController& paperdoll) {
  GameGraphics* game = gfx_.Game();
  if (!game) return;
  const platform::Point corner = paperdoll.Corner();
  // Nothing is drawn without the game graphics, and the icon is skipped without the interface
  // graphics.
  offscreen_.BltFast(corner.x, corner.y, game->Dialog(GameGraphics::kPaperdollBackground),
                     GameGraphics::PageRect(paperdoll.GetView().page), platform::BltKey::None);
  if (InterfaceGraphics* ui = gfx_.Interface())
    offscreen_.BltFast(corner.x + kIconAt.x, corner.y + kIconAt.y,
                       ui->Surface(InterfaceGraphics::kSmallIcons),
                       InterfaceGraphics::SmallIconRect(IconCell(paperdoll.GetView().iconKind)),
                       platform::BltKey::SourceColourKey);
  for (const std::int32_t slot : kPaperdollDrawOrder) {
    const PaperdollController::SlotState& state = paperdoll.Slot(slot);
    // Graphics -1 (just opened), -2 (emptied) and 0 (held) are not drawn.
    if (state.graphic <= 0) continue;
    const platform::Point place = ItemPlace(slot, state.size);
    game->DrawItemImage(corner.x + place.x, corner.y + place.y, state.graphic);
  }
}

void PaperdollGraphics::DrawPaperdollButtons(const PaperdollController& paperdoll) {
  GameGraphics* game = gfx_.Game();
  if (!game) return;
  const platform::Point corner = paperdoll.Corner();
  offscreen_.BltFast(corner.x + kCloseAt.x, corner.y + kCloseAt.y,
                     game->Dialog(GameGraphics::kButtonSheet),
                     GameGraphics::ButtonCell(kCloseRow, paperdoll.Frame().closeHover ? 1 : 0),
                     platform::BltKey::SourceColourKey);
}

void PaperdollGraphics::DrawPaperdollTexts(const PaperdollController& paperdoll) {
  fonts_.SetFace(kTextFace);
  fonts_.SetSize(kTextSize);
  fonts_.SetColour(textColour_);
  // Dimmed while a slot is hovered.
  if (paperdoll.HoveredSlot() >= 0) fonts_.HalveColour();
  const platform::Point corner = paperdoll.Corner();
  const auto& texts = paperdoll.GetView().texts;
  // Each text is right-aligned at corner.x + 379, and its row follows its stored index, so the
  // class name at index 4 sits at y + 83.
  for (std::size_t i = 0; i < texts.size(); ++i)
    fonts_.DrawText(corner.x + kTextRight - fonts_.TextWidth(texts[i]), corner.y + kTextRows[i],
                    texts[i]);
}

}  // namespace windows
