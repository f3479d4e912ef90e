#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace world {

// One node of a path search.
struct PathNode {
  bool expanded = false;     // its neighbours have been generated
  std::int32_t number = 0;   // its position in the node list; the root is 0
  std::int32_t parent = -1;  // the node it was reached from; -1 for the root
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t generation = 0;  // the step count it was reached at
};

// A breadth-first search of at most 12 generations over a map's cells. A
// cell counts as visited when the newest node on it, among the nodes from
// the oldest generation mark - 1 on, is expanded; so a cell may be queued
// more than once in one generation, and the order of the list decides which
// of several shortest paths is found. The
// Visited policy answers that test (the path finder keeps an index of each
// cell's newest node; a plain scan of the list gives the same answers):
//   void Added(const std::vector<PathNode>&)   the last node was appended
//   bool IsVisited(const std::vector<PathNode>&, std::size_t from, x, y)
//   void Forget(const std::vector<PathNode>&)  the list is about to be emptied
template <class Visited>
class PathSearch {
 public:
  static constexpr std::int32_t kMostSteps = 12;
  // Entry k holds step k + 1; entries past the 12th stay unused.
  using Steps = std::array<platform::Point, 16>;

  // Searches from the start cell to the target inside 0 to width, 0 to
  // height; Blocked is a test (x, y) -> bool. Writes the steps and returns
  // their number, 0 when the target was not reached within 12 generations.
  template <class Blocked>
  std::int32_t Run(platform::Point start, platform::Point target, std::int32_t width,
                   std::int32_t height, const Blocked& blocked, Steps& steps) {
    nodes_.clear();
    std::size_t newest = 1;
    std::size_t middle = 1;
    std::size_t oldest = 1;
    Add({false, 0, -1, start.x, start.y, 0});
    std::int32_t length = 0;
    for (std::int32_t g = 1; g <= kMostSteps && length == 0; ++g) {
      oldest = middle;
      middle = newest;
      newest = nodes_.size();
      // The nodes this generation adds lie behind the scan's start, so it
      // expands exactly those the previous one added, the newest first.
      for (std::size_t i = newest; i-- > 0 && length == 0;) {
        if (nodes_[i].expanded) break;
        nodes_[i].expanded = true;
        const PathNode from = nodes_[i];
        const platform::Point neighbours[] = {
            {from.x + 1, from.y}, {from.x, from.y + 1}, {from.x - 1, from.y}, {from.x, from.y - 1}};
        const bool inside[] = {from.x + 1 <= width, from.y + 1 <= height, from.x - 1 >= 0,
                               from.y - 1 >= 0};
        for (std::size_t n = 0; n < 4; ++n) {
          const platform::Point cell = neighbours[n];
          // The cheaper test first: half the neighbours lead back.
          if (!inside[n] || visited_.IsVisited(nodes_, oldest - 1, cell.x, cell.y) ||
              blocked(cell.x, cell.y))
            continue;
          Add({false, static_cast<std::int32_t>(nodes_.size()), from.number, cell.x, cell.y, g});
          if (cell.x == target.x && cell.y == target.y) {
            length = g;
            break;
          }
        }
      }
    }
    if (length > 0) WriteSteps(length, steps);
    visited_.Forget(nodes_);
    nodes_.clear();
    return length;
  }

 private:
  void Add(const PathNode& node) {
    nodes_.push_back(node);
    visited_.Added(nodes_);
  }
  // Follows the parents from the target node, the last one, to the root.
  void WriteSteps(std::int32_t length, Steps& steps) const {
    std::int32_t wanted = nodes_.back().number;
    std::int32_t g = length;
    for (std::size_t i = nodes_.size(); i-- > 0 && g > 0;) {
      if (nodes_[i].number != wanted) continue;
      steps[static_cast<std::size_t>(g - 1)] = {nodes_[i].x, nodes_[i].y};
      wanted = nodes_[i].parent;
      --g;
    }
  }

  std::vector<PathNode> nodes_;
  Visited visited_;
};

}  // namespace world
