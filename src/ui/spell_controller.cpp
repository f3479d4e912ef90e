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
// Training presses inside this part of the cool-down are ignored.
constexpr std::int32_t kTrainingIgnored = 195;
constexpr std::int32_t kRepeatDelay = 4;
constexpr std::int32_t kMostClickAge = 10;
constexpr std::int32_t kMostDragSteps = 10;
// A drop this soon after the pick is a double click.
constexpr std::int32_t kDoubleClickAge = 3;
constexpr std::int32_t kReleasedDragSteps = 1000;
constexpr std::int32_t kBlinkSteps = 10;
constexpr std::int32_t kBlinkLit = 6;
// Four rows, two shown: three pages.
constexpr std::int32_t kLastPage = SpellController::kRows - SpellController::kShownRows;

// The scroll bar's column and parts.
constexpr std::int32_t kBarLeft = 569;
constexpr std::int32_t kBarRight = 585;
constexpr std::int32_t kUpTop = 332;
constexpr std::int32_t kUpBottom = 347;
constexpr std::int32_t kDownTop = 432;
constexpr std::int32_t kDownBottom = 447;
constexpr std::int32_t kThumbTop = 348;
constexpr std::int32_t kThumbHeight = 15;
// The cells take presses up to here; the gap to the bar keeps a drag.
constexpr std::int32_t kCellsRight = 560;
constexpr std::int32_t kCellsBottom = 440;
constexpr std::int32_t kKeepLeft = 190;
// The two training buttons.
constexpr std::int32_t kTrainLeft = 174;
constexpr std::int32_t kTrainRight = 189;
constexpr std::int32_t kTrainTop1 = 408;
constexpr std::int32_t kTrainBottom1 = 423;
constexpr std::int32_t kTrainTop2 = 426;
constexpr std::int32_t kTrainBottom2 = 441;
// The hover's cells begin a little above the presses' cells.
constexpr std::int32_t kHoverTop = 333;

bool Between(std::int32_t v, std::int32_t low, std::int32_t high) { return v >= low && v <= high; }

}  // namespace

SpellController::SpellController(SpellControllerServices services)
    : services_(std::move(services)), tooltip_(services_.tooltipSources, 252, 350, 2) {
  tooltip_.SetRightLimit(566, 55);
  tooltip_.SetBottomLimit(446, 10);
  tooltip_.SetExtraShiftY(-1);
}

const world::SkillValue* SpellController::Record(std::int32_t id) const {
  if (!services_.skills || id < 1 || id > services_.skills->Count()) return nullptr;
  return &services_.skills->GetAt(id - 1);
}

SpellItem* SpellController::EntryAt(std::int32_t column, std::int32_t row) {
  for (SpellItem& entry : book_)
    if (entry.column == column && entry.row == row) return &entry;
  return nullptr;
}

SpellItem* SpellController::EntryOf(std::int32_t id) {
  for (SpellItem& entry : book_)
    if (entry.spellId == id) return &entry;
  return nullptr;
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

void SpellController::SetSpellList() {
  layoutList_.clear();
  if (services_.layout) {
    services_.layout->OpenSection(core::WinRegister::kSpells);
    for (std::int32_t i = 0; i < kCells; ++i) {
      const std::int32_t id = services_.layout->ReadInteger(i);
      if (id <= 0 || IsInLayout(id)) continue;
      SpellItem entry;
      entry.column = i % kColumns;
      entry.row = i / kColumns;
      entry.spellId = id;
      layoutList_.push_back(entry);
    }
    services_.layout->CloseSection();
  }
  for (SpellItem& spell : received_) {
    for (const SpellItem& stored : layoutList_) {
      if (stored.spellId != spell.spellId) continue;
      SpellItem entry = stored;
      entry.level = spell.level;
      book_.push_back(entry);
      spell.placed = 1;
      RequestIcon(spell.spellId);
      break;
    }
  }
  for (SpellItem& spell : received_) {
    if (spell.placed || !PlaceSpell(spell.spellId, spell.level)) continue;
    spell.placed = 1;
    RequestIcon(spell.spellId);
  }
}

bool SpellController::PlaceSpell(std::int32_t id, std::int32_t level) {
  if (HasSpell(id)) return false;
  for (std::int32_t row = 0; row < kRows; ++row) {
    for (std::int32_t column = 0; column < kColumns; ++column) {
      if (EntryAt(column, row)) continue;
      SpellItem entry;
      entry.column = column;
      entry.row = row;
      entry.spellId = id;
      entry.level = level;
      book_.push_back(entry);
      if (services_.layout) {
        services_.layout->OpenSection(core::WinRegister::kSpells);
        services_.layout->WriteInteger(row * kColumns + column, id);
        services_.layout->CloseSection();
      }
      contentRedraw_ = 1;
      dragRedraw_ = 1;
      return true;
    }
  }
  return false;
}

bool SpellController::RemoveSpell(std::int32_t id) {
  const auto found = std::find_if(book_.begin(), book_.end(),
                                  [id](const SpellItem& entry) { return entry.spellId == id; });
  if (found == book_.end()) return false;
  book_.erase(found);
  contentRedraw_ = 1;
  return true;
}

bool SpellController::SetLevel(std::int32_t id, std::int32_t level) {
  SpellItem* entry = EntryOf(id);
  if (!entry) return false;
  entry->level = level;
  if (id == selectedSpell_) selectedLevel_ = level;
  contentRedraw_ = 1;
  dragRedraw_ = 1;
  return true;
}

bool SpellController::HasSpell(std::int32_t id) const {
  return std::any_of(book_.begin(), book_.end(),
                     [id](const SpellItem& entry) { return entry.spellId == id; });
}

bool SpellController::IsInLayout(std::int32_t id) const {
  return std::any_of(layoutList_.begin(), layoutList_.end(),
                     [id](const SpellItem& entry) { return entry.spellId == id; });
}

void SpellController::Reset() {
  book_.clear();
  received_.clear();
  layoutList_.clear();
  selectedSpell_ = -1;
  selectedIcon_ = -1;
  hoveredSpell_ = -1;
  hoveredColumn_ = -1;
  hoveredRow_ = -1;
  tooltipColumn_ = -1;
  tooltipRow_ = -1;
  lastColumn_ = -1;
  armed_ = 0;
  hoverOn_ = 0;
  dragging_ = 0;
  dragHeld_ = 0;
  page_ = 0;
  pageThumb_ = 0;
  useCoolDown_ = 0;
  upHeld_ = 0;
  downHeld_ = 0;
  draggingThumb_ = 0;
  trainingCoolDown_ = 0;
  // A chant must not outlive the game it was started in.
  casting_ = 0;
  tooltip_.Hide();
  contentRedraw_ = 1;
}

void SpellController::SaveLayout() {
  if (!services_.layout) return;
  services_.layout->OpenSection(core::WinRegister::kSpells);
  for (std::int32_t row = 0; row < kRows; ++row) {
    for (std::int32_t column = 0; column < kColumns; ++column) {
      const SpellItem* entry = EntryAt(column, row);
      const std::int32_t id = entry ? entry->spellId : 0;
      const std::int32_t index = row * kColumns + column;
      if (services_.layout->ReadInteger(index) != id) services_.layout->WriteInteger(index, id);
    }
  }
  services_.layout->CloseSection();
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
  contentRedraw_ = 1;
}

void SpellController::ClearSelectionMarks() {
  if (selectedSpell_ < 0 && selectedIcon_ < 0) return;
  armed_ = 0;
  selectedSpell_ = -1;
  selectedIcon_ = -1;
  contentRedraw_ = 1;
  dragRedraw_ = 1;
}

std::int32_t SpellController::UseSpell(std::int32_t id) {
  const world::SkillValue* record = Record(id);
  if (!record) return kNotInBook;
  const SpellItem* entry = EntryOf(id);
  if (!entry) {
    if (services_.notify) services_.notify(id, kNotLearnedOutcome);
    Status(3, Text(kNotLearnedText));
    Sound(kNotLearnedSound);
    return kNotInBook;
  }
  lastColumn_ = entry->column;
  lastRow_ = entry->row;
  if (useCoolDown_ > 0) return kCoolingDown;
  useCoolDown_ = kUseCoolDown;
  if (services_.status && record->tpCost > services_.status->TP()) {
    if (services_.notify) services_.notify(id, kNoTpOutcome);
    Status(3, Text(kNoTpText));
    Sound(kNoTpSound);
    return kNotEnoughTp;
  }
  if (casting_) {
    ClearSelection();
    return kChantPending;
  }
  if ((services_.actionsLocked && services_.actionsLocked()) ||
      (services_.caster && services_.caster->IsBusy()))
    return kBusy;
  if (services_.notifyPlain) services_.notifyPlain(id);
  if (record->kind == kSongKind) {
    ClearSelection();
    useCoolDown_ = kCastCoolDown;
    const std::int32_t weapon = services_.caster ? services_.caster->WeaponGraphic() : 0;
    if ((weapon == kFirstInstrument || weapon == kSecondInstrument) && services_.openMusician)
      services_.openMusician();
    return kUsed;
  }
  if (record->kind == kDiscoverKind) return kUsed;
  switch (record->targetType) {
    case 0:
    case 2:
      armed_ = 1;
      Select(*record, *entry);
      contentRedraw_ = 1;
      RaiseViewportRedraw();
      Sound(kArmSound);
      Status(record->type + 7, record->name + " " + Text(kArmedText));
      break;
    case kPartyTarget:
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
  chantDelay_ = immediate ? -1 : record->castTime * kStepsPerCastTime;
  chantImmediate_ = immediate ? 1 : 0;
  chantSpell_ = id;
  chantTargetKind_ = targetKind;
  chantTarget_ = target;
  casting_ = 1;
}

void SpellController::SendCast() {
  protocol::PacketOperator* requests = services_.requests;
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
    const bool gone =
        (chantTargetKind_ == kNpc && services_.caster && !services_.caster->NpcAlive(chantTarget_)) ||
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
  if (trainingCoolDown_ > 0) --trainingCoolDown_;
  if (useCoolDown_ > 0) --useCoolDown_;
  if (repeatDelay_ > 0) --repeatDelay_;
  if (clickAge_ < kMostClickAge) ++clickAge_;
  if (services_.status && services_.status->SkillPoints() > 0 && selectedSpell_ >= 0) {
    if (trainBlink_ < kBlinkSteps) {
      if (++trainBlink_ == kBlinkLit) {
        buttonsRedraw_ = 1;
        contentRedraw_ = 1;
      }
    } else {
      trainBlink_ = 0;
      buttonsRedraw_ = 1;
      contentRedraw_ = 1;
    }
  }
  if (dragging_ && dragSteps_ < kMostDragSteps && ++dragSteps_ > 1) dragHeld_ = 1;
  if (repeatDelay_ <= 0) {
    if (upHeld_) PageUp();
    if (downHeld_) PageDown();
  }
}

void SpellController::AfterPage() {
  pageThumb_ = page_ * kThumbTravel / kLastPage;
  buttonsRedraw_ = 1;
  contentRedraw_ = 1;
}

void SpellController::PageUp() {
  if (page_ <= 0) return;
  --page_;
  AfterPage();
}

void SpellController::PageDown() {
  if (page_ >= kLastPage) return;
  ++page_;
  AfterPage();
}

void SpellController::DragThumb(std::int32_t y) {
  if (!draggingThumb_) return;
  const std::int32_t a = std::clamp(y - thumbGrab_, 0, kThumbTravel);
  page_ = a * kLastPage / kThumbTravel;
  pageThumb_ = a;
  buttonsRedraw_ = 1;
  contentRedraw_ = 1;
}

void SpellController::MouseMove(std::int32_t x, std::int32_t y) {
  if (dragging_ && (x != dragX_ || y != dragY_)) {
    dragX_ = x;
    dragY_ = y;
    dragRedraw_ = 1;
  }
  DragThumb(y);
  const std::uint8_t up = Between(x, kBarLeft, kBarRight) && Between(y, kUpTop, kUpBottom);
  const std::uint8_t down = Between(x, kBarLeft, kBarRight) && Between(y, kDownTop, kDownBottom);
  if (up != upHover_ || down != downHover_) buttonsRedraw_ = 1;
  if (!up) upHeld_ = 0;
  if (!down) downHeld_ = 0;
  upHover_ = up;
  downHover_ = down;

  hoverX_ = x;
  hoverY_ = y;
  const std::int32_t column = (x - kGridLeft) / kCellWidth;
  const std::int32_t row = (y - kGridTop) / kCellHeight;
  const bool onCell = Between(column, 0, kColumns - 1) && Between(row, 0, kShownRows - 1) &&
                      x > kGridLeft && y > kHoverTop;
  if (onCell && dragging_) {
    hoveredColumn_ = tooltipColumn_ = column;
    hoveredRow_ = tooltipRow_ = row;
    hoverOn_ = 1;
    contentRedraw_ = 1;
    dragRedraw_ = 1;
    return;
  }
  if (onCell) {
    for (const SpellItem& entry : book_) {
      if (entry.column != column || entry.row != row + page_ || !entry.visible) continue;
      if (column != hoveredColumn_ || row != hoveredRow_) {
        hoveredSpell_ = entry.spellId;
        hoveredColumn_ = tooltipColumn_ = column;
        hoveredRow_ = tooltipRow_ = row;
        tooltip_.ShowSpell(entry.spellId);
        tooltip_.SetOffsetX(column * kCellWidth);
        tooltip_.SetOffsetY(row * kCellHeight);
        if (const world::SkillValue* record = Record(entry.spellId))
          Status(record->type + 7, record->name);
        contentRedraw_ = 1;
        dragRedraw_ = 1;
      }
      hoverOn_ = 1;
      return;
    }
  }
  if (hoverOn_) {
    contentRedraw_ = 1;
    dragRedraw_ = 1;
    hoveredColumn_ = -1;
    hoveredRow_ = -1;
    hoveredSpell_ = -1;
  }
  hoverOn_ = 0;
}

void SpellController::EndDrag() {
  Sound(kDropSound);
  dragging_ = 0;
  dragHeld_ = 0;
  dragSteps_ = 0;
  hoveredColumn_ = -1;
  hoveredRow_ = -1;
  contentRedraw_ = 1;
  dragRedraw_ = 1;
  SetDragImage(false);
  for (SpellItem& entry : book_) entry.visible = 1;
}

void SpellController::Drop(std::int32_t column, std::int32_t row) {
  SpellItem* dragged = EntryOf(draggedSpell_);
  if (dragged) {
    for (SpellItem& other : book_) {
      if (other.column != column || other.row != row || other.spellId == draggedSpell_) continue;
      other.column = dragged->column;
      other.row = dragged->row;
      other.visible = 1;
      break;
    }
    dragged->column = column;
    dragged->row = row;
    dragged->visible = 1;
  }
  SaveLayout();
  EndDrag();
}

void SpellController::PressCell(std::int32_t x, std::int32_t y, bool otherButton) {
  const std::int32_t column = (x - kGridLeft) / kCellWidth;
  const std::int32_t row = (y - kGridTop) / kCellHeight;
  const std::int32_t absoluteRow = row + page_;
  if (otherButton && dragging_) {
    EndDrag();
    MouseMove(x, y);
    return;
  }
  if (otherButton || (dragging_ && clickAge_ < kDoubleClickAge)) {
    if (const SpellItem* entry = EntryAt(column, absoluteRow))
      UseSpell(entry->spellId);
    else
      ClearSelectionMarks();
  }
  if (otherButton) return;
  if (dragging_) {
    Drop(column, absoluteRow);
    MouseMove(x, y);
    return;
  }
  if (casting_) return;
  clickAge_ = 0;
  pickColumn_ = column;
  pickRow_ = row;
  for (SpellItem& entry : book_) {
    if (entry.column != column || entry.row != absoluteRow) continue;
    Sound(kPickSound);
    const world::SkillValue* record = Record(entry.spellId);
    if (!record) continue;
    if (entry.spellId == selectedSpell_) {
      dragging_ = 1;
      dragHeld_ = 0;
      dragSteps_ = 0;
      dragX_ = x;
      dragY_ = y;
      draggedSpell_ = entry.spellId;
      dragIcon_ = record->icon;
      entry.visible = 0;
      SetDragImage(true);
    }
    contentRedraw_ = 1;
    dragRedraw_ = 1;
    lastSpell_ = entry.spellId;
    lastColumn_ = entry.column;
    lastRow_ = entry.row;
    armed_ = 0;
    Select(*record, entry);
    return;
  }
  ClearSelectionMarks();
}

void SpellController::PressTraining(std::int32_t x, std::int32_t y) {
  if (!services_.status || services_.status->SkillPoints() <= 0 || selectedSpell_ < 0) return;
  const bool onButton = Between(x, kTrainLeft, kTrainRight) &&
                        (Between(y, kTrainTop1, kTrainBottom1) || Between(y, kTrainTop2, kTrainBottom2));
  trainingSpell_ = onButton ? selectedSpell_ : 0;
  if (trainingSpell_ == 0 || trainingCoolDown_ >= kTrainingIgnored) return;
  if (trainingCoolDown_ > 0) {
    ConfirmTraining();
    return;
  }
  if (services_.showMessage)
    services_.showMessage(3, kTrainingPurpose, "Skill training", "Do you want to train?");
  if (services_.disableTyping) services_.disableTyping();
}

void SpellController::ConfirmTraining() {
  if (trainingSpell_ <= 0) return;
  if (services_.requests) services_.requests->SendStatSkill7_2(trainingSpell_);
  trainingCoolDown_ = kTrainingCoolDown;
}

void SpellController::MouseDown(std::int32_t x, std::int32_t y, bool otherButton) {
  if (Between(x, kGridLeft, kCellsRight) && Between(y, kGridTop, kCellsBottom)) {
    const std::int32_t column = (x - kGridLeft) / kCellWidth;
    const std::int32_t row = (y - kGridTop) / kCellHeight;
    if (Between(column, 0, kColumns - 1) && Between(row, 0, kShownRows - 1))
      PressCell(x, y, otherButton);
  }
  const bool onBar = Between(x, kBarLeft, kBarRight) && Between(y, kUpTop, kDownBottom);
  if (dragging_ && (x < kKeepLeft || x > kBarRight || y < kGridTop || y > kCellsBottom) &&
      !onBar) {
    EndDrag();
    MouseMove(x, y);
  }
  if (Between(x, kBarLeft, kBarRight)) {
    if (Between(y, pageThumb_ + kThumbTop, pageThumb_ + kThumbTop + kThumbHeight)) {
      draggingThumb_ = 1;
      thumbGrab_ = y - pageThumb_;
      DragThumb(y);
    } else if (Between(y, kUpTop, kUpBottom)) {
      upHeld_ = 1;
      repeatDelay_ = kRepeatDelay;
      PageUp();
    } else if (Between(y, kDownTop, kDownBottom)) {
      downHeld_ = 1;
      repeatDelay_ = kRepeatDelay;
      PageDown();
    }
  }
  PressTraining(x, y);
}

void SpellController::MouseUp() {
  if (dragHeld_ && dragging_) MouseDown(hoverX_, hoverY_, false);
  dragSteps_ = kReleasedDragSteps;
  dragHeld_ = 0;
  upHeld_ = 0;
  downHeld_ = 0;
  draggingThumb_ = 0;
}

}  // namespace ui
