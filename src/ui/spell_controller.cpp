/*
 * Runs the spell book tab on an IconGrid and drives casting. AddSpell queues received spells, and
 * SetSpellList places them, first at the cells remembered in the layout store and then at free
 * cells. UseSpell checks the book, a short cool-down and TP, then either arms a targeted spell or
 * starts a chant. Tick counts the chant's delay down before SendCast sends the request for its
 * target kind. A first click only selects a spell; a click on the selected spell drags it, and
 * hovering shows a tooltip.
 */
#include "ui/spell_controller.h"

#include <algorithm>

#include "core/sound_service.h"
#include "core/win_register.h"
#include "protocol/packet_operator.h"
#include "world/skill_values.h"

namespace ui {
namespace {

// Sounds.
constexpr std::int32_t kPickSound = 20;
constexpr std::int32_t kDropSound = 40;
constexpr std::int32_t kArmSound = 4;
constexpr std::int32_t kNotLearnedSound = 51;
constexpr std::int32_t kNoTpSound = 65;
// Language texts.
constexpr std::int32_t kNotLearnedText = 301;
constexpr std::int32_t kNoTpText = 303;
constexpr std::int32_t kArmedText = 300;
constexpr std::int32_t kNoPartyText = 305;
// Notification outcomes.
constexpr std::int32_t kNotLearnedOutcome = 1;
constexpr std::int32_t kNoTpOutcome = 3;
// The record's kinds and target types.
constexpr std::int32_t kSongKind = 2;
constexpr std::int32_t kDiscoverKind = 3;
constexpr std::int32_t kSelfTarget = 1;
constexpr std::int32_t kPartyTarget = 3;
// The weapons that make a song open the musician window.
constexpr std::int32_t kFirstInstrument = 49;
constexpr std::int32_t kSecondInstrument = 50;
// The chant's head label: colour 2, blinking, four steps per cast-time unit.
constexpr std::int32_t kChantColour = 2;
constexpr std::int32_t kStepsPerCastTime = 4;
constexpr std::int32_t kUseCoolDown = 2;
constexpr std::int32_t kCastCoolDown = 10;
// A press this far left of the cells ends a drag.
constexpr std::int32_t kKeepLeft = 190;

}  // namespace

SpellController::SpellController(SpellControllerServices services)
    : services_(std::move(services)),
      grid_({kTrainingPurpose, services_.showMessage, services_.disableTyping, services_.requests}),
      tooltip_(services_.tooltipSources, 252, 350, 2) {
  tooltip_.SetRightLimit(566, 55);
  tooltip_.SetBottomLimit(446, 10);
  tooltip_.SetExtraShiftY(-1);
}

const world::SkillValue* SpellController::Record(std::int32_t id) const {
  // Ids start at 1, so id n reads element n - 1. Ids out of that range give null.
  if (!services_.skills || id < 1 || id > services_.skills->Count()) return nullptr;
  return &services_.skills->GetAt(id - 1);
}

void SpellController::RequestIcon(std::int32_t id) {
  const world::SkillValue* record = Record(id);
  if (record && services_.requestIcon) services_.requestIcon(record->icon);
}

void SpellController::Status(std::int32_t kind, const std::string& text) const {
  if (services_.statusMessage) services_.statusMessage(kind, text);
}

void SpellController::Sound(std::int32_t n) const {
  if (services_.sfx) services_.sfx->PlayEffectFull(n);
}

void SpellController::RaiseViewportRedraw() const {
  if (services_.raiseViewportRedraw) services_.raiseViewportRedraw();
}

void SpellController::SetDragImage(bool on) const {
  if (services_.setDragImage) services_.setDragImage(on);
}

void SpellController::AddSpell(std::int32_t id, std::int32_t level) {
  SpellItem entry;
  entry.spellId = id;
  entry.level = level;
  received_.push_back(entry);
}

// The first pass places each received spell at its stored cell, taking the received level. The
// second pass gives the remaining spells free cells. The placed flag keeps a spell from being
// placed twice across the passes.
void SpellController::SetSpellList() {
  layoutList_.clear();
  if (services_.layout)
    layoutList_ = IconGrid::ReadLayout(*services_.layout, core::WinRegister::kSpells);
  for (SpellItem& spell : received_) {
    for (const SpellItem& stored : layoutList_) {
      if (stored.spellId != spell.spellId) continue;
      SpellItem entry = stored;
      entry.level = spell.level;
      grid_.Entries().push_back(entry);
      spell.placed = 1;
      RequestIcon(spell.spellId);
      break;
    }
  }
  for (SpellItem& spell : received_) {
    // PlaceSpell refuses a spell already in the grid, or any spell when no cell is free; such a
    // spell stays unplaced.
    if (spell.placed || !PlaceSpell(spell.spellId, spell.level)) continue;
    spell.placed = 1;
    RequestIcon(spell.spellId);
  }
}

bool SpellController::PlaceSpell(std::int32_t id, std::int32_t level) {
  std::int32_t column = 0;
  std::int32_t row = 0;
  if (HasSpell(id) || !grid_.FreeCell(column, row)) return false;
  SpellItem entry;
  entry.column = column;
  entry.row = row;
  entry.spellId = id;
  entry.level = level;
  grid_.Entries().push_back(entry);
  if (services_.layout) {
    services_.layout->OpenSection(core::WinRegister::kSpells);
    // The store's key is the cell index, so the spell at row 1, column 2 is written under kColumns
    // + 2.
    services_.layout->WriteInteger(row * kColumns + column, id);
    services_.layout->CloseSection();
  }
  grid_.MarkContentAndDrag();
  return true;
}

bool SpellController::RemoveSpell(std::int32_t id) {
  return grid_.Remove(id);
}

bool SpellController::SetLevel(std::int32_t id, std::int32_t level) {
  if (!grid_.SetLevel(id, level)) return false;
  if (id == selectedSpell_) selectedLevel_ = level;
  return true;
}

bool SpellController::HasSpell(std::int32_t id) const {
  return grid_.Has(id);
}

bool SpellController::IsInLayout(std::int32_t id) const {
  // Only the layout read by the last SetSpellList is searched; it is empty before that call and
  // after Reset.
  return std::any_of(layoutList_.begin(), layoutList_.end(),
                     [id](const SpellItem& entry) { return entry.spellId == id; });
}

void SpellController::Reset() {
  grid_.Reset();
  received_.clear();
  layoutList_.clear();
  selectedSpell_ = -1;
  selectedIcon_ = -1;
  tooltipColumn_ = -1;
  tooltipRow_ = -1;
  lastColumn_ = -1;
  armed_ = 0;
  useCoolDown_ = 0;
  // A chant must not outlive the game it was started in.
  casting_ = 0;
  tooltip_.Hide();
}

void SpellController::SaveLayout() {
  if (services_.layout) grid_.WriteLayout(*services_.layout, core::WinRegister::kSpells, false);
}

void SpellController::Select(const world::SkillValue& record, const SpellItem& entry) {
  selectedSpell_ = entry.spellId;
  selectedLevel_ = entry.level;
  selectedIcon_ = record.icon;
  selectedKindByte_ = record.type;
  selectedKindValue_ = record.kind;
  selectedTargetRestriction_ = record.targetRestriction;
  selectedName_ = record.name;
}

void SpellController::ClearSelection() {
  armed_ = 0;
  selectedSpell_ = -1;
  selectedIcon_ = -1;
  grid_.MarkContent();
}

void SpellController::ClearSelectionMarks() {
  // When nothing was selected, no redraw is asked.
  if (selectedSpell_ < 0 && selectedIcon_ < 0) return;
  armed_ = 0;
  selectedSpell_ = -1;
  selectedIcon_ = -1;
  grid_.MarkContentAndDrag();
}

std::int32_t SpellController::UseSpell(std::int32_t id) {
  const world::SkillValue* record = Record(id);
  if (!record) return kNotInBook;
  const SpellItem* entry = grid_.EntryOf(id);
  if (!entry) {
    if (services_.notify) services_.notify(id, kNotLearnedOutcome);
    Status(3, Text(kNotLearnedText));
    Sound(kNotLearnedSound);
    return kNotInBook;
  }
  // The last cell is recorded even when the cool-down or a later check then refuses the use.
  lastColumn_ = entry->column;
  lastRow_ = entry->row;
  if (useCoolDown_ > 0) return kCoolingDown;
  // Every attempt that passes the cool-down restarts it at 2, even when TP then refuses the spell.
  // A cast raises it to 10.
  useCoolDown_ = kUseCoolDown;
  if (services_.status && record->tpCost > services_.status->TP()) {
    if (services_.notify) services_.notify(id, kNoTpOutcome);
    Status(3, Text(kNoTpText));
    Sound(kNoTpSound);
    return kNotEnoughTp;
  }
  // A pending chant is never replaced; a use during it only drops the selection.
  if (casting_) {
    ClearSelection();
    return kChantPending;
  }
  // A missing hook or caster counts as not locked and not busy.
  if ((services_.actionsLocked && services_.actionsLocked()) ||
      (services_.caster && services_.caster->IsBusy()))
    return kBusy;
  if (services_.notifyPlain) services_.notifyPlain(id);
  // A song is used at once, with no chant and no request. It sets only the longer cool-down, and
  // opens the musician window while an instrument is the weapon.
  if (record->kind == kSongKind) {
    ClearSelection();
    useCoolDown_ = kCastCoolDown;
    const std::int32_t weapon = services_.caster ? services_.caster->WeaponGraphic() : 0;
    if ((weapon == kFirstInstrument || weapon == kSecondInstrument) && services_.openMusician)
      services_.openMusician();
    return kUsed;
  }
  // The discover kind returns kUsed with nothing else done.
  if (record->kind == kDiscoverKind) return kUsed;
  // Target types 0 and 2 arm the spell and wait for a target chosen elsewhere. Types 1 and 3 cast
  // on self or the party at once. Any other type does nothing but still returns kUsed.
  switch (record->targetType) {
    case 0:
    case 2:
      armed_ = 1;
      Select(*record, *entry);
      grid_.MarkContent();
      RaiseViewportRedraw();
      Sound(kArmSound);
      Status(record->type + 7, record->name + " " + Text(kArmedText));
      break;
    case kPartyTarget:
      // A party of fewer than 2 refuses with a status text, keeps the selection and still returns
      // kUsed. Without the hook the check is skipped.
      if (services_.partySize && services_.partySize() < 2) {
        Status(4, Text(kNoPartyText));
        break;
      }
      [[fallthrough]];
    case kSelfTarget:
      ClearSelection();
      useCoolDown_ = kCastCoolDown;
      if (services_.caster)
        services_.caster->SetHeadLabel(record->shout, kChantColour, true,
                                       record->castTime * kStepsPerCastTime);
      if (services_.requests) services_.requests->SendSpell1(id);
      BeginChant(id, record->targetType == kPartyTarget ? kParty : kSelf, -1, false);
      break;
    default:
      break;
  }
  return kUsed;
}

void SpellController::BeginChant(std::int32_t id, std::int32_t targetKind, std::int32_t target,
                                 bool immediate) {
  const world::SkillValue* record = Record(id);
  if (!record) return;
  // castTime 3 gives a delay of 12, and the chant sends on the 12th Tick. Immediate uses -1, so
  // the first Tick's decrement is already at or below 0 and sends.
  chantDelay_ = immediate ? -1 : record->castTime * kStepsPerCastTime;
  chantImmediate_ = immediate ? 1 : 0;
  chantSpell_ = id;
  chantTargetKind_ = targetKind;
  chantTarget_ = target;
  casting_ = 1;
}

void SpellController::SendCast() {
  protocol::PacketOperator* requests = services_.requests;
  // Self casts go through the castSelf hook. NPC and player targets start the casting animation
  // and then send their targeted request. Party casts send their own request.
  switch (chantTargetKind_) {
    case kSelf:
      if (services_.castSelf) services_.castSelf(chantSpell_);
      break;
    case kNpc:
    case kPlayer:
      if (services_.caster) services_.caster->StartCastingAnimation();
      if (!requests) break;
      if (chantTargetKind_ == kNpc)
        requests->SendSpell31_2(chantSpell_, chantTarget_);
      else
        requests->SendSpell31(chantSpell_, chantTarget_);
      break;
    case kParty:
      if (requests) requests->SendSpell33(chantSpell_);
      break;
    default:
      break;
  }
}

void SpellController::Tick() {
  if (casting_) {
    // A chant on an NPC that died, or on a player who is gone, is dropped along with its head
    // label instead of being sent. Without a caster service no target is ever judged gone.
    const bool gone = (chantTargetKind_ == kNpc && services_.caster &&
                       !services_.caster->NpcAlive(chantTarget_)) ||
                      (chantTargetKind_ == kPlayer && services_.caster &&
                       !services_.caster->PlayerExists(chantTarget_));
    if (gone) {
      casting_ = 0;
      services_.caster->ClearHeadLabel();
    } else if (--chantDelay_ <= 0) {
      casting_ = 0;
      SendCast();
    }
  }
  // The cool-down falls by one each Tick, so 2 blocks uses for the next two Ticks.
  if (useCoolDown_ > 0) --useCoolDown_;
  // The flag is true only with skill points above 0 and a spell selected. A missing status service
  // counts as no points.
  grid_.Tick(services_.status && services_.status->SkillPoints() > 0 && selectedSpell_ >= 0);
}

void SpellController::MouseMove(std::int32_t x, std::int32_t y) {
  grid_.Move(x, y);
  std::int32_t column = 0;
  std::int32_t row = 0;
  const bool onCell = IconGrid::HoveredCell(x, y, column, row);
  if (onCell && grid_.IsDragging()) {
    grid_.SetHover(column, row, grid_.HoveredId());
    // During a drag the tooltip's cell follows the pointer, but the tooltip is not shown again.
    tooltipColumn_ = column;
    tooltipRow_ = row;
    grid_.MarkContentAndDrag();
    return;
  }
  if (onCell) {
    for (const SpellItem& entry : grid_.Entries()) {
      if (entry.column != column || entry.row != row + grid_.Page() || !entry.visible) continue;
      // On entering a new cell the tooltip moves by whole cells: column 2 gives an x offset of 2 *
      // kCellWidth.
      if (column != grid_.HoveredColumn() || row != grid_.HoveredRow()) {
        grid_.SetHover(column, row, entry.spellId);
        tooltipColumn_ = column;
        tooltipRow_ = row;
        tooltip_.ShowSpell(entry.spellId);
        tooltip_.SetOffsetX(column * kCellWidth);
        tooltip_.SetOffsetY(row * kCellHeight);
        if (const world::SkillValue* record = Record(entry.spellId))
          Status(record->type + 7, record->name);
        grid_.MarkContentAndDrag();
      } else {
        grid_.SetHover(column, row, grid_.HoveredId());
      }
      return;
    }
  }
  grid_.ClearHover();
}

void SpellController::EndDrag() {
  Sound(kDropSound);
  grid_.EndDrag();
  SetDragImage(false);
}

void SpellController::Drop(std::int32_t column, std::int32_t row) {
  // The drop is saved to the layout store before the drag ends.
  grid_.Drop(column, row);
  SaveLayout();
  EndDrag();
}

void SpellController::PressCell(std::int32_t x, std::int32_t y, bool otherButton) {
  std::int32_t column = 0;
  std::int32_t row = 0;
  grid_.PressedCell(x, y, column, row);
  const std::int32_t absoluteRow = row + grid_.Page();
  // The other button first ends any drag and uses nothing.
  if (otherButton && grid_.IsDragging()) {
    EndDrag();
    MouseMove(x, y);
    return;
  }
  // The other button uses the spell under it, and so does a quick second click during a drag,
  // before the drop below. An empty cell instead clears the selection.
  if (otherButton || (grid_.IsDragging() && grid_.ClickAge() < IconGrid::kDoubleClickAge)) {
    if (const SpellItem* entry = grid_.EntryAt(column, absoluteRow))
      UseSpell(entry->spellId);
    else
      ClearSelectionMarks();
  }
  if (otherButton) return;
  if (grid_.IsDragging()) {
    Drop(column, absoluteRow);
    MouseMove(x, y);
    return;
  }
  // While a chant is pending, no spell is picked or selected.
  if (casting_) return;
  grid_.StartClick();
  pickColumn_ = column;
  pickRow_ = row;
  for (SpellItem& entry : grid_.Entries()) {
    if (entry.column != column || entry.row != absoluteRow) continue;
    Sound(kPickSound);
    const world::SkillValue* record = Record(entry.spellId);
    if (!record) continue;
    // A first click only selects. A click on the spell already selected picks it up into a drag.
    if (entry.spellId == selectedSpell_) {
      grid_.StartDrag(entry, record->icon, x, y);
      SetDragImage(true);
    }
    grid_.MarkContentAndDrag();
    lastSpell_ = entry.spellId;
    lastColumn_ = entry.column;
    lastRow_ = entry.row;
    // Selecting by click disarms any armed spell.
    armed_ = 0;
    Select(*record, entry);
    return;
  }
  // A cell with no entry, or whose entries all lack a record, clears the selection.
  ClearSelectionMarks();
}

void SpellController::MouseDown(std::int32_t x, std::int32_t y, bool otherButton) {
  std::int32_t column = 0;
  std::int32_t row = 0;
  if (grid_.PressedCell(x, y, column, row)) PressCell(x, y, otherButton);
  // Passing kKeepLeft lets a press far enough left of the cells end the drag.
  if (grid_.PressEndsDrag(x, y, kKeepLeft)) {
    EndDrag();
    MouseMove(x, y);
  }
  grid_.PressBar(x, y);
  grid_.PressTraining(x, y, selectedSpell_,
                      services_.status && services_.status->SkillPoints() > 0);
}

void SpellController::MouseUp() {
  // A held drag is dropped at the hover position by replaying a plain press there.
  if (grid_.DragHeld()) {
    const platform::Point at = grid_.HoverPosition();
    MouseDown(at.x, at.y, false);
  }
  grid_.Release();
}

}  // namespace ui
