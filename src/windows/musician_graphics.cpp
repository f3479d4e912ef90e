/*
 * Loads the musician window's keyboard panel and lit-key sheet from one graphics module, and draws
 * them for a MusicianController that it only reads. It draws the panel at the controller's corner,
 * one 20-pixel key cell over the hovered column and row, and the close button from the game's
 * shared button sheet. Free empties both surfaces, and the window drawing skips empty ones.
 */
#include "windows/musician_graphics.h"

#include "graphics/cache_loader.h"
#include "graphics/game_graphics.h"
#include "ui/frame_canvas.h"
#include "windows/musician_controller.h"

namespace windows {

using graphics::GameGraphics;

platform::Size MusicianGraphics::Load() {
  const graphics::ModuleHandle module = s_.loader.GetModule(kFile);
  s_.loader.Load(module.get(), kNotesBitmap, notes_);
  // The panel is loaded last, so its result, not the notes' result, is returned.
  return s_.loader.Load(module.get(), kPanelBitmap, panel_);
}

void MusicianGraphics::Free() {
  panel_ = platform::Surface();
  notes_ = platform::Surface();
}

void MusicianGraphics::DrawMusicianWindow() {
  const platform::Point at = musician_.Corner();
  if (!panel_.IsEmpty())
    s_.canvas.ScreenBlit(at.x, at.y, panel_, {0, 0, panel_.Width(), panel_.Height()}, false);
  const int column = musician_.HoverColumn();
  const int row = musician_.HoverRow();
  // Column 2, row 1 blits the cell {40, 20, 60, 40} at the corner plus (55, 35). A negative index
  // means no key is hovered.
  if (column >= 0 && row >= 0 && !notes_.IsEmpty())
    s_.canvas.ScreenBlit(at.x + kLitKeyAt.x + 20 * column, at.y + kLitKeyAt.y + 20 * row, notes_,
                         NoteRect(column, row), false);
}

void MusicianGraphics::DrawMusicianButtons() {
  const GameGraphics* game = s_.gamePictures ? s_.gamePictures() : nullptr;
  if (game == nullptr) return;
  const platform::Point at = musician_.Corner();
  s_.canvas.ScreenBlit(at.x + 92, at.y + 82, game->Dialog(GameGraphics::kButtonSheet),
                       GameGraphics::ButtonCell(kCloseLabel, musician_.CloseHover() ? 1 : 0), true);
}

}  // namespace windows
