/*
 * Draws the friends and ignore window in three passes, each reading the SocialController's state
 * at the moment it is called. The first pass draws the picture, the hovered row's highlight and
 * the scroll strip. The second draws the close and add buttons, and the third draws the title and
 * the names on screen. Every position is the window's corner plus a fixed offset, so a dragged
 * window moves as one piece. The interface and game pictures are fetched through hooks on each
 * call; while a hook yields null, the parts drawn from it are skipped, but the background and the
 * texts are still drawn.
 */
#include "windows/social_graphics.h"

#include <algorithm>
#include <string>

#include "graphics/game_graphics.h"
#include "graphics/interface_graphics.h"
#include "protocol/text_services.h"
#include "themes/file_themes.h"
#include "ui/frame_canvas.h"
#include "windows/social_controller.h"

namespace windows {

using graphics::GameGraphics;
using graphics::InterfaceGraphics;
using themes::ThemeColorSlot;

void SocialGraphics::DrawSocialWindow() {
  const platform::Point at = social_.Corner();
  background_.Draw(s_.canvas, at);
  const InterfaceGraphics* ui = s_.interfacePictures();
  // The background is already drawn at this point; without the interface sheets only the highlight
  // and the scroll strip are left out.
  if (ui == nullptr) return;
  // A HoverRow below 0 means no row is hovered; row n sits kFirstRowTop + kRowHeight × n below the
  // corner.
  if (social_.HoverRow() >= 0)
    s_.canvas.ScreenAlphaBlit(
        at.x + 16,
        at.y + SocialController::kFirstRowTop + SocialController::kRowHeight * social_.HoverRow(),
        ui->Surface(InterfaceGraphics::kPartsSheet), kHighlightRect, kHighlightLevel);
  const platform::Surface& strip = ui->Surface(InterfaceGraphics::kScrollParts);
  const int column = at.x + SocialController::kScrollLeft;
  s_.canvas.ScreenBlit(column, at.y + SocialController::kUpArrow.top, strip,
                       InterfaceGraphics::IconCellRect(social_.UpHover() ? kUpLitCell : kUpCell),
                       false);
  s_.canvas.ScreenBlit(
      column, at.y + SocialController::kDownArrow.top, strip,
      InterfaceGraphics::IconCellRect(social_.DownHover() ? kDownLitCell : kDownCell), false);
  // The thumb's track starts 60 below the corner, and GetThumbOffset moves the thumb down from
  // there.
  s_.canvas.ScreenBlit(column, at.y + 60 + social_.GetThumbOffset(), strip,
                       InterfaceGraphics::IconCellRect(kThumbCell), false);
}

void SocialGraphics::DrawSocialButtons() {
  const GameGraphics* game = s_.gamePictures();
  if (game == nullptr) return;
  const platform::Point at = social_.Corner();
  const platform::Surface& sheet = game->Dialog(GameGraphics::kButtonSheet);
  // Both buttons sit on the same line, 252 below the corner; the second cell index picks the lit
  // cell while the pointer is over the button.
  s_.canvas.ScreenBlit(at.x + 144, at.y + 252, sheet,
                       GameGraphics::ButtonCell(kCloseButtonRow, social_.CloseHover() ? 1 : 0),
                       true);
  s_.canvas.ScreenBlit(at.x + 48, at.y + 252, sheet,
                       GameGraphics::ButtonCell(kAddButtonRow, social_.AddHover() ? 1 : 0), true);
}

void SocialGraphics::DrawSocialTexts() {
  const platform::Point at = social_.Corner();
  const std::vector<std::string>& names = social_.Shown();
  const platform::Colour plain = s_.theme.GetColor(ThemeColorSlot::Dialog);
  s_.canvas.SetFont(kFace, kSize, plain);
  // The count in brackets is for the whole shown list, not only the rows on screen.
  s_.canvas.Text(at.x + 22, at.y + 17, social_.Title() + " [" + std::to_string(names.size()) + "]");
  // A negative scroll top is clamped to 0 before the unsigned cast. The end never passes the
  // list's size, so a short last page draws fewer rows.
  const std::size_t first = static_cast<std::size_t>(std::max(social_.GetScrollTop(), 0));
  const std::size_t end = std::min(names.size(), first + SocialController::kRows);
  // Only the friends list is coloured by online state; the other list keeps the plain dialog
  // colour.
  const bool friends = social_.ShownList() == SocialController::kFriends;
  for (std::size_t i = first; i < end; ++i) {
    platform::Colour colour = plain;
    if (friends)
      colour = s_.theme.GetColor(social_.IsOnline(names[i]) ? ThemeColorSlot::DialogLinkOver
                                                            : ThemeColorSlot::DialogLink);
    // The font is set again for each row because the colour can change from one row to the next.
    s_.canvas.SetFont(kFace, kSize, colour);
    // Rows are placed by their index on screen (i - first), not by their index in the list.
    s_.canvas.Text(at.x + 22,
                   at.y + 48 + SocialController::kRowHeight * static_cast<int>(i - first),
                   protocol::TextServices::Capitalize(names[i]));
  }
}

}  // namespace windows
