#pragma once

#include "ui/icon_grid_graphics.h"
#include "ui/panel_tab_view.h"

namespace graphics {
class GfxController;
}

namespace ui {

class FrameCanvas;
class SkillController;

// The skills tab on the bottom panel: the shared grid drawing, without a
// tooltip.
class SkillPanelGraphics final : public PanelTabView {
 public:
  SkillPanelGraphics(SkillController& skills, graphics::GfxController& gfx, FrameCanvas& canvas,
                     IconGridSources sources);

  bool TakeRedraw() override;
  // The icons and bars, then the texts in a text block of their own.
  void DrawPanel() override;
  bool TakeButtonsRedraw() override;
  void DrawButtons() override;

 private:
  SkillController& skills_;
  FrameCanvas& canvas_;
  IconGridGraphics grid_;
};

}  // namespace ui
