#pragma once

#include "core/client_assembly.h"
#include "ui/spell_controller.h"
#include "ui/icon_drag_image.h"

namespace app {

// The drag images of the bottom panel's pages that are built: the spell
// book's. The inventory's and the skills' are drawn by nothing yet.
class PanelDragImages final : public core::DragImageService {
 public:
  PanelDragImages(ui::SpellController& spells, ui::IconDragImage& spellImage)
      : spells_(spells), spellImage_(spellImage) {}

  bool TakeDragRedraw(Panel panel) override {
    return panel == Panel::Spells && spells_.TakeDragRedraw();
  }
  void DrawDrag(Panel panel) override {
    if (panel == Panel::Spells) spellImage_.Draw();
  }
  void UndoDrag(Panel panel) override {
    if (panel == Panel::Spells) spellImage_.Undo();
  }

 private:
  ui::SpellController& spells_;
  ui::IconDragImage& spellImage_;
};

}  // namespace app
