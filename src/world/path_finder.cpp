/*
 * Plans and walks the click path. FindPath refuses targets that are blocked, occupied or outside
 * the map. It also refuses while the own character is busy in place, or while the hub's timed flag
 * 3 from a recent search is still set. Otherwise it sets that flag and runs the breadth-first
 * search into steps_. AutoWalkStep takes one step per tick through the step service and cancels
 * the walk when the next cell is not a neighbour, or has become blocked, occupied or refused.
 */
#include "world/path_finder.h"

#include "core/animation_controller.h"
#include "world/map_controller.h"
#include "world/npcs.h"
#include "world/players.h"
#include "world/tile_kind.h"

namespace world {

bool PathFinder::Occupied(std::int32_t x, std::int32_t y) const {
  return players_.IsCharacterAt(x, y) || (s_.npcs && s_.npcs->IsNpcAt(x, y));
}

bool PathFinder::FindPath(std::int32_t tx, std::int32_t ty) {
  const std::int32_t own = OwnId();
  // A click on the own cell ends here too: the own character stands on it.
  if ((s_.hub && s_.hub->TimedFlag3()) || map_.IsBlocked(tx, ty) || Occupied(tx, ty) || tx < 0 ||
      ty < 0 || tx > map_.Width() || ty > map_.Height() || players_.IsBusyInPlace(own))
    return false;
  // The flag is set before the search, so another click within kSearchLockSteps ticks is refused
  // even when this search fails.
  if (s_.hub) s_.hub->SetTimedFlag3(kSearchLockSteps);
  const std::int32_t length = search_.Run(
      {players_.GetX(own), players_.GetY(own)}, {tx, ty}, map_.Width(), map_.Height(),
      [this](std::int32_t x, std::int32_t y) { return map_.IsBlocked(x, y); }, steps_);
  // A failed search keeps the old length_, so Path() still spans the previous steps while hasPath_
  // is false.
  if (length > 0) length_ = length;
  currentStep_ = 0;
  hasPath_ = length > 0;
  map_.SetHighlight(tx, ty);
  return hasPath_;
}

platform::Point PathFinder::CurrentStep() const {
  // Advance may be called past the path's end.
  return steps_[static_cast<std::size_t>(currentStep_) % steps_.size()];
}

void PathFinder::Advance() {
  ++currentStep_;
  if (currentStep_ >= length_) hasPath_ = false;
}

std::int32_t PathFinder::StepDirection(platform::Point from, platform::Point to) {
  // x + 1 gives 3, x - 1 gives 1, y + 1 gives 0 and y - 1 gives 2; a diagonal or the same cell
  // gives -1.
  if (to.y == from.y && to.x == from.x + 1) return 3;
  if (to.y == from.y && to.x == from.x - 1) return 1;
  if (to.x == from.x && to.y == from.y + 1) return 0;
  if (to.x == from.x && to.y == from.y - 1) return 2;
  return -1;
}

void PathFinder::AutoWalkStep() {
  if (!hasPath_ || !s_.steps || !s_.canAct || !s_.canAct() || map_.ActionsLocked()) return;
  const std::int32_t own = OwnId();
  if (players_.IsBusyInPlace(own) || map_.IsViewWalking()) return;
  const platform::Point from{players_.GetX(own), players_.GetY(own)};
  const platform::Point to = CurrentStep();
  // The walk advances before the checks, so a refused step is dropped with the walk, not retried.
  Advance();
  // Whether the step starts on a jump cell is read before the step and passed along.
  const bool fromJumpCell = map_.SpecAt(from.x, from.y) == TileKind::kJump;
  const std::int32_t direction = StepDirection(from, to);
  if (direction < 0 || map_.IsBlocked(to.x, to.y) || Occupied(to.x, to.y) ||
      s_.steps->RefuseWarp(to.x, to.y)) {
    Cancel();
    return;
  }
  s_.steps->TakePathStep(direction, to.x, to.y, fromJumpCell);
}

}  // namespace world
