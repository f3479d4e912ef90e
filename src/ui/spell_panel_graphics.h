#pragma once

#include "ui/icon_grid_graphics.h"
#include "ui/panel_tab_view.h"

namespace graphics {
class GfxController;
}

namespace ui {

class FrameCanvas;
class SpellController;

// The spell book tab on the bottom panel: the shared grid drawing, and the
// hovered spell's tooltip over it while nothing is carried.
class SpellPanelGraphics final : public PanelTabView {
 public:
  SpellPanelGraphics(SpellController& spells, graphics::GfxController& gfx, FrameCanvas& canvas,
                     IconGridSources sources);

  bool TakeRedraw() override;
  // The icons and bars, then the texts in a text block of their own.
  void DrawPanel() override;
  bool TakeButtonsRedraw() override;
  void DrawButtons() override;

 private:
  IconGridSelection Selection() const;

  SpellController& spells_;
  graphics::GfxController& gfx_;
  FrameCanvas& canvas_;
  IconGridGraphics grid_;
};

}  // namespace ui
