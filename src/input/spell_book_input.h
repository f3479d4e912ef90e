#pragma once

#include <cstdint>
#include <optional>

#include "input/map_click_services.h"
#include "platform/geometry.h"
#include "ui/spell_controller.h"

namespace windows {
class HotkeysController;
}

namespace input {

struct PanelDrags;
class PopupConfirms;

// The spell book as the mouse reaches it past its own page: the armed spell
// that a press on the map view aims and the chant that press starts, the
// spell carried at the pointer and where it lands, and the confirm of the
// training question. The hotkey bar may be missing; a carried spell then
// lands nowhere but back in the book.
class SpellBookInput final : public SpellControllerService {
 public:
  static constexpr std::int32_t kTrainingPurpose = ui::SpellController::kTrainingPurpose;

  SpellBookInput(ui::SpellController& spells, windows::HotkeysController* hotkeys)
      : spells_(spells), hotkeys_(hotkeys) {}

  bool IsCasting() const override { return spells_.IsCasting(); }
  std::optional<SpellSelection> Selection() const override;
  void ClearSelection() override { spells_.ClearSelection(); }
  void BeginChant(std::int32_t spell, std::int32_t targetKind, std::int32_t target,
                  bool immediate) override {
    spells_.BeginChant(spell, targetKind, target, immediate);
  }

  // Fills in the spell half of the panel drags.
  void ConnectDrags(PanelDrags& drags);
  // A press on the map view while a spell is carried: with the left button
  // the shown hotkey bar takes it, into the slot under the press or else its
  // first. The bottom panel's press that follows ends the drag.
  void DropOnPress(std::int32_t x, std::int32_t y, bool otherButton);
  // The button let go while a spell is carried: the bar takes it when the
  // pointer lies over its drop area; anywhere else the drag stays the book's.
  void DropOnRelease(platform::Point at);
  // The training question's confirm sends the training and closes the box.
  void ConnectConfirms(PopupConfirms& confirms);

 private:
  ui::SpellController& spells_;
  windows::HotkeysController* hotkeys_;
};

}  // namespace input
