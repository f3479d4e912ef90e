/*
 * Draws the jukebox window from the controller's state in three passes. The window pass draws the
 * background, the hovered row's highlight and the two row icons. The button pass draws the close
 * button in its hover state. The text pass draws the play state, the chosen song and the price.
 * Each pass reads the corner afresh, so a dragged window is drawn where it now stands.
 */
#include "windows/jukebox_graphics.h"

#include "graphics/game_graphics.h"
#include "graphics/interface_graphics.h"
#include "themes/file_themes.h"
#include "ui/frame_canvas.h"
#include "windows/jukebox_controller.h"

namespace windows {

using graphics::GameGraphics;
using graphics::InterfaceGraphics;

// The background is drawn before the interface check, so it still shows without the interface
// pictures.
void JukeboxGraphics::DrawJukeboxWindow() {
  const platform::Point at = jukebox_.Corner();
  background_.Draw(s_.canvas, at);
  const InterfaceGraphics* ui = s_.interfacePictures ? s_.interfacePictures() : nullptr;
  if (ui == nullptr) return;
  const platform::Surface& parts = ui->Surface(InterfaceGraphics::kPartsSheet);
  // The highlight steps by 37, as the rows do: row 0 at y + 58, row 1 at y + 95.
  if (jukebox_.HoverRow() >= 0)
    s_.canvas.ScreenAlphaBlit(at.x + 19, at.y + 58 + 37 * jukebox_.HoverRow(), parts,
                              kHighlightRect, kHighlightLevel);
  s_.canvas.ScreenBlit(at.x + 26, at.y + 61, parts, GameGraphics::IconCell(kSongIcon), false);
  s_.canvas.ScreenBlit(at.x + 26, at.y + 98, parts, GameGraphics::IconCell(kPlayIcon), false);
}

void JukeboxGraphics::DrawJukeboxButtons() {
  // Without the game pictures, no button is drawn.
  const GameGraphics* game = s_.gamePictures ? s_.gamePictures() : nullptr;
  if (game == nullptr) return;
  const platform::Point at = jukebox_.Corner();
  s_.canvas.ScreenBlit(at.x + 92, at.y + 158, game->Dialog(GameGraphics::kButtonSheet),
                       GameGraphics::ButtonCell(kCloseLabel, jukebox_.CloseHover() ? 1 : 0), true);
}

// Missing texts read as empty strings. A requester name shorter than kShortestName (4) is left out
// of the playing state.
void JukeboxGraphics::DrawJukeboxTexts() {
  const platform::Point at = jukebox_.Corner();
  const auto text = [this](int n) { return s_.text ? s_.text(n) : std::string(); };
  s_.canvas.SetFont(kFace, kSize, s_.theme.GetColor(themes::ThemeColorSlot::Dialog));
  std::string state = text(kIdle);
  if (jukebox_.Busy()) {
    state = text(kPlaying);
    if (jukebox_.Requester().size() >= JukeboxController::kShortestName)
      state += " (" + jukebox_.Requester() + ")";
  }
  s_.canvas.Text(at.x + 24, at.y + 22, state);
  s_.canvas.Text(at.x + 76, at.y + 64, text(kSongRow));
  // Song names are numbered 1 to 20, while Song() is 0 to 19.
  const std::string song = songName_ ? songName_(jukebox_.Song() + 1) : std::string();
  s_.canvas.Text(at.x + 76, at.y + 78, text(kSongLabel) + " : " + song);
  s_.canvas.Text(at.x + 76, at.y + 101, text(kPlayRow));
  s_.canvas.Text(at.x + 76, at.y + 115, text(kSongLabel) + " : 25 " + jukebox_.GoldName());
}

}  // namespace windows
