/*
 * Draws the skills tab by passing the controller's grid and selection to a shared
 * IconGridGraphics, which is built with the skill cell rectangles. The redraw queries pass
 * straight through to the controller's flags.
 */
#include "ui/skill_panel_graphics.h"

#include <utility>

#include "graphics/gfx_controller.h"
#include "ui/frame_canvas.h"
#include "ui/skill_controller.h"

namespace ui {

using graphics::InterfaceGraphics;

SkillPanelGraphics::SkillPanelGraphics(SkillController& skills, graphics::GfxController& gfx,
                                       FrameCanvas& canvas, IconGridSources sources)
    : skills_(skills),
      canvas_(canvas),
      grid_(gfx, canvas, std::move(sources), &InterfaceGraphics::SkillCellRect) {}

bool SkillPanelGraphics::TakeRedraw() {
  return skills_.TakeRedraw();
}

bool SkillPanelGraphics::TakeButtonsRedraw() {
  return skills_.TakeButtonsRedraw();
}

void SkillPanelGraphics::DrawButtons() {
  grid_.DrawButtons(skills_.Grid());
}

void SkillPanelGraphics::DrawPanel() {
  const IconGridSelection selection{skills_.LastColumn(), skills_.SelectedIcon(),
                                    skills_.SelectedName(), skills_.SelectedLevel()};
  // When the grid is not drawn, the texts are skipped as well.
  if (!grid_.DrawGrid(skills_.Grid(), selection, skills_)) return;
  canvas_.WindowTextBlock([&] { grid_.DrawTexts(selection); });
}

}  // namespace ui
