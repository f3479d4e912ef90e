/*
 * Draws the stats window in three passes at the controller's corner: the picture with a column of
 * row icons, then the close button, then the title with each row's label and value. Row values are
 * read from StatController::RowValue at every drawing, so nothing is cached here. The icons and
 * the button are skipped while their picture hooks yield null.
 */
#include "windows/stat_graphics.h"

#include "graphics/game_graphics.h"
#include "graphics/interface_graphics.h"
#include "themes/file_themes.h"
#include "ui/frame_canvas.h"
#include "windows/stat_controller.h"

namespace windows {

using graphics::GameGraphics;
using graphics::InterfaceGraphics;

void StatGraphics::DrawStatWindow() {
  const platform::Point at = stats_.Corner();
  background_.Draw(s_.canvas, at);
  const InterfaceGraphics* ui = s_.interfacePictures();
  if (ui == nullptr) return;
  const platform::Surface& grid = ui->Surface(InterfaceGraphics::kIconGrid);
  // Row i's top is kRowTop + kRowHeight × i, so row 7 sits 48 + 112 = 160 below the corner. The
  // texts use the same formula, so labels line up with icons.
  for (int i = 0; i < StatController::kRows; ++i) {
    const int y = at.y + kRowTop + kRowHeight * i;
    s_.canvas.ScreenBlit(at.x + 22, y, grid, InterfaceGraphics::IconGridRect(0, 0), true);
    if (i < kRowsWithSecondIcon)
      s_.canvas.ScreenBlit(at.x + 142, y, grid, InterfaceGraphics::IconGridRect(1, 0), true);
  }
}

void StatGraphics::DrawStatButtons() {
  const GameGraphics* game = s_.gamePictures();
  if (game == nullptr) return;
  const platform::Point at = stats_.Corner();
  s_.canvas.ScreenBlit(at.x + 96, at.y + 212, game->Dialog(GameGraphics::kButtonSheet),
                       GameGraphics::ButtonCell(kCloseButtonRow, stats_.CloseHover() ? 1 : 0),
                       true);
}

void StatGraphics::DrawStatTexts() {
  const platform::Point at = stats_.Corner();
  // A missing text hook leaves labels empty.
  const auto text = [this](std::int32_t n) { return s_.text ? s_.text(n) : std::string(); };
  s_.canvas.SetFont(kFace, kSize, s_.theme.GetColor(themes::ThemeColorSlot::Dialog));
  s_.canvas.Text(at.x + 22, at.y + 17, text(kTitleText));
  for (int i = 0; i < StatController::kRows; ++i) {
    const int y = at.y + kRowTop + kRowHeight * i;
    // Labels are consecutive text numbers, from 288 for row 0 to 295 for row 7.
    s_.canvas.Text(at.x + 40, y, text(kFirstRowText + i));
    s_.canvas.Text(at.x + 160, y, std::to_string(stats_.RowValue(i)));
  }
}

}  // namespace windows
