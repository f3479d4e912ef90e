/*
 * Keeps every character record the client knows in a list it owns, with an index from id to
 * record, and drives their animations tick by tick. Map characters arrive from server entries with
 * their cells, looks and facing bounded. The preview template and the selection slots are added
 * alone, and records leave by id or after several out-of-range passes. Tick counts down labels,
 * balloons, fades, bars and damage numbers, and starts queued walks, jumps, seats, attacks,
 * casting and emotes once ComposeSprites has composed the pose each needs. When a step or seat
 * moves a character, Tick re-sorts the list into drawing order. HoverPass gives the hover name tag
 * to the topmost record under the pointer, and ViewOf hands each record to drawing as a plain
 * CharacterView.
 */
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
// The getters and setters read the named slots, so the mapping must send each named value there.
// The value at arrival index 8 lands in slot 7 (armour), and the one at index 7 lands in slot 8.
static_assert(kArrivalSlot[4] == kEquipmentBoots && kArrivalSlot[8] == kEquipmentArmour &&
              kArrivalSlot[10] == kEquipmentHat && kArrivalSlot[11] == kEquipmentShield &&
              kArrivalSlot[12] == kEquipmentWeapon);

struct ScreenPosition {
  std::int32_t x;
  std::int32_t y;
};
// Screen positions of the selection characters, indexed by the same slot number as kSelectionIds.
// They are 124 pixels apart down a column at x 390.
constexpr std::array<ScreenPosition, 3> kSelectionPositions = {{{390, 71}, {390, 195}, {390, 319}}};

// The effect a character shows when it enters the map in view.
constexpr std::int32_t kEntryEffect = 3;
// An entry whose entryKind is 2 and that is not hidden gets the entry effect queued; any other
// kind enters without one.
constexpr std::int32_t kEntryKindWithEffect = 2;
// Set on the first call that finds a record out of range, then lowered once per call: 4, 3, 2, 1,
// 0, and the record goes when it reaches 0.
constexpr std::int32_t kOutOfRangePasses = 4;

// The first of each emote's four bubble frames in the interface's emote
// strip, by emote number 1 to 15; any other number takes frame base 1.
constexpr std::array<std::int32_t, 16> kEmoteFrameBase = {1,  1,  29, 5,  21, 13, 9,  25,
                                                          17, 37, 33, 41, 45, 49, 53, 57};
// The emote bubble cycles frames 0 to 3 in TickRecord.
constexpr std::int32_t kEmoteLastFrame = 3;
// Emote 14 shows the face of emote 11.
constexpr std::int32_t kEmoteSharingAFace = 14;
// QueueEmote stores this face as the number but takes the frame base from the emote asked for, so
// emote 14 keeps its own bubble frames (base 53).
constexpr std::int32_t kSharedFace = 11;
// An emote runs tick counts 1 to 7 and ends on the tick after.
constexpr std::int32_t kEmoteLastTickCount = 6;
// Walks, jumps, attacks and casting show frames 0 to 3.
constexpr std::int32_t kLastActionFrame = 2;
// Weapons whose attack is followed by their own emote.
constexpr std::int32_t kEmoteWeaponA = 49;
constexpr std::int32_t kEmoteWeaponB = 50;
// Bar kinds 0 to 2, one for each of the three widths a BarState keeps; ShowBar holds any kind
// within them.
constexpr std::int32_t kBarKinds = 3;

// Index 0, negatives and numbers of 16 and above fall back to base 1. For example, emote 2 gives
// 29, and emote 16 gives 1.
std::int32_t EmoteFrameBase(std::int32_t emote) {
  if (emote < 1 || emote >= static_cast<std::int32_t>(kEmoteFrameBase.size())) return 1;
  return kEmoteFrameBase[static_cast<std::size_t>(emote)];
}

// Any running emote stops here, and the new one waits for the emote pose; its frame and tick count
// are reset only when it starts in TickRecord.
void QueueEmote(Player& p, std::int32_t emote) {
  p.emote.pending = true;
  p.emote.running = false;
  p.emote.number = emote == kEmoteSharingAFace ? kSharedFace : emote;
  p.emote.frameBase = EmoteFrameBase(emote);
  p.emote.lastFrame = kEmoteLastFrame;
}

// Where a queued step, jump, seat or stand-up takes the character, held
// within the map's largest grid.
void SetTargetCell(Player& p, std::int32_t x, std::int32_t y) {
  p.targetX = Bound(x, kMaxMapCoordinate);
  p.targetY = Bound(y, kMaxMapCoordinate);
}

// A queued action starts once the pose it shows is composed.
bool StartsNow(bool& pending, const Player& p, PoseFlag pose) {
  // The pending flag survives ticks on which the pose is not yet composed, so the action waits for
  // ComposeSprites. Clearing it makes the start happen only once.
  if (!pending || !p.poses[pose]) return false;
  pending = false;
  return true;
}

// One frame of a running walk, jump, attack or casting; true on the tick it ends.
bool Advance(ActionState& action) {
  // Actions start at frame -1, so the first Advance shows frame 0. Traced: frames 0, 1, 2 and 3 on
  // four ticks, then on the fifth the frame is above 2, resets to 0, and the action ends with
  // true.
  if (action.frame > kLastActionFrame) {
    action.frame = 0;
    action.running = false;
    return true;
  }
  ++action.frame;
  return false;
}

// Includes the emote, so a death queued by TickDeath waits for a running emote too; the level-up
// test in TickLevelUp leaves the emote out.
bool MovementOrActionBusy(const Player& p) {
  return p.walk.pending || p.walk.running || p.jump.pending || p.jump.running ||
         p.attack.pending || p.attack.running || p.casting.pending || p.casting.running ||
         p.emote.pending || p.emote.running;
}

// Counts a bar or damage number down: shown from its start tick when its
// countdown is above 0, the start tick counting one down already, until the
// countdown reaches 0. True on the ticks where it appears or ends.
template <typename Counted>
bool CountShown(Counted& c) {
  // Traced with countdown 10: the start tick shows it and lowers it to 9, and it hides on the tick
  // that brings it to 0, the tenth. With countdown 1 it appears and hides on the same tick, and
  // with 0 or less it never shows.
  bool changed = false;
  if (c.start) {
    c.start = false;
    if (c.countdown > 0) {
      c.shown = true;
      changed = true;
    }
  }
  if (c.shown && --c.countdown <= 0) {
    c.shown = false;
    changed = true;
  }
  return changed;
}

// Drawing order: ascending y, then x, cells compared as unsigned numbers.
// Sorts with it are stable, so characters on one cell keep their order.
bool DrawsBefore(const std::unique_ptr<Player>& a, const std::unique_ptr<Player>& b) {
  // Casting to unsigned makes a negative coordinate, such as -1 read as 4294967295, sort after
  // every non-negative one.
  const auto ay = static_cast<std::uint32_t>(a->y), by = static_cast<std::uint32_t>(b->y);
  if (ay != by) return ay < by;
  return static_cast<std::uint32_t>(a->x) < static_cast<std::uint32_t>(b->x);
}

}  // namespace

// Without a drawing service there is no composer, and ComposeSprites then does nothing.
Players::Players(const PlayersServices& services)
    : services_(services),
      composer_(services.drawing ? std::make_unique<SpriteComposer>(*services.drawing) : nullptr) {}

// The index holds raw pointers to records owned by records_; each removal path must drop the id
// from the index before the record is destroyed.
Player* Players::Find(std::int32_t id) {
  const auto found = index_.find(id);
  return found == index_.end() ? nullptr : found->second;
}

const Player* Players::Find(std::int32_t id) const {
  // The non-const Find only reads the index, so casting away const changes nothing.
  return const_cast<Players*>(this)->Find(id);
}

// Callers skip ids that Exists already finds, so each id is indexed once.
void Players::Append(Player record) {
  auto owned = std::make_unique<Player>(std::move(record));
  index_.emplace(owned->id, owned.get());
  records_.push_back(std::move(owned));
}

// Leaves the owning pointer in records_; the caller erases it afterwards, so this must run first
// while the record is still alive.
void Players::Release(Player& record) {
  record.FreeResources();
  record.FreeBalloon();
  index_.erase(record.id);
}

void Players::Clear() {
  for (const auto& record : records_) {
    record->FreeResources();
    record->FreeBalloon();
  }
  records_.clear();
  index_.clear();
}

void Players::Add(std::span<const CharacterEntry> entries) {
  // Records listed before this batch; only those appended after them are merged into drawing
  // order.
  const std::size_t listed = records_.size();
  for (const CharacterEntry& entry : entries) {
    // An id already listed is skipped, keeping the record it has.
    if (Exists(entry.id)) continue;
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
    // A sitting value of 1 seats the character on a chair and 2 on the floor; any other value
    // leaves it standing.
    if (entry.sitting == 1) record.sittingOnChair = true;
    if (entry.sitting == 2) record.sittingOnFloor = true;
    if (entry.hidden == 0 && entry.entryKind == kEntryKindWithEffect)
      record.effect.queued = kEntryEffect;
    Append(std::move(record));
  }
  // An empty batch, or one of known ids only, leaves the order untouched.
  if (records_.size() > listed) SortAppended(listed);
}

void Players::AddTemplate(std::int32_t x, std::int32_t y) {
  // Only one template is made; its x and y are screen positions and are not bounded as map cells
  // are.
  if (Exists(kTemplateId)) return;
  Player record(x, y, "template", 0, 0, 1, 0, true);
  record.id = kTemplateId;
  record.selectionState = kPreviewCharacter;
  Append(std::move(record));
}

void Players::AddSelectionCharacters() {
  for (std::size_t slot = 0; slot < kSelectionIds.size(); ++slot) {
    if (Exists(kSelectionIds[slot])) continue;
    // Created with compose off, so empty slots get no poses composed until ResetSpriteState turns
    // compose on.
    Player record(kSelectionPositions[slot].x, kSelectionPositions[slot].y, "", 0, 0, 0, 0, false);
    record.id = kSelectionIds[slot];
    record.selectionState = kEmptySelectionSlot;
    Append(std::move(record));
  }
}

void Players::Remove(std::int32_t id) {
  Player* record = Find(id);
  // A leaving record with ticks left stays until RemoveOutOfRange drops it once its countdown
  // reaches 0.
  if (!record || (record->leaving && record->leaveCountdown > 0)) return;
  // The open player menu is closed before the record it shows is freed.
  if (GameControllerService* game = services_.gameController;
      game && game->IsPlayerMenuOpen() && game->PlayerMenuPlayerId() == id)
    game->ClosePlayerMenu();
  Release(*record);
  // Matched by address, since the pointer is not in the index any more; record must not be used
  // after this.
  std::erase_if(records_, [record](const auto& listed) { return listed.get() == record; });
  services_.raiseViewportRedraw();
}

void Players::RemoveOutOfRange(std::int32_t viewX, std::int32_t viewY) {
  // One walk over the list, each record counted once per call, so that a
  // character leaves on the fifth call in a row that finds it out of range
  // whatever else is removed on the way.
  std::erase_if(records_, [&](const std::unique_ptr<Player>& listed) {
    // A leaving record goes once its countdown is 0 or below, whatever its range. Ids above
    // kLastRangedId never count as out of range.
    Player& record = *listed;
    bool remove = false;
    if (record.leaving) {
      remove = record.leaveCountdown <= 0;
    } else if (IsInRange(viewX, viewY, record.x, record.y) || record.id > kLastRangedId) {
      // Coming back into range drops the mark, so a later absence starts again from the full
      // countdown.
      record.outOfRange = false;
    } else if (!record.outOfRange) {
      record.outOfRange = true;
      record.outOfRangeCountdown = kOutOfRangePasses;
    } else {
      --record.outOfRangeCountdown;
      remove = record.outOfRangeCountdown <= 0;
    }
    if (remove) {
      // The name tag flag is cleared before the record goes, so HoverPass never sees a stale
      // holder.
      record.nameTagShown = false;
      Release(record);
    }
    return remove;
  });
}

bool Players::IsInRange(std::int32_t viewX, std::int32_t viewY, std::int32_t x, std::int32_t y) {
  return protocol::MapDistance::IsInRangeA(viewX, viewY, x, y);
}

Player Players::GetById(std::int32_t id) const {
  const Player* record = Find(id);
  // A copy; it shares the listed record's drawing objects and balloon through shared pointers. A
  // missing id gives a default record with id 0.
  return record ? *record : Player{};
}

Player Players::GetAt(std::int32_t position) const {
  if (position < 0 || position >= Count()) return Player{};
  return *records_[static_cast<std::size_t>(position)];
}

// The first record on the cell in list order wins, and -1 means none.
std::int32_t Players::GetIdAt(std::int32_t x, std::int32_t y) const {
  for (const auto& record : records_)
    if (record->x == x && record->y == y) return record->id;
  return -1;
}

bool Players::IsVisibleAt(std::int32_t x, std::int32_t y) const {
  // Only the first record on the cell decides, so a hidden first one gives false even when a later
  // one on the cell is visible.
  for (const auto& record : records_)
    if (record->x == x && record->y == y) return !record->hidden;
  return false;
}

bool Players::IsCharacterAt(std::int32_t x, std::int32_t y) const {
  return std::any_of(records_.begin(), records_.end(),
                     [x, y](const auto& p) { return p->x == x && p->y == y; });
}

std::string Players::GetName(std::int32_t id) const {
  const Player* record = Find(id);
  return record ? record->name : std::string();
}

std::string Players::GetNameByCharacterId(std::int32_t characterNumber) const {
  for (const auto& record : records_)
    if (record->characterNumber == characterNumber) return record->name;
  return std::string();
}

// -200 per cell of grid distance from the own character: 3 cells across and 2 down give -1000, and
// the same cell gives 0. The sum is taken in 64 bits and held at the lowest 32-bit value.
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
  // Looks are bounded so sprite tables indexed by them stay in range; the equipment setters below
  // store graphics as given.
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

// Turning also stands the character up, since both sitting flags are cleared, and it ends a
// blinking head label.
void Players::SetDirection(std::int32_t id, std::int32_t direction) {
  Change(id, [direction](Player& p) {
    p.EndBlinkingHeadLabel();
    p.redraw = true;
    p.facing = Bound(direction, kMaxDirection);
    p.sittingOnChair = false;
    p.sittingOnFloor = false;
  });
}

// The template sits at a screen position, so x and y are stored unbounded.
void Players::SetTemplatePosition(std::int32_t x, std::int32_t y) {
  Change(kTemplateId, [x, y](Player& p) {
    p.x = x;
    p.y = y;
  });
}

void Players::SetHeadLabel(std::int32_t id, const std::string& text, std::int32_t colour,
                           bool blinks, std::int32_t ticks) {
  // The countdown is lowered each tick and the label hides once it falls below 0: with 3 ticks it
  // shows at 2, 1 and 0 and hides on the fourth tick.
  Change(id, [&](Player& p) {
    // The label is drawn from the record's pictures: they are made now if
    // the character was not drawn yet.
    if (!p.resources) p.CreateResources(services_.drawing);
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
  // With balloons turned off nothing changes, and a balloon already shown stays.
  if (!services_.config.GetShowBaloons()) return;
  Change(id, [&](Player& p) {
    // A negative colour shows the message without a speaker name.
    const std::string speaker = colour < 0 ? std::string() : p.name;
    p.SetBalloon(services_.drawing, speaker, message, colour);
  });
}

// Clearing every pose, the strips-cleared flag too, makes the next compose pass clear the strips
// and compose again. Queued actions wait until their pose is back.
void Players::ResetSpriteState(std::int32_t id) {
  Change(id, [](Player& p) {
    p.compose = true;
    p.poses.fill(false);
  });
}

// Every flag is cleared even once one is found set; the result tells whether any record asked for
// a redraw.
bool Players::TakeRedrawFlags() {
  bool any = false;
  for (const auto& record : records_) {
    any = any || record->redraw;
    record->redraw = false;
  }
  return any;
}

// Used by HoverPass on the next Tick.
void Players::SetHover(std::int32_t x, std::int32_t y) {
  hoverX_ = x;
  hoverY_ = y;
}

// Stable, so characters on one cell keep their relative order across sorts.
void Players::Sort() {
  std::stable_sort(records_.begin(), records_.end(), DrawsBefore);
}

void Players::SortAppended(std::size_t first) {
  const auto appended = records_.begin() + static_cast<std::ptrdiff_t>(first);
  // The listed records are in drawing order unless one moved since the last
  // sort; then the appended ones only need merging in behind those of their
  // cells, which is what sorting the whole list again would give.
  if (!std::is_sorted(records_.begin(), appended, DrawsBefore)) {
    // A record moved since the last sort, so merging alone would leave the list unsorted.
    Sort();
    return;
  }
  std::stable_sort(appended, records_.end(), DrawsBefore);
  // For example, with listed cells (1,1),(3,1) and an appended (2,1), the merge places (2,1)
  // between them, as a full stable sort would.
  std::inplace_merge(records_.begin(), appended, records_.end(), DrawsBefore);
}

void Players::StartWalk(std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t direction) {
  Change(id, [&](Player& p) {
    p.EndBlinkingHeadLabel();
    p.walk.pending = true;
    SetTargetCell(p, x, y);
    // The walk strip keeps this direction even if a jump or seat queued afterwards rewrites
    // targetDirection, which the facing takes when the step begins.
    p.queuedWalkDirection = p.targetDirection = Bound(direction, kMaxDirection);
  });
}

void Players::StartJump(std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t direction) {
  Change(id, [&](Player& p) {
    p.EndBlinkingHeadLabel();
    p.jump.pending = true;
    // The cell is taken only when the jump starts in TickMovement, not now.
    SetTargetCell(p, x, y);
    p.targetDirection = Bound(direction, kMaxDirection);
  });
}

void Players::StartAttack(std::int32_t id, std::int32_t direction, bool suppressSound) {
  Change(id, [&](Player& p) {
    p.attack.pending = true;
    p.attack.soundSuppressedOnce = suppressSound;
    // The attack turns the character at once, before its pose is composed.
    p.facing = Bound(direction, kMaxDirection);
  });
}

void Players::StartCastingAnimation(std::int32_t id, std::int32_t direction) {
  Change(id, [&](Player& p) {
    p.casting.pending = true;
    // A negative direction keeps the current facing.
    if (direction >= 0) p.facing = Bound(direction, kMaxDirection);
  });
}

void Players::StartSitOnChair(std::int32_t id, std::int32_t x, std::int32_t y,
                              std::int32_t direction) {
  // ownSitting makes the seat's completion in TickSeating ask for the own position to be synced;
  // StartStandUp sets it the same way.
  const bool own = id == services_.getOwnId();
  Change(id, [&](Player& p) {
    p.EndBlinkingHeadLabel();
    p.chairSitPending = true;
    p.chairDirection = p.targetDirection = Bound(direction, kMaxDirection);
    SetTargetCell(p, x, y);
    if (own) p.ownSitting = true;
  });
}

void Players::StartSitOnFloor(std::int32_t id, std::int32_t x, std::int32_t y,
                              std::int32_t direction) {
  Change(id, [&](Player& p) {
    p.EndBlinkingHeadLabel();
    p.floorSitPending = true;
    p.floorDirection = p.targetDirection = Bound(direction, kMaxDirection);
    SetTargetCell(p, x, y);
  });
}

void Players::StartStandUp(std::int32_t id, std::int32_t x, std::int32_t y) {
  const bool own = id == services_.getOwnId();
  Change(id, [&](Player& p) {
    p.standUpPending = true;
    SetTargetCell(p, x, y);
    if (own) p.ownSitting = true;
  });
}

void Players::StartEmote(std::int32_t id, std::int32_t emote) {
  Change(id, [emote](Player& p) { QueueEmote(p, emote); });
}

// Replaces any effect under way and starts on the next tick through effect.start.
void Players::SetUpSpellEffect(Player& p, std::int32_t effect) const {
  p.effect.start = true;
  p.effect.running = false;
  p.effect.number = effect;
  p.effect.tickCount = 0;
  p.effect.layers = magic_.EffectLayerFlags(effect);
  // Traced with a frame count of 6: lastCount is 4, and each loop shows tick counts 1 to 5, then
  // spends a tick resetting to 0 and counting down loopsLeft.
  p.effect.lastCount = magic_.FrameCount(effect) - 2;
  // A loop count of 0 or less still plays one loop, since loopsLeft is checked only after a loop
  // ends.
  p.effect.loopsLeft = magic_.LoopCount(effect);
}

void Players::StartSpellEffect(std::int32_t id, std::int32_t effect) {
  Change(id, [this, effect](Player& p) { SetUpSpellEffect(p, effect); });
}

void Players::StartLevelUpEffect(std::int32_t id) {
  // Taken by TickLevelUp once no walk, jump, attack or casting is pending or running.
  Change(id, [](Player& p) { p.levelUpPending = true; });
}

void Players::MarkDying(std::int32_t id) {
  Change(id, [](Player& p) { p.dying = true; });
}

void Players::StartFadeOut(std::int32_t id) {
  Change(id, [](Player& p) {
    p.fadingOut = true;
    // The character becomes hidden on the tick the countdown reaches 0.
    p.fadeOutCountdown = kFadeTicks;
  });
}

void Players::StartFadeIn(std::int32_t id) {
  Change(id, [](Player& p) {
    p.fadingIn = true;
    // A countdown of 1 reaches 0 on the next tick, which shows the character again at once.
    p.fadeInCountdown = 1;
  });
}

void Players::StartLeave(std::int32_t id) {
  Change(id, [](Player& p) {
    p.leaving = true;
    // Remove leaves the record alone while this counts; RemoveOutOfRange drops it once the
    // countdown is 0 or below.
    p.leaveCountdown = kLeaveTicks;
  });
}

void Players::ShowDamage(std::int32_t id, std::int32_t number, std::int32_t kind) {
  Change(id, [number, kind](Player& p) {
    // The digit count of 1234 is 4; for a negative number the count stays as it was.
    if (number >= 0) p.damage.digitCount = static_cast<std::int32_t>(std::to_string(number).size());
    p.damage.start = true;
    p.damage.shown = false;
    p.damage.countdown = kDamageTicks;
    p.damage.number = number;
    // Held within what the 8-bit kind keeps.
    p.damage.kind = static_cast<std::uint8_t>(std::clamp(kind, 0, 255));
  });
}

void Players::ShowHealthBar(std::int32_t id, std::int32_t percent, std::int32_t ticks) {
  // Kind 0; ShowHealthBar2 uses kind 1, and kind 2 is reached only through ShowBar.
  ShowBar(id, 0, percent, ticks);
}

void Players::ShowHealthBar2(std::int32_t id, std::int32_t percent, std::int32_t ticks) {
  ShowBar(id, 1, percent, ticks);
}

void Players::ShowBar(std::int32_t id, std::int32_t kind, std::int32_t percent,
                      std::int32_t ticks) {
  Change(id, [=](Player& p) {
    const std::int32_t k = Bound(kind, kBarKinds - 1);
    p.bar.start = true;
    p.bar.shown = false;
    p.bar.kind = static_cast<std::uint8_t>(k);
    p.bar.countdown = ticks;
    // Truncated to whole pixels, and held within what the width keeps.
    const auto width = static_cast<std::int64_t>(percent * 0.36);
    p.bar.widths[static_cast<std::size_t>(k)] =
        static_cast<std::uint8_t>(std::clamp<std::int64_t>(width, 0, 255));
  });
}

bool Players::IsWalking(std::int32_t id) const {
  // Only a running walk counts; a queued one does not, unlike the other tests below.
  return Read(id, [](const Player& p) { return p.walk.running; });
}
bool Players::IsAttacking(std::int32_t id) const {
  return Read(id, [](const Player& p) { return p.attack.pending || p.attack.running; });
}
bool Players::IsCastingAnimation(std::int32_t id) const {
  return Read(id, [](const Player& p) { return p.casting.pending || p.casting.running; });
}
bool Players::IsSittingOnChair(std::int32_t id) const {
  return Read(id, [](const Player& p) { return p.sittingOnChair || p.chairSitPending; });
}
bool Players::IsSittingOnFloor(std::int32_t id) const {
  return Read(id, [](const Player& p) { return p.sittingOnFloor || p.floorSitPending; });
}
bool Players::IsEmoting(std::int32_t id) const {
  return Read(id, [](const Player& p) { return p.emote.pending || p.emote.running; });
}
bool Players::HasSpellEffect(std::int32_t id) const {
  return Read(id, [](const Player& p) { return p.effect.start || p.effect.running; });
}

void Players::PlayEffectAt(std::int32_t n, const Player& p) const {
  // Without a sound service the effect is silent.
  if (tick_.sound) tick_.sound->PlayEffect(n, tick_.sound->DistanceAttenuation(p.x, p.y));
}

void Players::Tick() {
  TickOutcome outcome;
  // All records are ticked before the hover pass and the sort, so a sort never runs in the middle
  // of the loop.
  for (const auto& record : records_) TickRecord(*record, outcome);
  HoverPass();
  if (outcome.positionsChanged) Sort();
  // Asked for by TickSeating when the own character finished sitting or standing up.
  if (outcome.syncOwnPosition && tick_.syncOwnPosition) tick_.syncOwnPosition(services_.getOwnId());
}

void Players::TickRecord(Player& p, TickOutcome& outcome) {
  if (p.headLabelShown) {
    --p.headLabelCountdown;
    // Traced: phases 3, 2, 1, 0 repeat as the countdown falls, so a blinking label is redrawn on
    // every other tick. Below 0 the remainder is negative and the label stops blinking.
    const std::int32_t phase = p.headLabelCountdown % 4;
    if (p.headLabelBlinks && (phase == 1 || phase == 3)) {
      p.redraw = true;
      services_.raiseViewportRedraw();
    }
    if (p.headLabelCountdown < 0) {
      p.headLabelShown = false;
      services_.raiseViewportRedraw();
    }
  }

  if (StartsNow(p.emote.pending, p, kPoseEmote)) {
    p.emote.frame = -1;
    p.emote.tickCount = 0;
    p.emote.running = true;
  }
  if (p.emote.running) {
    // Traced from frame -1 and tick count 0: frames 0, 1, 2, 3, 0, 1, 2 with tick counts 1 to 7.
    // On the eighth tick frame 3 shows, the count of 7 is above 6, and the emote ends.
    p.emote.frame = p.emote.frame < p.emote.lastFrame ? p.emote.frame + 1 : 0;
    if (p.emote.tickCount > kEmoteLastTickCount) {
      p.emote.tickCount = 0;
      p.emote.running = false;
    } else {
      ++p.emote.tickCount;
    }
    // QueueEmote always sets lastFrame to 3, so every running tick is redrawn.
    if (p.emote.lastFrame > 0 || p.emote.tickCount == 0) p.redraw = true;
  }

  if (p.effect.start) {
    p.effect.start = false;
    p.effect.running = true;
    p.effect.tickCount = 0;
    // The sound plays once, on the start tick, at the volume its distance from the own character
    // gives.
    if (tick_.sounds) tick_.sounds->EffectSound(p.effect.number, GetSoundVolume(p.id));
  }
  if (p.effect.running) {
    if (p.effect.tickCount <= p.effect.lastCount) {
      ++p.effect.tickCount;
    } else {
      --p.effect.loopsLeft;
      p.effect.tickCount = 0;
      if (p.effect.loopsLeft <= 0) p.effect.running = false;
    }
    p.redraw = true;
  }
  // Handled after the running effect, so an entry effect queued by Add starts on the next tick,
  // replacing any effect under way.
  if (p.effect.queued >= 0) {
    SetUpSpellEffect(p, p.effect.queued);
    p.effect.queued = -1;
  }

  if (p.leaving) {
    // Only counted here; removal happens in RemoveOutOfRange.
    --p.leaveCountdown;
    p.redraw = true;
  }
  if (p.fadingOut) {
    if (--p.fadeOutCountdown <= 0) {
      p.fadingOut = false;
      p.hidden = true;
    }
    p.redraw = true;
  }
  if (p.fadingIn) {
    if (p.fadeInCountdown > 0) --p.fadeInCountdown;
    if (p.fadeInCountdown == 0) {
      p.fadingIn = false;
      p.hidden = false;
    }
    p.redraw = true;
  }

  TickMovement(p, outcome);
  // Starts after movement so TickAttackAndCasting advances it the same tick, from -1 to frame 0.
  if (StartsNow(p.attack.pending, p, kPoseAttack)) {
    p.attack.direction = p.facing;
    p.attack.frame = -1;
    p.attack.running = true;
  }
  TickSeating(p, outcome);
  TickAttackAndCasting(p);
  TickCounters(p);
  TickDeath(p);

  // The countdown is 16 bits, and the balloon hides when it falls to 1 or below, a tick before 0.
  if (p.balloonShown && --p.balloonCountdown <= 1) p.HideBalloon();
  TickLevelUp(p);
}

void Players::TickLevelUp(Player& p) {
  const auto busy = [](const ActionState& a) { return a.pending || a.running; };
  // A running emote does not hold the level-up back, unlike death in TickDeath.
  if (!p.levelUpPending || busy(p.walk) || busy(p.jump) || busy(p.casting) || p.attack.pending ||
      p.attack.running)
    return;
  p.levelUpPending = false;
  PlayEffectAt(kLevelUpSound, p);
  SetUpSpellEffect(p, kLevelUpEffect);
  p.redraw = true;
  services_.raiseViewportRedraw();
}

// The record takes its target cell and facing when the step starts, and the frames then play on
// the new cell; positionsChanged makes Tick re-sort the list.
void Players::TickMovement(Player& p, TickOutcome& outcome) {
  const auto begin = [&](ActionState& action, std::int32_t direction) {
    p.x = p.targetX;
    p.y = p.targetY;
    action.direction = direction;
    p.facing = p.targetDirection;
    action.frame = -1;
    action.running = true;
    outcome.positionsChanged = true;
  };
  // Both a jump and a walk need the walk's first-half pose. If both start on one tick, the walk
  // runs second and sets the same target cell again.
  if (StartsNow(p.jump.pending, p, kPoseWalkFirstHalf)) begin(p.jump, p.targetDirection);
  if (StartsNow(p.walk.pending, p, kPoseWalkFirstHalf)) begin(p.walk, p.queuedWalkDirection);
  if (p.jump.running) {
    // Since begin sets frame -1 and Advance moves it to 0, the jump sound plays on the jump's
    // second tick.
    if (p.jump.frame == 0) PlayEffectAt(kJumpSound, p);
    Advance(p.jump);
    p.sittingOnFloor = false;
    p.redraw = true;
  }
  if (p.walk.running) {
    Advance(p.walk);
    p.sittingOnFloor = false;
    p.redraw = true;
  }
}

void Players::TickSeating(Player& p, TickOutcome& outcome) {
  const auto seat = [&](bool turn) {
    p.x = p.targetX;
    p.y = p.targetY;
    if (turn) p.facing = p.targetDirection;
    p.redraw = true;
    outcome.positionsChanged = true;
  };
  // Both chair and floor seats need the sitting pose; the stand-up needs the standing pose.
  const bool sitsDown = p.poses[kPoseSitting];
  if (p.chairSitPending && sitsDown) {
    p.sittingOnChair = true;
    p.sittingOnFloor = false;
    // Both pending seats are cleared, so the floor test below cannot also run on this tick.
    p.chairSitPending = p.floorSitPending = false;
    seat(true);
    if (p.ownSitting) {
      p.ownSitting = false;
      outcome.syncOwnPosition = true;
    }
  }
  if (p.floorSitPending && sitsDown) {
    p.sittingOnFloor = true;
    p.sittingOnChair = false;
    p.chairSitPending = p.floorSitPending = false;
    seat(true);
  }
  if (StartsNow(p.standUpPending, p, kPoseStanding)) {
    p.sittingOnChair = p.sittingOnFloor = false;
    // A stand-up moves to its cell but keeps the facing.
    seat(false);
    if (p.ownSitting) {
      p.ownSitting = false;
      outcome.syncOwnPosition = true;
    }
  }
}

void Players::TickAttackAndCasting(Player& p) {
  if (p.attack.running) {
    // Frame 1 comes on the attack's second tick, so the weapon sound and any weapon emote follow
    // then. The suppressed sound applies to one attack only.
    if (!Advance(p.attack) && p.attack.frame == 1) {
      const std::int32_t weapon = p.equipment[kEquipmentWeapon];
      if (!p.attack.soundSuppressedOnce && tick_.sounds)
        tick_.sounds->WeaponSound(weapon, GetSoundVolume(p.id));
      p.attack.soundSuppressedOnce = false;
      // The weapon emote replaces any emote already queued or running.
      if (weapon == kEmoteWeaponA || weapon == kEmoteWeaponB) QueueEmote(p, kWeaponEmote);
    }
    p.redraw = true;
  }
  if (StartsNow(p.casting.pending, p, kPoseCasting)) {
    p.casting.direction = p.facing;
    p.casting.frame = -1;
    p.casting.running = true;
  }
  if (p.casting.running) {
    Advance(p.casting);
    p.redraw = true;
  }
}

void Players::TickCounters(Player& p) {
  // A bar is redrawn only when it appears or hides.
  if (CountShown(p.bar)) p.redraw = true;
  // The damage number rises: every tick it shows is drawn anew.
  if (CountShown(p.damage) || p.damage.shown) p.redraw = true;
}

void Players::TickDeath(Player& p) {
  // Death waits until no walk, jump, attack, casting or emote is pending or running, then plays
  // its sound, locks actions and queues the death emote.
  if (!p.dying || MovementOrActionBusy(p)) return;
  p.dying = false;
  PlayEffectAt(kDeathSound, p);
  if (tick_.lockActions) tick_.lockActions();
  QueueEmote(p, kDeathEmote);
}

std::string Players::NameTagText(const Player& p) const {
  const std::string& tag = p.tag;
  // A tag shorter than two characters, with a space among its first two or starting with '0',
  // shows the name alone.
  if (tag.size() < 2 || tag[0] == ' ' || tag[1] == ' ' || tag[0] == '0') return p.name;
  const bool cut = tag.size() == 3 && tag[2] == ' ';
  // For example, name Ann with tag "AB " gives "Ann AB", and with tag "ABC" gives "Ann ABC".
  return p.name + " " + (cut ? tag.substr(0, 2) : tag);
}

std::int32_t Players::NameTagColour(const Player& p) const {
  std::int32_t colour = 0;
  if (tick_.social && tick_.social->IsIgnored(p.name)) colour = 1;
  // A friend's colour 6 wins over the ignored colour 1 when both apply.
  if (tick_.social && tick_.social->IsFriend(p.name)) colour = 6;
  return colour;
}

platform::Point Players::BoxCorner(const Player& p, platform::Point view) {
  // Cells are held within the map's grid as they enter, and the view's pixel
  // offset follows from its cell, so these sums stay small.
  return {view.x + 32 * (p.x - p.y) + 310, view.y + 16 * (p.x + p.y) + 102};
}

bool Players::IsUnderPoint(const Player& p, platform::Point view, std::int32_t px,
                           std::int32_t py) {
  // For example, cell (2,1) with a view offset of 0 gives a corner of 342,150, and the box spans x
  // 341 to 361 and y 150 to 208.
  const platform::Point box = BoxCorner(p, view);
  return box.x - 1 <= px && px <= box.x + 19 && box.y <= py && py <= box.y + 58;
}

void Players::HoverPass() {
  const platform::Point view = tick_.viewPixel ? tick_.viewPixel() : platform::Point{};
  bool found = false;
  // Walked from the end, the record drawn last, so the topmost character under the pointer takes
  // the tag and every other record loses it.
  for (auto record = records_.rbegin(); record != records_.rend(); ++record) {
    Player& p = **record;
    const bool hit = !found && IsUnderPoint(p, view, hoverX_, hoverY_);
    if (hit) {
      found = true;
      if (!p.nameTagShown) {
        // The label is set only when the tag is newly gained, not on each pass.
        if (tick_.setNameLabel) tick_.setNameLabel(NameTagText(p), NameTagColour(p), -1);
        p.nameTagShown = true;
        p.redraw = true;
      }
    } else if (p.nameTagShown) {
      p.nameTagShown = false;
      p.redraw = true;
    }
  }
  hoverFound_ = found;
}

std::vector<PoseFlag> Players::DuePoses(const Player& r) const {
  // Each entry pairs a pose with whether the record's state needs it; only poses not yet composed
  // are returned.
  const bool stepping = r.walk.pending || r.walk.running || r.jump.pending || r.jump.running;
  const bool seated = r.sittingOnChair || r.sittingOnFloor;
  const bool acting = r.walk.running || r.jump.running || r.attack.running || r.casting.running;
  // The own character always gets the walk's first half, so its step can start on the tick it is
  // queued.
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
  for (const auto& listed : records_) {
    Player& record = *listed;
    // Without an isActive callback a lost record is rebuilt at once; otherwise it waits for an
    // active pass and composes nothing meanwhile.
    if (record.resourcesLost && (!services_.isActive || services_.isActive())) {
      // Made anew below, with every pose.
      record.FreeResources();
      record.resourcesLost = false;
      record.compose = true;
      record.poses.fill(false);
    }
    const std::vector<PoseFlag> due =
        record.compose && !record.resourcesLost ? DuePoses(record) : std::vector<PoseFlag>{};
    // A character's pictures are made when it is first drawn.
    if (!due.empty() && !record.resources) record.CreateResources(services_.drawing);
    for (const PoseFlag pose : due) {
      // CreateResources leaves no resources without a drawing service, and then no pose is
      // composed.
      if (!record.resources) break;
      composer_->LoadGenderFiles(record.gender);
      composer_->SelectGenderFiles(record.gender);
      // The strips are cleared once before the first pose after a reset, not before every pose.
      if (!record.poses[kPoseStripsCleared]) {
        record.resources->ClearStrips();
        record.poses[kPoseStripsCleared] = true;
      }
      composer_->ComposePose(record, pose);
      record.redraw = true;
      record.poses[pose] = true;
      ++composed;
    }
    // The limit is tested between records only.
    if (composed >= kPosesPerPass) break;
  }
}

// A plain copy for drawing; resources is a raw pointer that stays valid only while the record
// keeps its drawing objects.
graphics::CharacterView Players::ViewOf(const Player& r) {
  graphics::CharacterView v;
  v.x = r.x;
  v.y = r.y;
  v.direction = r.facing;
  v.slot = r.selectionState;
  v.weapon = r.equipment[kEquipmentWeapon];
  v.skin = r.skin;
  // The face, the bar and the number rise with the gender, as the balloon
  // and the name tag do.
  v.lift = r.gender;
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
  // The damage countdown serves as the number's rise, falling as it shows.
  v.numberRise = r.damage.countdown;
  v.numberValue = r.damage.number;
  v.numberColourRow = r.damage.kind;
  v.resources = r.resources.get();
  return v;
}

graphics::CharacterView Players::CharacterAt(std::int32_t position) const {
  // A position outside the list gives a default view.
  if (position < 0 || position >= Count()) return {};
  return ViewOf(*records_[static_cast<std::size_t>(position)]);
}

}  // namespace world
