/*
 * Turns the player's own actions into local animations and server requests: turning and walking,
 * using blocked cells such as doors, chests, lockers, boards, jukeboxes and seats, attacking,
 * casting, emoting and sitting. It works on the map and player lists it holds. It reaches sound,
 * the status line, the screen, the hub timers, equipment, items and requests through services, and
 * each is checked for null before use. Map action locks and the hub's timers and cool-downs keep
 * one action from following another too soon. Tick runs only in the game state: it counts idle
 * time toward warnings and leaving, counts a trap down, and turns repeated bumps into one
 * character into a push. It also places the right-click player menu and tracks which entry is
 * hovered.
 */
#include "ui/game_controller.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/animation_controller.h"
#include "core/config.h"
#include "core/program_state.h"
#include "core/sound_service.h"
#include "protocol/packet_operator.h"
#include "world/item_values.h"
#include "world/map_controller.h"
#include "world/npcs.h"
#include "world/players.h"
#include "world/tile_kind.h"

namespace ui {

namespace {

using world::TileKind;

// Language texts and sounds.
constexpr std::int32_t kWarpLevelText = 29;
constexpr std::int32_t kDoorKeyText = 115;
constexpr std::int32_t kChestKeyText = 114;
// The pair number picks the two texts of the message that UseLockedCell shows for a locked chest
// or door.
constexpr std::int32_t kDoorPair = 44;
constexpr std::int32_t kChestPair = 43;
constexpr std::int32_t kNoAmmunitionText = 425;
constexpr std::int32_t kPushHintText = 279;
constexpr std::int32_t kIdleWarningText = 296;
constexpr std::int32_t kIdleLastWarningText = 297;
constexpr std::int32_t kTrapWarningText = 317;
constexpr std::int32_t kTrapBalloonText = 318;
constexpr std::int32_t kLockedSound = 25;
constexpr std::int32_t kNoAmmunitionSound = 37;
constexpr std::int32_t kAltWalkSound = 30;
constexpr std::int32_t kIdleLeaveSound = 3;
constexpr std::int32_t kTrapSound = 34;

// Status-line kinds.
constexpr std::int32_t kStatusNotice = 1;
constexpr std::int32_t kStatusHint = 2;
constexpr std::int32_t kStatusRefusal = 3;

// The emote lock and the sit lock, in 240 ms steps.
constexpr std::int32_t kEmoteLockSteps = 4;
constexpr std::int32_t kSitLockSteps = 4;
// Used when leaving a chair, which waits twice as long as sitting down or standing up from the
// floor.
constexpr std::int32_t kChairStandLockSteps = 8;

// Idle counts in 120 ms ticks.
constexpr std::int32_t kIdleEmoteFrom = 2500;
// Idle emotes come at 2500 idle ticks, then at 2750, 3000 and so on.
constexpr std::int32_t kIdleEmoteEvery = 250;
constexpr std::int32_t kIdleWarningFrom = 15000;
constexpr std::int32_t kIdleWarningEvery = 500;
constexpr std::int32_t kIdleLastWarningAt = 30;
// With idle disconnect on, warnings come at 15000, 15500 and so on up to 17000, and the last
// warning 30 ticks after each of those. At 17500 a warning is set on the same tick the game is
// left.
constexpr std::int32_t kIdleLeaveAt = 17500;

// Trap count-down values that warn, and the one that ends the connection.
constexpr std::array<std::int32_t, 5> kTrapWarnings = {80, 70, 60, 50, 40};
// The balloon count is also one of the warning counts, so it gets the sound and the status line as
// well.
constexpr std::int32_t kTrapBalloonAt = 70;
constexpr std::int32_t kTrapCloseAt = 30;

// Pushing against one character: the hint, then the push through.
constexpr std::int32_t kPushHintAt = 4;
// The count passes 42 on the 43rd tick in a row spent bumping the same character.
constexpr std::int32_t kPushThroughAbove = 42;

// The ammunition check of an attack: a ranged weapon without its arrows.
constexpr std::int32_t kWeaponSlot = 4;
constexpr std::int32_t kAmmunitionSlot = 5;
constexpr std::int32_t kRangedSubtype = 1;
// A weapon of the ranged subtype in slot 4 needs an item of the ammunition subtype in slot 5.
constexpr std::int32_t kAmmunitionSubtype = 2;

// The right-click menu's size and margins on the game view.
constexpr int kMenuOffset = 20;
constexpr int kMenuMargin = 4;
constexpr int kMenuWidth = 100;
constexpr int kMenuHeight = 148;
// A click at x puts the corner at x + 20. When that would run past the view's right edge, the
// corner becomes x - 114, so the 100-pixel menu ends 14 pixels left of the click.
constexpr int kMenuFlip = 134;

// The neighbour cell in a direction: 0 y + 1, 1 x - 1, 2 y - 1, 3 x + 1.
platform::Point Neighbour(std::int32_t x, std::int32_t y, std::int32_t direction) {
  switch (direction) {
    case 0:
      return {x, y + 1};
    case 1:
      return {x - 1, y};
    case 2:
      return {x, y - 1};
    default:
      return {x + 1, y};
  }
}

}  // namespace

void GameController::SyncOwnPosition(std::int32_t ownId) {
  // The map's view tile is set to the player's cell, keeping the view centred on them.
  map_.SetViewTile(players_.GetX(ownId), players_.GetY(ownId));
}

void GameController::PlaySound(std::int32_t n) const {
  if (services_.sfx) services_.sfx->PlayEffectFull(n);
}

void GameController::SetStatus(std::int32_t kind, const std::string& text) const {
  if (services_.screen) services_.screen->SetStatusMessage(kind, text);
}

void GameController::CancelCast() const {
  if (services_.screen) services_.screen->CancelCast();
}

bool GameController::SitLocked() const {
  return services_.hub && services_.hub->TimedFlag2();
}

bool GameController::CooldownA() const {
  return services_.hub && services_.hub->GameCooldownAActive();
}

bool GameController::CooldownB() const {
  return services_.hub && services_.hub->GameCooldownBActive();
}

bool GameController::OwnBusyInPlace() const {
  return players_.IsBusyInPlace(OwnId());
}

// True while anything keeps the player busy: the sit timer, the map's action lock, a view walk, or
// the player walking, casting or attacking.
bool GameController::ActionRefused() const {
  const std::int32_t own = OwnId();
  return SitLocked() || map_.ActionsLocked() || map_.IsViewWalking() ||
         players_.IsWalking(own) || players_.IsCastingAnimation(own) ||
         players_.IsAttacking(own);
}

void GameController::Walk(std::int32_t direction) {
  ResetIdle();
  const std::int32_t own = OwnId();
  // The idle count is reset first, so even a refused key press counts as activity.
  if (!players_.Exists(own) || map_.ActionsLocked() || CooldownB() || OwnBusyInPlace()) return;
  // Keys give 0 to 3; anything else is no step at all.
  if (direction < 0 || direction > world::kMaxDirection) return;
  if (playerMenuOpen_) ClosePlayerMenu();

  // A key for a new direction turns the player in place: it sends the facing, locks actions and
  // takes no step, and the next press walks. While a view walk is pending, the turn is skipped and
  // the step is tried in the new direction straight away.
  if (direction != players_.GetDirection(own) && !map_.ViewWalkPending()) {
    CancelCast();
    players_.ClearHeadLabel(own);
    players_.SetDirection(own, direction);
    if (services_.requests) services_.requests->SendFace8(direction);
    map_.LockActions();
    return;
  }

  const std::int32_t ownX = players_.GetX(own);
  const std::int32_t ownY = players_.GetY(own);
  const bool fromJumpCell = map_.SpecAt(ownX, ownY) == TileKind::kJump;
  const std::int32_t viewX = map_.ViewTileX();
  const std::int32_t viewY = map_.ViewTileY();
  // The edge test uses the view tile, not the player's cell, and the step is dropped while the
  // view is still walking.
  const bool inside = (direction == 1 && viewX > 0) || (direction == 2 && viewY > 0) ||
                      (direction == 3 && viewX < map_.Width()) ||
                      (direction == 0 && viewY < map_.Height());
  if (!inside || map_.IsViewWalking()) return;
  const platform::Point target = Neighbour(ownX, ownY, direction);
  // While a trap count runs, the cell recorded by CheckTrapTile cannot be entered again.
  if (trapCountdown_ > 0 && target.x == trapX_ && target.y == trapY_) return;

  // Without alt walk, a blocked cell is used rather than entered.
  if (map_.IsBlocked(target.x, target.y) && !altWalk_) {
    UseBlockedCell(target.x, target.y);
    return;
  }
  if (RefuseWarp(target.x, target.y)) return;
  // A bump only records the direction, the cell and the character. TickPush counts repeated bumps,
  // and a character standing on a trap cell is never recorded, so it cannot be pushed.
  if (players_.IsCharacterAt(target.x, target.y) && !altWalk_) {
    bumpDirection_ = direction;
    bumpX_ = target.x;
    bumpY_ = target.y;
    if (map_.SpecAt(target.x, target.y) != TileKind::kTrap)
      bumpedId_ = players_.GetIdAt(target.x, target.y);
    return;
  }
  const bool ghost = services_.config && services_.config->GetAlwaysGhost();
  // NPCs block the step unless alt walk or the always-ghost setting is on. The ghost setting does
  // not let the player pass characters.
  if (services_.npcs && services_.npcs->IsNpcAt(target.x, target.y) && !altWalk_ && !ghost) return;
  TakeStep(direction, target.x, target.y, fromJumpCell);
}

bool GameController::RefuseWarp(std::int32_t x, std::int32_t y) {
  const std::int32_t warpLevel = map_.WarpLevelAt(x, y);
  // Without a status service the player's level counts as 0, so any warp level above 0 refuses.
  // Example: warp level 5 against level 3 locks actions and shows text 29 followed by " - LVL 5".
  if (warpLevel <= (services_.status ? services_.status->Level() : 0)) return false;
  map_.LockActions();
  SetStatus(kStatusRefusal, Text(kWarpLevelText) + " - LVL " + std::to_string(warpLevel));
  return true;
}

void GameController::StartStepAnimation(std::int32_t direction, std::int32_t x, std::int32_t y,
                                        bool fromJumpCell, std::int32_t cellSound) {
  const std::int32_t own = OwnId();
  // A step that starts or ends on a jump cell plays a jump instead of the walk animation.
  const bool jump = fromJumpCell || map_.SpecAt(x, y) == TileKind::kJump;
  if (jump) players_.StartJump(own, x, y, direction);
  if (map_.SpecAt(x, y) == TileKind::kStepEffect) {
    players_.StartSpellEffect(own, kCellEffect);
    PlaySound(cellSound);
  }
  if (!jump) players_.StartWalk(own, x, y, direction);
}

void GameController::TakePathStep(std::int32_t direction, std::int32_t x, std::int32_t y,
                                  bool fromJumpCell) {
  map_.StartViewWalk(direction);
  ResetIdle();
  if (services_.requests) services_.requests->SendWalk8(direction, x, y);
  const bool alongX = direction == 1 || direction == 3;
  // Steps along x use the cell sound; steps along y use the other cell sound.
  StartStepAnimation(direction, x, y, fromJumpCell, alongX ? kCellSound : kCellSoundAlongY);
}

void GameController::TakeStep(std::int32_t direction, std::int32_t x, std::int32_t y,
                              bool fromJumpCell) {
  const std::int32_t own = OwnId();
  StartStepAnimation(direction, x, y, fromJumpCell, kCellSound);
  CancelCast();
  players_.ClearHeadLabel(own);
  map_.StartViewWalk(direction);
  // A step resets the attack count, so the limit in AttackDir applies only between steps.
  attackCount_ = 0;
  if (!services_.requests) return;
  // Alt walk sends its own walk request and plays its sound; a normal step sends the plain walk
  // request.
  if (altWalk_) {
    PlaySound(kAltWalkSound);
    services_.requests->SendWalk17(direction, x, y);
  } else {
    services_.requests->SendWalk8(direction, x, y);
  }
}

void GameController::UseBlockedCell(std::int32_t x, std::int32_t y) {
  const std::int32_t s = map_.ChairSpecAt(x, y);
  // A negative spec means nothing to use. While cool-down A runs, the cell cannot be used again.
  if (s < 0 || CooldownA()) return;
  if (services_.hub) services_.hub->StartGameCooldownA();
  // A closed door with no key entry (DoorKeyAt below 0) falls through to the checks below. A door
  // handled here returns before cool-down B is started.
  if (s == TileKind::kClosedDoor && UseDoorCell(x, y)) return;
  protocol::PacketOperator* requests = services_.requests;
  if (s == TileKind::kChest) {
    OpenChest(x, y, map_.ObjectValueAt(x, y));
  } else if (s == TileKind::kLocker) {
    if (services_.hub) services_.hub->StartGameCooldownA();
    if (requests) requests->SendLocker13(x, y);
  } else if (s >= TileKind::kFirstBoard && s <= TileKind::kLastBoard) {
    if (requests) requests->SendBoard13(s - TileKind::kFirstBoard);
  } else if (s == TileKind::kJukebox) {
    if (requests) requests->SendJukebox13(x, y);
  } else if (s <= TileKind::kLastSeat) {
    map_.LockActions();
    if (services_.hub) {
      services_.hub->StartGameCooldownA();
      services_.hub->SetTimedFlag2(kSitLockSteps);
    }
    if (requests) requests->SendChair1(x, y);
  }
  // Cool-down B starts after every use that got this far, even one that found no matching kind.
  if (services_.hub) services_.hub->StartGameCooldownB();
}

bool GameController::UseDoorCell(std::int32_t x, std::int32_t y) {
  const std::int32_t key = map_.DoorKeyAt(x, y);
  if (key < 0) return false;
  // Actions are locked only when the door request was sent; a missing key shows the refusal
  // instead.
  if (OpenDoor(x, y, key)) map_.LockActions();
  return true;
}

bool GameController::HaveKey(std::int32_t key, std::int32_t textNumber, std::int32_t pair) {
  // A key number below 1 means the lock needs no key.
  if (key < 1 || (services_.equipment && services_.equipment->HasKey(key))) return true;
  UseLockedCell(textNumber, pair, key);
  return false;
}

bool GameController::OpenChest(std::int32_t x, std::int32_t y, std::int32_t key) {
  if (!HaveKey(key, kChestKeyText, kChestPair)) return false;
  if (services_.requests) services_.requests->SendChest13(x, y);
  return true;
}

bool GameController::OpenDoor(std::int32_t x, std::int32_t y, std::int32_t key) {
  if (!HaveKey(key, kDoorKeyText, kDoorPair)) return false;
  if (services_.requests) services_.requests->SendDoor13(x, y);
  return true;
}

void GameController::UseLockedCell(std::int32_t textNumber, std::int32_t pair, std::int32_t key) {
  // Without an item service the refusal ends with an empty key name.
  const std::string keyName = services_.items ? services_.items->GetKeyName(key) : std::string();
  SetStatus(kStatusRefusal, Text(textNumber) + " - " + keyName);
  if (services_.screen && services_.pairedText)
    services_.screen->ShowMessage(1, 0, services_.pairedText(pair, false),
                                  services_.pairedText(pair, true));
  PlaySound(kLockedSound);
}

void GameController::AttackDir(bool localOnly, std::int32_t direction) {
  ResetIdle();
  const std::int32_t own = OwnId();
  if (!players_.Exists(own) || map_.ActionsLocked() || SitLocked() || map_.IsViewWalking() ||
      players_.IsWalking(own) || OwnBusyInPlace())
    return;
  if (services_.equipment && services_.items) {
    const std::int32_t weapon = services_.equipment->EquippedItem(kWeaponSlot);
    const std::int32_t ammunition = services_.equipment->EquippedItem(kAmmunitionSlot);
    // A ranged weapon without ammunition in the ammunition slot refuses with a status text and a
    // sound before any attack is counted.
    if (services_.items->GetSubtype(weapon) == kRangedSubtype &&
        services_.items->GetSubtype(ammunition) != kAmmunitionSubtype) {
      SetStatus(kStatusRefusal, Text(kNoAmmunitionText));
      PlaySound(kNoAmmunitionSound);
      return;
    }
  }
  // Attacks are counted since the last step. Once the count passes the limit, further attacks are
  // ignored until the player walks.
  if (attackCount_ > kMostAttacksWithoutStep) return;
  std::int32_t d = players_.GetDirection(own);
  if (direction >= 0 && direction != d) {
    // A requested direction other than the current facing is bounded to a valid direction and sent
    // as a facing request before the attack.
    d = world::Bound(direction, world::kMaxDirection);
    if (services_.requests) services_.requests->SendFace8(d);
  }
  if (map_.SpecAt(players_.GetX(own), players_.GetY(own)) == TileKind::kStepEffect) {
    players_.StartSpellEffect(own, kCellEffect);
    PlaySound(kCellSound);
  }
  ++attackCount_;
  CancelCast();
  players_.ClearHeadLabel(own);
  // Each attack lowers SP by one.
  if (services_.status) services_.status->SetSP(services_.status->SP() - 1, 0);
  players_.StartAttack(own, d, localOnly);
  // With localOnly set, the attack animation plays but no attack request is sent.
  if (!localOnly && services_.requests) services_.requests->SendAttack10(d);
}

void GameController::CastSpell(std::int32_t spell) {
  ResetIdle();
  const std::int32_t own = OwnId();
  const std::int32_t d = players_.GetDirection(own);
  players_.StartCastingAnimation(own, d);
  if (services_.requests) services_.requests->SendSpell30(d, spell);
}

void GameController::Emote(std::int32_t emote) {
  const std::int32_t own = OwnId();
  // Emotes wait for the emote timer (hub timed flag 1) and for the player to be free of any other
  // animation and any balloon.
  if ((services_.hub && services_.hub->TimedFlag1()) || players_.IsEmoting(own) ||
      players_.IsWalking(own) || players_.IsCastingAnimation(own) || players_.IsAttacking(own) ||
      players_.HasBalloon(own))
    return;
  players_.StartEmote(own, emote);
  if (services_.requests) services_.requests->SendEmote21(emote);
  // The emote lock lasts 4 steps of 240 ms.
  if (services_.hub) services_.hub->SetTimedFlag1(kEmoteLockSteps);
}

bool GameController::ToggleSit() {
  ResetIdle();
  if (ActionRefused()) return false;
  if (playerMenuOpen_) ClosePlayerMenu();
  if (services_.hub) services_.hub->SetTimedFlag2(kSitLockSteps);
  const std::int32_t own = OwnId();
  bool stoodUp = false;
  // On the floor, the toggle sends the stand request and returns true. Otherwise it sends a sit
  // request for the player's own cell and returns false.
  if (players_.IsSittingOnFloor(own)) {
    if (services_.requests) services_.requests->SendSit1_2();
    stoodUp = true;
  } else {
    CancelCast();
    players_.ClearHeadLabel(own);
    if (services_.requests) services_.requests->SendSit1(players_.GetX(own), players_.GetY(own));
  }
  map_.LockActions();
  return stoodUp;
}

bool GameController::StandUp() {
  ResetIdle();
  if (ActionRefused() || !players_.IsSittingOnFloor(OwnId())) return false;
  if (playerMenuOpen_) ClosePlayerMenu();
  if (services_.hub) services_.hub->SetTimedFlag2(kSitLockSteps);
  if (services_.requests) services_.requests->SendSit1_2();
  return true;
}

bool GameController::UseChair(std::int32_t x, std::int32_t y) {
  ResetIdle();
  if (ActionRefused()) return false;
  const std::int32_t own = OwnId();
  if (playerMenuOpen_) ClosePlayerMenu();
  // On a chair, the press stands the player up, whatever cell was clicked, with the longer chair
  // lock.
  if (players_.IsSittingOnChair(own)) {
    if (services_.hub) services_.hub->SetTimedFlag2(kChairStandLockSteps);
    if (services_.requests) services_.requests->SendChair1_2();
    map_.LockActions();
    return true;
  }
  const std::int32_t seat = map_.ChairSpecAt(x, y);
  // To sit, the cell must be a seat, the player must not be sitting on the floor and no character
  // may be on the seat.
  if (seat < 0 || seat > TileKind::kLastSeat || players_.IsSittingOnFloor(own) ||
      players_.IsCharacterAt(x, y))
    return false;
  if (services_.hub) services_.hub->SetTimedFlag2(kSitLockSteps);
  CancelCast();
  players_.ClearHeadLabel(own);
  if (services_.requests) services_.requests->SendChair1(x, y);
  map_.LockActions();
  return true;
}

void GameController::ToggleAltWalk() {
  // Alt walk toggles only above privilege level 2.
  if (services_.privilegeLevel && services_.privilegeLevel() > 2) altWalk_ = !altWalk_;
}

void GameController::CheckTrapTile(std::int32_t x, std::int32_t y) {
  // A trap on the player's cell or on any of the four neighbours starts the count. The cell stored
  // is the checked centre (x, y), not the trap's cell.
  const platform::Point cells[] = {{x, y}, {x - 1, y}, {x, y + 1}, {x + 1, y}, {x, y - 1}};
  for (const platform::Point& cell : cells) {
    if (map_.SpecAt(cell.x, cell.y) != TileKind::kTrap) continue;
    trapCountdown_ = kTrapTicks;
    trapX_ = x;
    trapY_ = y;
    return;
  }
}

std::int32_t GameController::ExperienceForLevel(std::int32_t level) {
  // Levels of 0 or below need no experience.
  if (level <= 0) return 0;
  // Extended precision as the table was made with; from level 253 the total
  // passes what 32 bits hold and is held at their largest number, so the
  // experience still needed never turns negative.
  const long double grown = static_cast<long double>(level) * static_cast<long double>(1.1);
  const long double total = std::trunc(grown * grown * grown * 100.0L);
  constexpr auto kLargest = std::numeric_limits<std::int32_t>::max();
  if (total >= static_cast<long double>(kLargest)) return kLargest;
  return static_cast<std::int32_t>(total);
}

void GameController::Tick() {
  if (!services_.hub || services_.hub->GetState() != core::kStateGame) return;
  TickIdle();
  TickTrap();
  TickPush();
}

void GameController::TickIdle() {
  ++idleCount_;
  // Idle emotes come whether or not idle disconnect is on.
  if (idleCount_ >= kIdleEmoteFrom && idleCount_ % kIdleEmoteEvery == 0) Emote(kIdleEmote);
  if (!services_.config || !services_.config->GetIdleDisconnect()) return;
  if (idleCount_ >= kIdleWarningFrom) {
    if (idleCount_ % kIdleWarningEvery == 0) SetStatus(kStatusNotice, Text(kIdleWarningText));
    if (idleCount_ % kIdleWarningEvery == kIdleLastWarningAt)
      SetStatus(kStatusNotice, Text(kIdleLastWarningText));
  }
  // Leaving resets the count, so after returning the warnings start over.
  if (idleCount_ == kIdleLeaveAt) {
    idleCount_ = 0;
    PlaySound(kIdleLeaveSound);
    if (services_.screen) services_.screen->LeaveGame();
  }
}

void GameController::TickTrap() {
  // The count keeps falling while the player is off the trap cell, but warnings and the close
  // happen only while they stand on it.
  if (trapCountdown_ <= 0) return;
  --trapCountdown_;
  const std::int32_t own = OwnId();
  const bool onTrap = players_.GetX(own) == trapX_ && players_.GetY(own) == trapY_;
  if (!onTrap) return;
  if (std::find(kTrapWarnings.begin(), kTrapWarnings.end(), trapCountdown_) !=
      kTrapWarnings.end()) {
    PlaySound(kTrapSound);
    if (trapCountdown_ == kTrapBalloonAt) players_.ShowBalloon(own, Text(kTrapBalloonText), -1);
    SetStatus(kStatusRefusal, Text(kTrapWarningText));
  }
  // The connection is closed only if the player is still on the trap cell when the count reaches
  // 30.
  if (trapCountdown_ == kTrapCloseAt && services_.closeSocket) services_.closeSocket();
}

void GameController::TickPush() {
  // Walk sets the bumped id on each bump, and this tick clears it afterwards. The count rises only
  // when consecutive ticks bump the same character: holding a key into one character shows the
  // hint on the 4th tick and pushes through on the 43rd.
  if (bumpedId_ == -1) {
    bumpCount_ = 0;
  } else if (bumpedId_ == previousBumpedId_) {
    ++bumpCount_;
    if (bumpCount_ == kPushHintAt) SetStatus(kStatusHint, Text(kPushHintText));
    if (bumpCount_ > kPushThroughAbove && !map_.ActionsLocked() && !CooldownB() &&
        !OwnBusyInPlace()) {
      PlaySound(kAltWalkSound);
      map_.StartViewWalk(bumpDirection_);
      // The push sends its own walk request and moves the player onto the bumped cell.
      if (services_.requests) services_.requests->SendWalk16(bumpDirection_, bumpX_, bumpY_);
      players_.StartWalk(OwnId(), bumpX_, bumpY_, bumpDirection_);
      bumpCount_ = 0;
    }
  } else {
    bumpCount_ = 0;
  }
  previousBumpedId_ = bumpedId_;
  bumpedId_ = -1;
}

void GameController::OpenPlayerMenu(std::int32_t x, std::int32_t y, std::int32_t playerId,
                                    const std::string& name) {
  playerMenuName_ = name;
  playerMenuId_ = playerId;
  playerMenuHovered_ = -1;
  playerMenuOpen_ = true;
  // The corner starts 20 pixels right of and 20 above the click. It is kept at least 4 pixels
  // inside the view's top-left, then moved left or up so the menu fits.
  platform::Point corner{x + kMenuOffset, y - kMenuOffset};
  if (services_.viewRect) {
    const platform::Rect view = services_.viewRect();
    corner.x = std::max(corner.x, view.left + kMenuMargin);
    corner.y = std::max(corner.y, view.top + kMenuMargin);
    if (corner.x + kMenuWidth > view.right) corner.x -= kMenuFlip;
    if (corner.y + kMenuHeight > view.bottom) corner.y = view.bottom - kMenuHeight;
  }
  playerMenuCorner_ = corner;
  if (services_.raiseViewportRedraw) services_.raiseViewportRedraw();
}

void GameController::PlayerMenuMouseMove(std::int32_t x, std::int32_t y) {
  if (!playerMenuOpen_) return;
  // The entries are 15 pixels tall, the first 17 below the corner; the
  // zone's edges lie outside it.
  constexpr platform::Rect kEntries{12, 13, 92, 131};
  constexpr std::int32_t kFirstEntryTop = 17;
  constexpr std::int32_t kEntryHeight = 15;
  playerMenuHovered_ = -1;
  const std::int32_t dx = x - playerMenuCorner_.x;
  const std::int32_t dy = y - playerMenuCorner_.y;
  // The bounds are strict, so a point on an edge of the entry zone hovers nothing and no redraw is
  // requested.
  if (dx <= kEntries.left || dx >= kEntries.right || dy <= kEntries.top || dy >= kEntries.bottom)
    return;
  // Division truncates toward zero, so entry 0 covers dy 14 to 31. Example: dy 40 gives (40 - 17)
  // / 15 = 1, the second entry; dy 130 gives 7, the last.
  playerMenuHovered_ = (dy - kFirstEntryTop) / kEntryHeight;
  if (services_.raiseViewportRedraw) services_.raiseViewportRedraw();
}

void GameController::ClosePlayerMenu() {
  // Closing clears the id and the hover as well, so a later mouse move on a closed menu does
  // nothing.
  playerMenuId_ = -1;
  playerMenuHovered_ = -1;
  playerMenuOpen_ = false;
  if (services_.raiseViewportRedraw) services_.raiseViewportRedraw();
}

}  // namespace ui
