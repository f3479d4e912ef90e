/*
 * Draws the game bar strip onto the off-screen surface from the bars' levels and shown flags, then
 * writes the exact numbers from the status over each shown bar. Draw does nothing unless a sheet
 * set exists and the bars' redraw flag was set. Taking the flag clears it, so one change leads to
 * one drawing.
 */
#include "ui/game_bar_graphics.h"

#include <string>

#include "graphics/interface_graphics.h"
#include "ui/frame_canvas.h"
#include "ui/game_bars.h"
#include "ui/status_controller.h"

namespace ui {

using graphics::InterfaceGraphics;

void GameBarGraphics::DrawStrip(FrameCanvas& canvas, const InterfaceGraphics& sheets,
                                const std::array<std::int32_t, 4>& levels,
                                const std::array<bool, 4>& shown) {
  // Every part of the strip comes from the one bar sheet and is keyed, so black areas of the sheet
  // leave the screen showing through.
  const platform::Surface& bars = sheets.Surface(InterfaceGraphics::kBarSheet);
  canvas.ScreenBlit(55, 0, bars, InterfaceGraphics::kFirstBarButtonRect, true);
  canvas.ScreenBlit(77, 0, bars, InterfaceGraphics::kSecondBarButtonRect, true);
  canvas.ScreenBlit(101, 0, bars, InterfaceGraphics::kBarFramesRect, true);
  // The fills are drawn after the frames, so they lie on top of them; each rectangle comes from
  // the bar's index and its level.
  for (std::size_t bar = 0; bar < 4; ++bar) {
    // An empty fill is no rectangle at all: nothing to draw.
    if (levels[bar] > 0)
      canvas.ScreenBlit(kFillX[bar], kFillY, bars,
                        InterfaceGraphics::GameBarRect(static_cast<int>(bar), levels[bar]), true);
  }
  // The backdrops come after the fills, so a shown bar's number backdrop covers part of its fill.
  for (std::size_t bar = 0; bar < 4; ++bar)
    if (shown[bar])
      canvas.ScreenBlit(kBackdropX[bar], kBackdropY, bars,
                        InterfaceGraphics::kBarNumberBackdropRect, true);
}

void GameBarGraphics::Draw(const InterfaceGraphics* sheets) {
  // With no sheets the check stops before the flag is taken, so the flag stays set and a later
  // frame still draws.
  if (!sheets || !bars_.TakeRedraw()) return;
  std::array<bool, 4> shown{};
  for (int bar = 0; bar < 4; ++bar) shown[static_cast<std::size_t>(bar)] = bars_.Shown(bar);
  DrawStrip(canvas_, *sheets, bars_.Levels(), shown);
  if (bars_.AnyShown()) canvas_.WindowTextBlock([this] { DrawTexts(); });
}

void GameBarGraphics::DrawTexts() {
  // Face 1 at size 8, in the top bar colour given at construction.
  canvas_.SetFont(1, 8, colour_);
  // The first three bars show value over maximum, for example HP 35 of 50 gives "35/50". The
  // fourth shows only the experience still needed.
  const std::string numbers[] = {
      std::to_string(status_.HP()) + "/" + std::to_string(status_.MaxHP()),
      std::to_string(status_.TP()) + "/" + std::to_string(status_.MaxTP()),
      std::to_string(status_.SP()) + "/" + std::to_string(status_.MaxSP()),
      std::to_string(status_.ExperienceToNext())};
  for (std::size_t bar = 0; bar < 4; ++bar)
    if (bars_.Shown(static_cast<int>(bar))) canvas_.Text(kNumberX[bar], kNumberY, numbers[bar]);
}

}  // namespace ui
