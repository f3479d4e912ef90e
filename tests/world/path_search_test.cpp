#include "world/path_search.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "world/newest_node_index.h"

namespace world {
namespace {

// The visited test as the rule states it: the newest node on the cell among
// the nodes from `from` to the last is expanded.
class PlainScan {
 public:
  void Added(const std::vector<PathNode>&) {}
  bool IsVisited(const std::vector<PathNode>& nodes, std::size_t from, std::int32_t x,
                 std::int32_t y) const {
    for (std::size_t i = nodes.size(); i-- > from;)
      if (nodes[i].x == x && nodes[i].y == y) return nodes[i].expanded;
    return false;
  }
  void Forget(const std::vector<PathNode>&) {}
};

struct Field {
  std::int32_t width;
  std::int32_t height;
  std::vector<bool> walls;
  bool operator()(std::int32_t x, std::int32_t y) const {
    return walls[static_cast<std::size_t>(x * (height + 1) + y)];
  }
};

TEST(PathSearchTest, TheIndexFindsThePathsOfThePlainScan) {
  std::mt19937 random(20261215);
  PathSearch<NewestNodeIndex> indexed;
  PathSearch<PlainScan> scanned;
  int found = 0;
  int missed = 0;
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    Field field{std::uniform_int_distribution(3, 16)(random),
                std::uniform_int_distribution(3, 16)(random),
                {}};
    // From open fields, where cells are queued many times over, to mazes.
    const double density = std::uniform_real_distribution(0.0, 0.45)(random);
    std::bernoulli_distribution wall(density);
    field.walls.resize(static_cast<std::size_t>((field.width + 1) * (field.height + 1)));
    for (auto&& cell : field.walls) cell = wall(random);
    std::uniform_int_distribution<std::int32_t> x(0, field.width);
    std::uniform_int_distribution<std::int32_t> y(0, field.height);
    const platform::Point start{x(random), y(random)};
    // Every search of a round on the same finders: the index must forget.
    for (int target = 0; target < 6; ++target) {
      const platform::Point to{x(random), y(random)};
      PathSearch<NewestNodeIndex>::Steps a{};
      PathSearch<PlainScan>::Steps b{};
      const std::int32_t length = indexed.Run(start, to, field.width, field.height, field, a);
      ASSERT_EQ(length, scanned.Run(start, to, field.width, field.height, field, b));
      EXPECT_EQ(a, b);
      (length > 0 ? found : missed) += 1;
    }
  }
  // Both outcomes were compared many times.
  EXPECT_GT(found, 200);
  EXPECT_GT(missed, 200);
}

TEST(PathSearchTest, StepsFollowOneAnotherFromTheStartToTheTarget) {
  const Field open{8, 8, std::vector<bool>(81)};
  PathSearch<NewestNodeIndex> search;
  PathSearch<NewestNodeIndex>::Steps steps{};
  ASSERT_EQ(search.Run({1, 1}, {5, 7}, 8, 8, open, steps), 10);
  platform::Point at{1, 1};
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(std::abs(steps[k].x - at.x) + std::abs(steps[k].y - at.y), 1) << k;
    at = steps[k];
  }
  EXPECT_EQ(at, (platform::Point{5, 7}));
}

}  // namespace
}  // namespace world
