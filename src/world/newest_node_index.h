#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "world/map_grid.h"
#include "world/path_search.h"

namespace world {

// The path search's visited test by an index of each cell's newest node, so
// that the test does not scan the node list (thousands of nodes on an open
// field). Since the newest node on a cell is newer than any other, it lies
// in the scanned part of the list exactly when some node on the cell does.
class NewestNodeIndex {
 public:
  void Added(const std::vector<PathNode>& nodes) {
    const PathNode& node = nodes.back();
    newest_.Set(node.x, node.y, static_cast<std::int32_t>(nodes.size()));
  }
  bool IsVisited(const std::vector<PathNode>& nodes, std::size_t from, std::int32_t x,
                 std::int32_t y) const {
    // Positions are kept + 1, so that 0 means no node. Searched cells never
    // leave the grid: the own cell and the map's size lie within it.
    const std::int32_t kept = newest_.At(x, y);
    if (kept == 0) return false;
    const auto position = static_cast<std::size_t>(kept - 1);
    return position >= from && nodes[position].expanded;
  }
  void Forget(const std::vector<PathNode>& nodes) {
    for (const PathNode& node : nodes) newest_.Set(node.x, node.y, 0);
  }

 private:
  MapGrid<std::int32_t> newest_;
};

}  // namespace world
