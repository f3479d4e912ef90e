/*
 * Draws the boss popup and the boss health bars onto the frame canvas from the interface sheets.
 * Draw does nothing without sheets, paints the popup first and then stacks one row per active bar
 * in index order. Each bar's name is rendered into its own surface in names_ and reused until the
 * name changes. DrawBar places the grade marks, the faded name and the health fill relative to
 * that rendered name's width.
 */
#include "ui/boss_bar_graphics.h"

#include "graphics/game_graphics.h"
#include "graphics/interface_graphics.h"
#include "ui/boss_bars.h"
#include "ui/frame_canvas.h"

namespace ui {

using graphics::InterfaceGraphics;

namespace {

// Texts go onto the off-screen surface; the blits take view coordinates.
constexpr int kViewLeft = graphics::GameGraphics::kViewPlacement.left;
constexpr int kViewTop = graphics::GameGraphics::kViewPlacement.top;
constexpr platform::Colour kWhite = platform::RgbColour(255, 255, 255);
constexpr platform::Colour kPopupNameColour = platform::RgbColour(196, 196, 187);

// Blink states pick 9-pixel cells side by side: state 0 spans x 207 to 216, state 1 spans 216 to
// 225.
constexpr platform::Rect MarkRect(int blinkState) {
  return {207 + 9 * blinkState, 0, 216 + 9 * blinkState, 9};
}

}  // namespace

void BossBarGraphics::Draw(const InterfaceGraphics* sheets) {
  if (!sheets) return;
  if (popup_.IsShown()) DrawPopup(*sheets);
  if (bars_.AnyVisible()) DrawBars(*sheets);
}

void BossBarGraphics::DrawBars(const InterfaceGraphics& sheets) {
  int row = 0;
  for (int i = 0; i < BossBars::kCount; ++i) {
    const BossBar& bar = bars_.Bar(i);
    // Inactive bars and those without an npc index take no row, so the visible bars close up
    // without gaps.
    if (!bar.active || bar.npcIndex < 0) continue;
    DrawBar(sheets, i, BossBars::kAnchorX, BossBars::kAnchorY + row);
    row += BossBars::kRowStep;
  }
}

const BossBarGraphics::PaintedName& BossBarGraphics::Paint(int index, const std::string& name) {
  PaintedName& painted = names_.at(static_cast<std::size_t>(index));
  // A width above 0 shows the entry was painted before; with the same name, the cached surface is
  // returned untouched.
  if (painted.width > 0 && painted.name == name) return painted;
  painted.surface.Clear();
  painted.name = name;
  // Twenty pixels are added to the text width; if BeginTextOn fails, the surface stays blank but
  // still counts as painted with width 20.
  painted.width = 20;
  if (canvas_.BeginTextOn(painted.surface)) {
    canvas_.SetFont(1, 8, kWhite);
    painted.width += canvas_.TextWidth(name);
    canvas_.Text(0, 0, name);
    canvas_.EndText();
  }
  return painted;
}

void BossBarGraphics::DrawBar(const InterfaceGraphics& sheets, int index, int x, int y) {
  const BossBar& bar = bars_.Bar(index);
  if (!bar.painted) return;
  const platform::Surface& sheet = sheets.Surface(InterfaceGraphics::kBossBar);
  canvas_.HalfBlit(x - 9, y + 7, sheet, InterfaceGraphics::BossBarStripRect(0));
  const PaintedName& name = Paint(index, bar.name);
  // The name ends at x + 10 * gradeMarks + kNameRoom, whatever its width, because left shrinks as
  // the name widens.
  const int left = kNameRoom - name.width;
  for (int m = 0; m < bar.gradeMarks; ++m)
    canvas_.Blit(x + 10 * m + left + 3, y + 3, sheet, MarkRect(bar.blinkState));
  canvas_.AlphaBlit(x + 10 * bar.gradeMarks + left, y - 8, name.surface,
                    {0, 0, name.width, kNameHeight}, kNameAlpha - kNameBlinkFade * bar.blinkState);
  // A bar that is not dying and has no known health shows the full fill from colour row 3.
  if (!bar.dying && !bar.healthKnown && bar.health <= 0) {
    canvas_.Blit(x + 4, y + 17, sheet, InterfaceGraphics::BossBarFillRect(100, 3));
    return;
  }
  // The fill is right-aligned: each missing point moves it 2 pixels right, so health 60 starts at
  // x + 84.
  if (bar.health > 0)
    canvas_.Blit(x + 2 * (100 - bar.health) + 4, y + 17, sheet,
                 InterfaceGraphics::BossBarFillRect(bar.health, BossBar::ColourRow(bar.health)));
}

void BossBarGraphics::DrawPopup(const InterfaceGraphics& sheets) {
  const platform::Surface& sheet = sheets.Surface(InterfaceGraphics::kPopupSheet);
  const int x = popup_.X();
  const int y = popup_.Y();
  canvas_.Blit(x, y, sheet, InterfaceGraphics::PopupFrameRect());
  canvas_.WindowTextBlock([&] {
    const auto centred = [&](const std::string& text, int top, platform::Colour colour) {
      canvas_.SetFont(0, 8, colour);
      // Texts are centred on x + 100 and go to the off-screen surface, so they need the view
      // offsets that the blits leave out.
      canvas_.Text(kViewLeft + x + 100 - canvas_.TextWidth(text) / 2, kViewTop + y + top, text);
    };
    centred(popup_.Headline(), 6, kWhite);
    centred(popup_.Text(), 17, kPopupNameColour);
  });
  canvas_.Blit(x + 16, y + 12, sheet, InterfaceGraphics::PopupGlyphRect(popup_.Glyph()));
}

}  // namespace ui
