#include "world/players.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "protocol/map_distance.h"

namespace world {
namespace {

// Where each equipment number of a nearby-character record goes in the
// record: the record keeps the armour (arriving eighth) in front of the one
// further value that arrives before it.
constexpr std::array<std::size_t, kEquipmentCount> kArrivalSlot = {0, 1, 2, 3,  4,  5, 6,
                                                                   8, 7, 9, 10, 11, 12};
static_assert(kArrivalSlot[4] == kEquipmentBoots && kArrivalSlot[8] == kEquipmentArmour &&
              kArrivalSlot[10] == kEquipmentHat && kArrivalSlot[11] == kEquipmentShield &&
              kArrivalSlot[12] == kEquipmentWeapon);

struct ScreenPosition {
  std::int32_t x;
  std::int32_t y;
};
constexpr std::array<ScreenPosition, 3> kSelectionPositions = {{{390, 71}, {390, 195}, {390, 319}}};

// The effect a character shows when it enters the map in view.
constexpr std::int32_t kEntryEffect = 3;
constexpr std::int32_t kEntryKindWithEffect = 2;
constexpr std::int32_t kOutOfRangePasses = 4;

}  // namespace

Players::Players(const PlayersServices& services)
    : services_(services),
      composer_(services.drawing ? std::make_unique<SpriteComposer>(*services.drawing) : nullptr) {}

std::vector<Player>::iterator Players::FindRecord(std::int32_t id) {
  return std::find_if(records_.begin(), records_.end(),
                      [id](const Player& p) { return p.id == id; });
}

Player* Players::Find(std::int32_t id) {
  auto record = FindRecord(id);
  return record == records_.end() ? nullptr : &*record;
}

const Player* Players::Find(std::int32_t id) const {
  return const_cast<Players*>(this)->Find(id);
}

std::vector<Player>::iterator Players::Erase(std::vector<Player>::iterator record) {
  record->FreeResources();
  record->FreeBalloon();
  return records_.erase(record);
}

void Players::Clear() {
  for (Player& record : records_) {
    record.FreeResources();
    record.FreeBalloon();
  }
  records_.clear();
}

void Players::Add(const CharacterEntry& entry) {
  if (Exists(entry.id)) return;
  Player record(Bound(entry.x, kMaxMapCoordinate), Bound(entry.y, kMaxMapCoordinate), entry.name,
                entry.gender, entry.skin, entry.hairStyle, entry.hairColour, true);
  record.id = entry.id;
  record.secondText = entry.secondText;
  record.tag = entry.tag;
  record.infoNumber = entry.infoNumber;
  record.facing = Bound(entry.facing, kMaxDirection);
  record.recordValue = entry.recordValue;
  for (std::size_t i = 0; i < kEquipmentCount; ++i)
    record.equipment[kArrivalSlot[i]] = entry.equipment[i];
  record.selectionState = kMapCharacter;
  record.hidden = entry.hidden == 1;
  if (entry.sitting == 1) record.sittingOnChair = true;
  if (entry.sitting == 2) record.sittingOnFloor = true;
  if (entry.hidden == 0 && entry.entryKind == kEntryKindWithEffect)
    record.effect.queued = kEntryEffect;
  record.CreateResources(services_.drawing);
  records_.push_back(std::move(record));
  Sort();
}

void Players::AddTemplate(std::int32_t x, std::int32_t y) {
  if (Exists(kTemplateId)) return;
  Player record(x, y, "template", 0, 0, 1, 0, true);
  record.id = kTemplateId;
  record.selectionState = kPreviewCharacter;
  record.CreateResources(services_.drawing);
  records_.push_back(std::move(record));
}

void Players::AddSelectionCharacters() {
  for (std::size_t slot = 0; slot < kSelectionIds.size(); ++slot) {
    if (Exists(kSelectionIds[slot])) continue;
    Player record(kSelectionPositions[slot].x, kSelectionPositions[slot].y, "", 0, 0, 0, 0, false);
    record.id = kSelectionIds[slot];
    record.selectionState = kEmptySelectionSlot;
    record.CreateResources(services_.drawing);
    records_.push_back(std::move(record));
  }
}

void Players::Remove(std::int32_t id) {
  auto record = FindRecord(id);
  if (record == records_.end()) return;
  if (record->leaving && record->leaveCountdown > 0) return;
  if (GameControllerService* game = services_.gameController;
      game && game->IsPlayerMenuOpen() && game->PlayerMenuPlayerId() == id)
    game->ClosePlayerMenu();
  Erase(record);
  services_.raiseViewportRedraw();
}

void Players::RemoveOutOfRange(std::int32_t viewX, std::int32_t viewY) {
  // One walk over the list, each record counted once per call, so that a
  // character leaves on the fifth call in a row that finds it out of range
  // whatever else is removed on the way.
  for (auto record = records_.begin(); record != records_.end();) {
    bool remove = false;
    if (record->leaving) {
      remove = record->leaveCountdown <= 0;
    } else if (IsInRange(viewX, viewY, record->x, record->y) || record->id > kLastRangedId) {
      record->outOfRange = false;
    } else if (!record->outOfRange) {
      record->outOfRange = true;
      record->outOfRangeCountdown = kOutOfRangePasses;
    } else {
      --record->outOfRangeCountdown;
      remove = record->outOfRangeCountdown <= 0;
    }
    if (remove) {
      record->nameTagShown = false;
      record = Erase(record);
    } else {
      ++record;
    }
  }
}

bool Players::IsInRange(std::int32_t viewX, std::int32_t viewY, std::int32_t x, std::int32_t y) {
  return protocol::MapDistance::IsInRangeA(viewX, viewY, x, y);
}

Player Players::GetById(std::int32_t id) const {
  const Player* record = Find(id);
  return record ? *record : Player{};
}

Player Players::GetAt(std::int32_t position) const {
  if (position < 0 || position >= Count()) return Player{};
  return records_[static_cast<std::size_t>(position)];
}

std::int32_t Players::GetIdAt(std::int32_t x, std::int32_t y) const {
  for (const Player& record : records_)
    if (record.x == x && record.y == y) return record.id;
  return -1;
}

bool Players::IsVisibleAt(std::int32_t x, std::int32_t y) const {
  for (const Player& record : records_)
    if (record.x == x && record.y == y) return !record.hidden;
  return false;
}

bool Players::IsCharacterAt(std::int32_t x, std::int32_t y) const {
  return std::any_of(records_.begin(), records_.end(),
                     [x, y](const Player& p) { return p.x == x && p.y == y; });
}

std::string Players::GetName(std::int32_t id) const {
  const Player* record = Find(id);
  return record ? record->name : std::string();
}

std::string Players::GetNameByCharacterId(std::int32_t characterNumber) const {
  for (const Player& record : records_)
    if (record.characterNumber == characterNumber) return record.name;
  return std::string();
}

std::int32_t Players::GetSoundVolume(std::int32_t id) const {
  const Player* record = Find(id);
  if (!record) return 0;
  const std::int32_t own = services_.getOwnId();
  const std::int64_t distance = std::llabs(std::int64_t{record->x} - GetX(own)) +
                                std::llabs(std::int64_t{record->y} - GetY(own));
  return static_cast<std::int32_t>(
      std::max<std::int64_t>(-200 * distance, std::numeric_limits<std::int32_t>::min()));
}

std::int32_t Players::GetX(std::int32_t id) const {
  return Read(id, [](const Player& p) { return p.x; });
}
std::int32_t Players::GetY(std::int32_t id) const {
  return Read(id, [](const Player& p) { return p.y; });
}
std::int32_t Players::GetDirection(std::int32_t id) const {
  return Read(id, [](const Player& p) { return p.facing; });
}
std::int32_t Players::GetGender(std::int32_t id) const {
  return Read(id, [](const Player& p) { return p.gender; });
}
std::int32_t Players::GetSkin(std::int32_t id) const {
  return Read(id, [](const Player& p) { return p.skin; });
}
std::int32_t Players::GetHairStyle(std::int32_t id) const {
  return Read(id, [](const Player& p) { return p.hairStyle; });
}
std::int32_t Players::GetHairColour(std::int32_t id) const {
  return Read(id, [](const Player& p) { return p.hairColour; });
}
std::int32_t Players::GetBootsGraphic(std::int32_t id) const {
  return Read(id, [](const Player& p) { return p.equipment[kEquipmentBoots]; });
}
std::int32_t Players::GetArmourGraphic(std::int32_t id) const {
  return Read(id, [](const Player& p) { return p.equipment[kEquipmentArmour]; });
}
std::int32_t Players::GetShieldGraphic(std::int32_t id) const {
  return Read(id, [](const Player& p) { return p.equipment[kEquipmentShield]; });
}
std::int32_t Players::GetWeaponGraphic(std::int32_t id) const {
  return Read(id, [](const Player& p) { return p.equipment[kEquipmentWeapon]; });
}
std::int32_t Players::GetInfoValue(std::int32_t id) const {
  return Read(id, [](const Player& p) { return p.infoNumber; });
}
std::int32_t Players::GetCharacterId(std::int32_t id) const {
  return Read(id, [](const Player& p) { return p.characterNumber; });
}
std::int32_t Players::GetSelectLock(std::int32_t id) const {
  return Read(id, [](const Player& p) { return p.selectionState; });
}
bool Players::HasBalloon(std::int32_t id) const {
  return Read(id, [](const Player& p) { return p.balloonShown; });
}

void Players::SetGender(std::int32_t id, std::int32_t gender) {
  Change(id, [gender](Player& p) { p.gender = Bound(gender, kMaxGender); });
}
void Players::SetSkin(std::int32_t id, std::int32_t skin) {
  Change(id, [skin](Player& p) { p.skin = Bound(skin, kMaxSkin); });
}
void Players::SetHairStyle(std::int32_t id, std::int32_t hairStyle) {
  Change(id, [hairStyle](Player& p) { p.hairStyle = Bound(hairStyle, kMaxHairStyle); });
}
void Players::SetHairColour(std::int32_t id, std::int32_t hairColour) {
  Change(id, [hairColour](Player& p) { p.hairColour = Bound(hairColour, kMaxHairColour); });
}
void Players::SetBootsGraphic(std::int32_t id, std::int32_t graphic) {
  Change(id, [graphic](Player& p) { p.equipment[kEquipmentBoots] = graphic; });
}
void Players::SetArmourGraphic(std::int32_t id, std::int32_t graphic) {
  Change(id, [graphic](Player& p) { p.equipment[kEquipmentArmour] = graphic; });
}
void Players::SetHatGraphic(std::int32_t id, std::int32_t graphic) {
  Change(id, [graphic](Player& p) { p.equipment[kEquipmentHat] = graphic; });
}
void Players::SetShieldGraphic(std::int32_t id, std::int32_t graphic) {
  Change(id, [graphic](Player& p) { p.equipment[kEquipmentShield] = graphic; });
}
void Players::SetWeaponGraphic(std::int32_t id, std::int32_t graphic) {
  Change(id, [graphic](Player& p) { p.equipment[kEquipmentWeapon] = graphic; });
}
void Players::SetName(std::int32_t id, const std::string& name) {
  Change(id, [&name](Player& p) { p.name = name; });
}
void Players::SetCharacterId(std::int32_t id, std::int32_t characterNumber) {
  Change(id, [characterNumber](Player& p) { p.characterNumber = characterNumber; });
}
void Players::SetListValue(std::int32_t id, std::int32_t value) {
  Change(id, [value](Player& p) { p.listValue = value; });
}
void Players::SetMarkerLevel(std::int32_t id, std::int32_t level) {
  Change(id, [level](Player& p) { p.markerLevel = static_cast<std::int16_t>(level); });
}
void Players::SetSelectLock(std::int32_t id, std::int32_t state) {
  Change(id, [state](Player& p) { p.selectionState = state; });
}

void Players::SetDirection(std::int32_t id, std::int32_t direction) {
  Change(id, [direction](Player& p) {
    p.EndBlinkingHeadLabel();
    p.redraw = true;
    p.facing = Bound(direction, kMaxDirection);
    p.sittingOnChair = false;
    p.sittingOnFloor = false;
  });
}

void Players::SetTemplatePosition(std::int32_t x, std::int32_t y) {
  Change(kTemplateId, [x, y](Player& p) {
    p.x = x;
    p.y = y;
  });
}

void Players::SetHeadLabel(std::int32_t id, const std::string& text, std::int32_t colour,
                           bool blinks, std::int32_t ticks) {
  Change(id, [&](Player& p) {
    if (p.resources) p.resources->RenderHeadLabel(text, colour);
    p.headLabelShown = true;
    p.headLabelBlinks = blinks;
    p.headLabelCountdown = ticks;
  });
}

void Players::ClearHeadLabel(std::int32_t id) {
  Change(id, [](Player& p) { p.headLabelShown = false; });
}

void Players::ShowBalloon(std::int32_t id, const std::string& message, std::int32_t colour) {
  if (!services_.config.GetShowBaloons()) return;
  Change(id, [&](Player& p) {
    const std::string speaker = colour < 0 ? std::string() : p.name;
    p.SetBalloon(services_.drawing, speaker, message, colour);
  });
}

void Players::ResetSpriteState(std::int32_t id) {
  Change(id, [](Player& p) {
    p.compose = true;
    p.poses.fill(false);
  });
}

bool Players::TakeRedrawFlags() {
  bool any = false;
  for (Player& record : records_) {
    any = any || record.redraw;
    record.redraw = false;
  }
  return any;
}

void Players::SetHover(std::int32_t x, std::int32_t y) {
  hoverX_ = x;
  hoverY_ = y;
}

void Players::Sort() {
  // Cells compare as unsigned numbers; the sort is stable, so characters on
  // one cell keep their order.
  std::stable_sort(records_.begin(), records_.end(), [](const Player& a, const Player& b) {
    const auto ay = static_cast<std::uint32_t>(a.y), by = static_cast<std::uint32_t>(b.y);
    if (ay != by) return ay < by;
    return static_cast<std::uint32_t>(a.x) < static_cast<std::uint32_t>(b.x);
  });
}

std::vector<PoseFlag> Players::DuePoses(const Player& r) const {
  const bool stepping = r.walk.pending || r.walk.running || r.jump.pending || r.jump.running;
  const bool seated = r.sittingOnChair || r.sittingOnFloor;
  const bool acting = r.walk.running || r.jump.running || r.attack.running || r.casting.running;
  const bool own = services_.getOwnId && r.id == services_.getOwnId();
  const std::pair<PoseFlag, bool> conditions[] = {
      {kPoseStanding, (!seated && !acting) || r.standUpPending},
      {kPoseSitting, seated || r.chairSitPending || r.floorSitPending},
      {kPoseWalkFirstHalf, stepping || own},
      {kPoseWalkSecondHalf, stepping},
      {kPoseAttack, r.attack.pending || r.attack.running},
      {kPoseCasting, r.casting.pending || r.casting.running},
      {kPoseEmote, r.emote.pending || r.emote.running},
  };
  std::vector<PoseFlag> due;
  for (const auto& [pose, holds] : conditions)
    if (holds && !r.poses[pose]) due.push_back(pose);
  return due;
}

void Players::ComposeSprites() {
  if (!composer_) return;
  int composed = 0;
  for (Player& record : records_) {
    if (record.resourcesLost && (!services_.isActive || services_.isActive())) {
      record.FreeResources();
      record.CreateResources(services_.drawing);
      record.resourcesLost = false;
      record.compose = true;
      record.poses.fill(false);
    }
    if (record.compose && !record.resourcesLost && record.resources) {
      for (const PoseFlag pose : DuePoses(record)) {
        composer_->LoadGenderFiles(record.gender);
        composer_->SelectGenderFiles(record.gender);
        if (!record.poses[kPoseStripsCleared]) {
          record.resources->ClearStrips();
          record.poses[kPoseStripsCleared] = true;
        }
        composer_->ComposePose(record, pose);
        record.redraw = true;
        record.poses[pose] = true;
        ++composed;
      }
    }
    // The limit is tested between records only.
    if (composed >= kPosesPerPass) break;
  }
}

graphics::CharacterView Players::ViewOf(const Player& r) {
  graphics::CharacterView v;
  v.x = r.x;
  v.y = r.y;
  v.direction = r.facing;
  v.slot = r.selectionState;
  v.weapon = r.equipment[kEquipmentWeapon];
  v.skin = r.skin;
  // The record keeps no lift of its own: characters are drawn at their cell.
  v.lift = 0;
  const auto action = [](const ActionState& a) {
    return graphics::CharacterView::Action{a.running, a.direction, a.frame};
  };
  v.walk = action(r.walk);
  v.jump = action(r.jump);
  v.attack = action(r.attack);
  v.casting = action(r.casting);
  v.sittingOnChair = r.sittingOnChair;
  v.sittingOnFloor = r.sittingOnFloor;
  v.emoteRunning = r.emote.running;
  v.emoteFace = r.emote.number;
  v.hidden = r.hidden;
  v.barShown = r.bar.shown;
  v.barKind = r.bar.kind;
  for (std::size_t i = 0; i < v.barValues.size(); ++i) v.barValues[i] = r.bar.widths[i];
  v.numberShown = r.damage.shown;
  v.digitCount = r.damage.digitCount;
  v.numberRise = r.damage.countdown;
  v.numberValue = r.damage.number;
  v.numberColourRow = r.damage.kind;
  v.resources = r.resources.get();
  return v;
}

graphics::CharacterView Players::CharacterAt(std::int32_t position) const {
  if (position < 0 || position >= Count()) return {};
  return ViewOf(records_[static_cast<std::size_t>(position)]);
}

}  // namespace world
