#pragma once

namespace protocol {

// Distance tests between a first map cell (x1, y1) and a second (x2, y2),
// with dx = |x2 - x1| and dy = |y2 - y1|. "Lower right" means the second cell
// lies below and to the right (x1 < x2 and y1 < y2); the view reaches further
// that way.
class MapDistance {
 public:
  // No range test but the two-cell one holds for a second cell more than this
  // many rows below the first (IsInRangeB's reach to the lower right).
  static constexpr int kFarthestRows = 40;

  static bool IsWithinTwo(int x1, int y1, int x2, int y2);
  static bool IsWithinFourteen(int x1, int y1, int x2, int y2);
  static bool IsInRangeA(int x1, int y1, int x2, int y2);
  static bool IsInRangeB(int x1, int y1, int x2, int y2);
  static bool IsInRangeC(int x1, int y1, int x2, int y2);
  static bool IsInRangeD(int x1, int y1, int x2, int y2);
  // The direction of the step from the second cell to the first, plus 1
  // (1 for y + 1, 2 for x - 1, 3 for y - 1, 4 for x + 1); 0 when the cells
  // are the same or not neighbours.
  static int GetAdjacentDirection(int x1, int y1, int x2, int y2);
};

}  // namespace protocol
