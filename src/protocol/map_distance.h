#pragma once

#include <cstdlib>

namespace protocol {

// Distance tests between a first map cell (x1, y1) and a second (x2, y2),
// with dx = |x2 - x1| and dy = |y2 - y1|. "Lower right" means the second cell
// lies below and to the right (x1 < x2 and y1 < y2); the view reaches further
// that way. Inline: the game view asks them for thousands of cells a frame.
class MapDistance {
 public:
  // The farthest (dx + dy) at which each test can hold, whichever way.
  static constexpr int kFourteenReach = 14;
  static constexpr int kReachB = 40;
  static constexpr int kReachC = 24;
  static constexpr int kReachD = 32;
  // No range test but the two-cell one holds for a second cell more than this
  // many rows below the first (IsInRangeB's reach to the lower right).
  static constexpr int kFarthestRows = kReachB;
  // The farthest (dx + dy) at which any test holds other than to the lower
  // right.
  static constexpr int kNearReach = 15;

  // False where no range test holds: one cheap test rules out most cells of
  // the game view's scanned window before any range test of its layers.
  static bool IsInAnyReach(int x1, int y1, int x2, int y2) {
    const Delta d = Between(x1, y1, x2, y2);
    return d.dx + d.dy <= (d.lowerRight ? kFarthestRows : kNearReach);
  }

  static bool IsWithinTwo(int x1, int y1, int x2, int y2) {
    const Delta d = Between(x1, y1, x2, y2);
    return d.dx + d.dy < 3;
  }
  static bool IsWithinFourteen(int x1, int y1, int x2, int y2) {
    const Delta d = Between(x1, y1, x2, y2);
    return d.dx + d.dy < 15;
  }
  static bool IsInRangeA(int x1, int y1, int x2, int y2) {
    const Delta d = Between(x1, y1, x2, y2);
    return d.dx + d.dy <= (d.lowerRight ? 14 : 12);
  }
  static bool IsInRangeB(int x1, int y1, int x2, int y2) {
    const Delta d = Between(x1, y1, x2, y2);
    if (d.lowerRight) return d.dx + d.dy <= 40 && d.dx <= x1 + 19LL && d.dy <= y1 + 19LL;
    return d.dx + d.dy <= 13;
  }
  static bool IsInRangeC(int x1, int y1, int x2, int y2) {
    const Delta d = Between(x1, y1, x2, y2);
    return d.dx + d.dy <= (d.lowerRight ? 24 : 15);
  }
  static bool IsInRangeD(int x1, int y1, int x2, int y2) {
    const Delta d = Between(x1, y1, x2, y2);
    return d.dx + d.dy <= (d.lowerRight ? 32 : 15);
  }
  // The direction of the step from the second cell to the first, plus 1
  // (1 for y + 1, 2 for x - 1, 3 for y - 1, 4 for x + 1); 0 when the cells
  // are the same or not neighbours.
  static int GetAdjacentDirection(int x1, int y1, int x2, int y2) {
    const Delta d = Between(x1, y1, x2, y2);
    if (d.dx + d.dy > 1) return 0;
    if (x1 < x2) return 2;
    if (x2 < x1) return 4;
    if (y1 < y2) return 3;
    if (y2 < y1) return 1;
    return 0;
  }

 private:
  struct Delta {
    long long dx, dy;  // wide, so that no coordinate pair overflows
    bool lowerRight;
  };
  static Delta Between(int x1, int y1, int x2, int y2) {
    return {std::llabs(static_cast<long long>(x2) - x1),
            std::llabs(static_cast<long long>(y2) - y1), x1 < x2 && y1 < y2};
  }
};

}  // namespace protocol
