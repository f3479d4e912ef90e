/*
 * Runs the skills tab on top of an IconGrid. Pointer moves set the hover and the status text. A
 * press on a skill puts it straight into a drag, a later press drops it into a cell and saves the
 * layout, and presses elsewhere reach the page bar and the training button. The selection fields
 * copy the picked skill's record for the drawing to read. Every service may be absent, and each
 * helper checks its own before use.
 */
#include "ui/skill_controller.h"

#include <limits>

#include "core/sound_service.h"
#include "core/win_register.h"
#include "protocol/packet_operator.h"
#include "world/skill_values.h"

namespace ui {
namespace {

constexpr std::int32_t kPickSound = 20;
constexpr std::int32_t kDropSound = 40;

}  // namespace

const world::SkillValue* SkillController::Record(std::int32_t id) const {
  // Ids start at 1, so id 1 reads element 0. An id of 0 or less, or one above Count, gives null.
  if (!services_.skills || id < 1 || id > services_.skills->Count()) return nullptr;
  return &services_.skills->GetAt(id - 1);
}

void SkillController::Sound(std::int32_t n) const {
  if (services_.sfx) services_.sfx->PlayEffectFull(n);
}

void SkillController::SetDragImage(bool on) const {
  if (services_.setDragImage) services_.setDragImage(on);
}

bool SkillController::SetLevel(std::int32_t id, std::int32_t level) {
  if (!grid_.SetLevel(id, level)) return false;
  // Keeps the shown level of the selected skill in step with the grid.
  if (id == selectedSkill_) selectedLevel_ = level;
  return true;
}

void SkillController::Reset() {
  grid_.Reset();
  hoveredName_.clear();
  selectionShown_ = 0;
  selectedSkill_ = -1;
  selectedIcon_ = -1;
  lastColumn_ = -1;
}

void SkillController::SaveLayout() {
  if (services_.layout) grid_.WriteLayout(*services_.layout, core::WinRegister::kSkills, true);
}

void SkillController::Select(const world::SkillValue& record, const SkillItem& entry) {
  selectionShown_ = 1;
  selectedSkill_ = entry.spellId;
  selectedLevel_ = entry.level;
  selectedIcon_ = record.icon;
  selectedName_ = record.name;
  lastColumn_ = entry.column;
  grid_.MarkContentAndDrag();
}

void SkillController::Tick() {
  grid_.Tick(SkillPoints() > 0 && selectedSkill_ >= 0);
}

void SkillController::MouseMove(std::int32_t x, std::int32_t y) {
  grid_.Move(x, y);
  std::int32_t column = 0;
  std::int32_t row = 0;
  const bool onCell = IconGrid::HoveredCell(x, y, column, row);
  // During a drag the hover follows the pointer but keeps the id it already has.
  if (onCell && grid_.IsDragging()) {
    grid_.SetHover(column, row, grid_.HoveredId());
    grid_.MarkContentAndDrag();
    return;
  }
  if (onCell) {
    for (const SkillItem& entry : grid_.Entries()) {
      if (entry.column != column || entry.row != row + grid_.Page() || !entry.visible) continue;
      // The name and the status message change only on entering a new cell, not on every move
      // inside one.
      if (column != grid_.HoveredColumn() || row != grid_.HoveredRow()) {
        const world::SkillValue* record = Record(entry.spellId);
        hoveredName_ = record ? record->name : std::string();
        if (record && services_.statusMessage)
          services_.statusMessage(record->type + 7, record->name);
        grid_.MarkContentAndDrag();
      }
      grid_.SetHover(column, row, entry.spellId);
      return;
    }
  }
  // Off every visible entry, the name is cleared only when the grid had a hover to clear.
  if (grid_.ClearHover()) hoveredName_.clear();
}

void SkillController::EndDrag() {
  Sound(kDropSound);
  grid_.EndDrag();
  SetDragImage(false);
}

void SkillController::PressCell(std::int32_t x, std::int32_t y, bool otherButton) {
  std::int32_t column = 0;
  std::int32_t row = 0;
  grid_.PressedCell(x, y, column, row);
  const std::int32_t absoluteRow = row + grid_.Page();
  // The other button only ends a drag.
  if (otherButton) {
    if (grid_.IsDragging()) {
      EndDrag();
      // Hovering again after the drag ends restores the hover for the cell under the pointer.
      MouseMove(x, y);
    }
    return;
  }
  if (grid_.IsDragging()) {
    // A quick second click selects what it lands on; nothing is used here.
    if (grid_.ClickAge() < IconGrid::kDoubleClickAge)
      if (const SkillItem* entry = grid_.EntryAt(column, absoluteRow))
        if (const world::SkillValue* record = Record(entry->spellId)) Select(*record, *entry);
    // Any selection happens before the drop, and the new layout is saved before the drag ends.
    grid_.Drop(column, absoluteRow);
    SaveLayout();
    EndDrag();
    MouseMove(x, y);
    return;
  }
  grid_.StartClick();
  for (SkillItem& entry : grid_.Entries()) {
    if (entry.column != column || entry.row != absoluteRow) continue;
    Sound(kPickSound);
    const world::SkillValue* record = Record(entry.spellId);
    // An entry without a record is passed over, even though the pick sound has already played.
    if (!record) continue;
    // Skills go into the hand at once: there is no use to select them for.
    grid_.StartDrag(entry, record->icon, x, y);
    SetDragImage(true);
    Select(*record, entry);
    return;
  }
  // A press on an empty cell clears the selection; when nothing was selected, nothing is marked
  // for redraw.
  if (selectedSkill_ < 0 && selectedIcon_ < 0) return;
  selectionShown_ = 0;
  selectedSkill_ = -1;
  selectedIcon_ = -1;
  grid_.MarkContentAndDrag();
}

void SkillController::MouseDown(std::int32_t x, std::int32_t y, bool otherButton) {
  std::int32_t column = 0;
  std::int32_t row = 0;
  if (grid_.PressedCell(x, y, column, row)) PressCell(x, y, otherButton);
  // Anywhere left of the cells keeps the skill in hand; only the height counts there.
  if (grid_.PressEndsDrag(x, y, std::numeric_limits<std::int32_t>::min())) {
    EndDrag();
    MouseMove(x, y);
  }
  grid_.PressBar(x, y);
  grid_.PressTraining(x, y, selectedSkill_, SkillPoints() > 0);
}

void SkillController::MouseUp() {
  // A held drag is dropped where the pointer last hovered by replaying a plain press at that
  // point.
  if (grid_.DragHeld()) {
    const platform::Point at = grid_.HoverPosition();
    MouseDown(at.x, at.y, false);
  }
  grid_.Release();
}

}  // namespace ui
