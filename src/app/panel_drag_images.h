#pragma once

#include "core/client_assembly.h"
#include "ui/icon_drag_image.h"
#include "ui/skill_controller.h"
#include "ui/spell_controller.h"

namespace app {

// The drag images of the spell book and the skills tab; the item screen
// draws the inventory's.
class PanelDragImages final : public core::DragImageService {
 public:
  PanelDragImages(ui::SpellController& spells, ui::IconDragImage& spellImage,
                  ui::SkillController* skills, ui::IconDragImage* skillImage)
      : spells_(spells), spellImage_(spellImage), skills_(skills), skillImage_(skillImage) {}

  bool TakeDragRedraw(Panel panel) override {
    if (panel == Panel::Spells) return spells_.TakeDragRedraw();
    return panel == Panel::Skills && skills_ && skills_->TakeDragRedraw();
  }
  void DrawDrag(Panel panel) override {
    if (panel == Panel::Spells) spellImage_.Draw();
    if (panel == Panel::Skills && skillImage_) skillImage_->Draw();
  }
  void UndoDrag(Panel panel) override {
    if (panel == Panel::Spells) spellImage_.Undo();
    if (panel == Panel::Skills && skillImage_) skillImage_->Undo();
  }

 private:
  ui::SpellController& spells_;
  ui::IconDragImage& spellImage_;
  ui::SkillController* skills_;
  ui::IconDragImage* skillImage_;
};

}  // namespace app
