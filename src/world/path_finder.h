#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "platform/geometry.h"
#include "world/newest_node_index.h"
#include "world/path_search.h"
#include "world/world_services.h"

namespace core {
class AnimationController;
}

namespace world {

class MapController;
class Npcs;
class Players;

// What the path finder calls outside the map. Without the step service or
// the move throttle no step is taken; without the others their test is left
// out.
struct PathFinderServices {
  core::Hook<std::int32_t()> ownId{"world::PathFinderServices::ownId"};
  // The move throttle: at least 44 centiseconds since the last committed
  // action.
  core::Hook<bool()> canAct{"world::PathFinderServices::canAct"};
  // Living NPCs stand in the way.
  core::ServicePtr<const Npcs> npcs{"world::PathFinderServices::npcs"};
  // Its timed flag 3 keeps searches two 240 ms steps apart.
  core::ServicePtr<core::AnimationController> hub{"world::PathFinderServices::hub"};
  core::ServicePtr<OwnStepService> steps{"world::PathFinderServices::steps"};
};

// The click walk: a search for a walk of at most 12 steps from the own
// character's cell to a clicked cell, and the auto-walk that takes one step
// of it per 120 ms tick. The map owns it. The search runs on the main thread
// (mouse), the walk on the logic tick; the world lock serialises them.
class PathFinder {
 public:
  static constexpr std::int32_t kMostSteps = PathSearch<NewestNodeIndex>::kMostSteps;
  static constexpr std::int32_t kSearchLockSteps = 2;

  PathFinder(MapController& map, const Players& players) : map_(map), players_(players) {}
  PathFinder(const PathFinder&) = delete;
  PathFinder& operator=(const PathFinder&) = delete;

  void Connect(PathFinderServices services) { s_ = std::move(services); }

  // True when a path was found and the walk starts. A refused search
  // changes nothing; any other replaces the path and marks the target.
  bool FindPath(std::int32_t tx, std::int32_t ty);
  // Every 120 ms: the next step when one is due.
  void AutoWalkStep();
  // The walk stops before its next step.
  void Cancel() { hasPath_ = false; }
  bool HasPath() const { return hasPath_; }
  // The cell of the next step.
  platform::Point CurrentStep() const;
  void Advance();
  // The steps of the last path found.
  std::span<const platform::Point> Path() const {
    return std::span(steps_).first(static_cast<std::size_t>(length_));
  }

 private:
  std::int32_t OwnId() const { return s_.ownId ? s_.ownId() : 0; }
  // Another character or a living NPC stands on the cell.
  bool Occupied(std::int32_t x, std::int32_t y) const;
  // The direction of a step to a neighbour cell; -1 for any other cell.
  static std::int32_t StepDirection(platform::Point from, platform::Point to);

  MapController& map_;
  const Players& players_;
  PathFinderServices s_;
  PathSearch<NewestNodeIndex> search_;
  PathSearch<NewestNodeIndex>::Steps steps_{};
  std::int32_t currentStep_ = 0;
  std::int32_t length_ = 0;
  bool hasPath_ = false;
};

}  // namespace world
