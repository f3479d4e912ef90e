/*
 * Adapts the spell controller to the map view's spell service and to the panel drags. The service
 * methods forward to the controller, while ConnectDrags and ConnectConfirms install lambdas that
 * capture this, so the object must outlive the drags and the registry.
 */
#include "input/spell_book_input.h"

#include "input/panel_drags.h"
#include "input/popup_confirms.h"
#include "windows/hotkeys_controller.h"

namespace input {

std::optional<SpellSelection> SpellBookInput::Selection() const {
  if (!spells_.IsArmed()) return std::nullopt;
  return SpellSelection{spells_.SelectedSpell(), spells_.SelectedType(),
                        spells_.SelectedTargetRestriction()};
}

void SpellBookInput::ConnectDrags(PanelDrags& drags) {
  drags.spellHeld = [this] { return spells_.IsDragging(); };
  drags.dropSpell = [this](std::int32_t x, std::int32_t y, bool otherButton) {
    DropOnPress(x, y, otherButton);
  };
  drags.releaseSpell = [this](platform::Point at) { DropOnRelease(at); };
}

void SpellBookInput::DropOnPress(std::int32_t x, std::int32_t y, bool otherButton) {
  // A press with the other button, no spell being dragged, or a hotkey bar that is missing or
  // closed leaves the spell where it is.
  if (otherButton || !spells_.IsDragging() || !hotkeys_ || !hotkeys_->IsOpen()) return;
  hotkeys_->DropSpell(spells_.DraggedSpell(), {x, y});
}

void SpellBookInput::DropOnRelease(platform::Point at) {
  if (!spells_.IsDragging() || !hotkeys_ || !hotkeys_->OverDropArea(at)) return;
  hotkeys_->DropSpell(spells_.DraggedSpell(), at);
}

void SpellBookInput::ConnectConfirms(PopupConfirms& confirms) {
  confirms.OnMessage(kTrainingPurpose, [this]() -> std::optional<PopupClose> {
    spells_.ConfirmTraining();
    return PopupClose{};
  });
}

}  // namespace input
