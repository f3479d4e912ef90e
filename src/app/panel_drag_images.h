/*
 * Routes each drag-image call to the right bottom-panel page. Inventory calls go to another
 * DragImageService, which is passed the panel. For spells and skills, the redraw flag comes from
 * the controller, while drawing and undoing go to its icon drag image.
 */
#pragma once

#include "core/client_assembly.h"
#include "ui/icon_drag_image.h"
#include "ui/skill_controller.h"
#include "ui/spell_controller.h"

namespace app {

// The drag images of the bottom panel's pages: the inventory's, drawn by the
// item screen, and the spell book's and the skills tab's.
class PanelDragImages final : public core::DragImageService {
 public:
  PanelDragImages(core::DragImageService& inventory, ui::SpellController& spells,
                  ui::IconDragImage& spellImage, ui::SkillController& skills,
                  ui::IconDragImage& skillImage)
      : inventory_(inventory),
        spells_(spells),
        spellImage_(spellImage),
        skills_(skills),
        skillImage_(skillImage) {}

  // A panel value not listed falls through to false.
  bool TakeDragRedraw(Panel panel) override {
    switch (panel) {
      case Panel::Inventory:
        // The inventory service receives the panel itself, unlike the spell and skill controllers.
        return inventory_.TakeDragRedraw(panel);
      case Panel::Spells:
        return spells_.TakeDragRedraw();
      case Panel::Skills:
        return skills_.TakeDragRedraw();
    }
    return false;
  }
  // A panel value not listed draws nothing, and UndoDrag likewise undoes nothing.
  void DrawDrag(Panel panel) override {
    switch (panel) {
      case Panel::Inventory:
        inventory_.DrawDrag(panel);
        break;
      case Panel::Spells:
        spellImage_.Draw();
        break;
      case Panel::Skills:
        skillImage_.Draw();
        break;
    }
  }
  void UndoDrag(Panel panel) override {
    switch (panel) {
      case Panel::Inventory:
        inventory_.UndoDrag(panel);
        break;
      case Panel::Spells:
        spellImage_.Undo();
        break;
      case Panel::Skills:
        skillImage_.Undo();
        break;
    }
  }

 private:
  core::DragImageService& inventory_;
  ui::SpellController& spells_;
  ui::IconDragImage& spellImage_;
  ui::SkillController& skills_;
  ui::IconDragImage& skillImage_;
};

}  // namespace app
