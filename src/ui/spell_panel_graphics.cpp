/*
 * Draws the spell book tab from SpellController's state through the shared icon grid drawing, with
 * the hovered spell's tooltip on top, and passes on the controller's redraw flags so the panel
 * knows when to draw.
 */
#include "ui/spell_panel_graphics.h"

#include <utility>

#include "graphics/gfx_controller.h"
#include "ui/frame_canvas.h"
#include "ui/spell_controller.h"
#include "ui/tooltip_drawing.h"

namespace ui {

using graphics::InterfaceGraphics;

// The shared grid drawing gets the spell book's cell rectangles from the interface graphics
// through this member pointer.
SpellPanelGraphics::SpellPanelGraphics(SpellController& spells, graphics::GfxController& gfx,
                                       FrameCanvas& canvas, IconGridSources sources)
    : spells_(spells),
      gfx_(gfx),
      canvas_(canvas),
      grid_(gfx, canvas, std::move(sources), &InterfaceGraphics::SpellCellRect) {}

bool SpellPanelGraphics::TakeRedraw() {
  return spells_.TakeRedraw();
}

bool SpellPanelGraphics::TakeButtonsRedraw() {
  return spells_.TakeButtonsRedraw();
}

void SpellPanelGraphics::DrawButtons() {
  grid_.DrawButtons(spells_.Grid());
}

// The grid's selection box shows the last column, the selected icon, its name and its level.
IconGridSelection SpellPanelGraphics::Selection() const {
  return {spells_.LastColumn(), spells_.SelectedIcon(), spells_.SelectedName(),
          spells_.SelectedLevel()};
}

void SpellPanelGraphics::DrawPanel() {
  const IconGridSelection selection = Selection();
  // When the grid drawing returns false, no tooltip or text is drawn either.
  if (!grid_.DrawGrid(spells_.Grid(), selection, spells_)) return;
  const InterfaceGraphics& ui = *gfx_.Interface();
  // The tooltip is hidden while a spell is carried at the pointer.
  const bool tooltipShown = spells_.HoverOn() && !spells_.IsDragging();
  if (tooltipShown) TooltipDrawing::DrawFrame(canvas_, ui, spells_.GetTooltip());
  // The tooltip frame is drawn before this text block, so its text lands on top of it.
  canvas_.WindowTextBlock([&] {
    grid_.DrawTexts(selection);
    if (tooltipShown) TooltipDrawing::DrawText(canvas_, spells_.GetTooltip());
  });
}

}  // namespace ui
