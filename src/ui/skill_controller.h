#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "ui/icon_grid.h"
#include "ui/panel_tabs.h"

namespace core {
class SfxControllerService;
class WinRegister;
}  // namespace core
namespace protocol {
class PacketOperator;
}
namespace world {
class SkillValues;
struct SkillValue;
}  // namespace world

namespace ui {

// A cell entry of the skills tab; the same fields as the spell book's.
using SkillItem = SpellItem;

// What the skills tab reaches. Any may be missing; what it serves is then
// left out.
struct SkillControllerServices {
  core::ServicePtr<const world::SkillValues> skills{"ui::SkillControllerServices::skills"};
  core::ServicePtr<core::WinRegister> layout{"ui::SkillControllerServices::layout"};
  core::ServicePtr<core::SfxControllerService> sfx{"ui::SkillControllerServices::sfx"};
  core::ServicePtr<protocol::PacketOperator> requests{"ui::SkillControllerServices::requests"};
  // The own skill points.
  core::Hook<std::int32_t()> skillPoints{"ui::SkillControllerServices::skillPoints"};
  core::Hook<void(std::int32_t kind, const std::string& text)> statusMessage{
      "ui::SkillControllerServices::statusMessage"};
  core::Hook<void(std::int32_t buttons, std::int32_t purpose, const std::string& caption,
                  const std::string& text)>
      showMessage{"ui::SkillControllerServices::showMessage"};
  // Typing off while the message box asks.
  core::Hook<void()> disableTyping{"ui::SkillControllerServices::disableTyping"};
  // The main window's drag-image flag.
  core::Hook<void(bool)> setDragImage{"ui::SkillControllerServices::setDragImage"};
};

// The skills tab of the bottom panel: the spell book's grid (layout store
// section 3), where skills are picked up at once, dropped, selected and
// trained but never used. No message fills it; the server's messages remove
// skills, set their levels and reset it, and the skill master asks it what
// is known. It never draws: the skills drawing reads its grid and getters.
class SkillController final : public BookTab {
 public:
  static constexpr std::int32_t kTrainingPurpose = 19;

  explicit SkillController(SkillControllerServices services)
      : services_(std::move(services)),
        grid_({kTrainingPurpose, services_.showMessage, services_.disableTyping,
               services_.requests}) {}

  bool HasSkill(std::int32_t id) const { return grid_.Has(id); }
  bool RemoveSkill(std::int32_t id) { return grid_.Remove(id); }
  bool SetLevel(std::int32_t id, std::int32_t level);
  void Reset() override;
  // Every value of the section, the id in the cell or 0.
  void SaveLayout();

  // The pointer, the wheel and the 120 ms step.
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;
  void MouseUp() override;
  void MouseMove(std::int32_t x, std::int32_t y) override;
  void PageUp() { grid_.PageUp(); }
  void PageDown() { grid_.PageDown(); }
  void ScrollUp() override { PageUp(); }
  void ScrollDown() override { PageDown(); }
  void Tick();
  // The training question was confirmed.
  void ConfirmTraining() { grid_.ConfirmTraining(); }
  void EndDrag();

  // The grid; tests fill it, since play never does.
  IconGrid& Grid() { return grid_; }
  const IconGrid& Grid() const { return grid_; }
  std::int32_t GetPage() const { return grid_.Page(); }
  std::int32_t GetPageThumb() const { return grid_.PageThumb(); }
  std::int32_t GetTrainBlink() const { return grid_.TrainBlink(); }
  bool IsDragging() const { return grid_.IsDragging(); }
  bool SelectionShown() const { return selectionShown_ != 0; }
  std::int32_t SelectedSkill() const { return selectedSkill_; }
  std::int32_t SelectedIcon() const { return selectedIcon_; }
  std::int32_t SelectedLevel() const { return selectedLevel_; }
  const std::string& SelectedName() const { return selectedName_; }
  std::int32_t LastColumn() const { return lastColumn_; }
  const std::string& HoveredName() const { return hoveredName_; }
  bool TakeRedraw() { return grid_.TakeRedraw(); }
  bool TakeButtonsRedraw() { return grid_.TakeButtonsRedraw(); }
  bool TakeDragRedraw() { return grid_.TakeDragRedraw(); }
  void Invalidate() override { grid_.MarkContent(); }
  void MarkChanged() override { grid_.MarkContent(); }

 private:
  const world::SkillValue* Record(std::int32_t id) const;
  void Select(const world::SkillValue& record, const SkillItem& entry);
  void PressCell(std::int32_t x, std::int32_t y, bool otherButton);
  void Sound(std::int32_t n) const;
  void SetDragImage(bool on) const;
  std::int32_t SkillPoints() const { return services_.skillPoints ? services_.skillPoints() : 0; }

  SkillControllerServices services_;
  IconGrid grid_;
  std::string hoveredName_;
  std::uint8_t selectionShown_ = 0;
  std::string selectedName_;
  std::int32_t selectedSkill_ = -1;
  std::int32_t selectedIcon_ = -1;
  std::int32_t selectedLevel_ = 0;
  std::int32_t lastColumn_ = -1;
};

}  // namespace ui
