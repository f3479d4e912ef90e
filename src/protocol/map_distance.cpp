/*
 * Answers distance questions about two map cells. Each test widens the coordinates to 64 bits,
 * takes the absolute differences dx and dy, and compares dx + dy with a limit. Some tests use a
 * larger limit when the second cell lies strictly below and to the right. There is no shared
 * state, so calls can come in any order.
 */
#include "protocol/map_distance.h"

#include <cstdlib>

namespace protocol {

namespace {

struct Delta {
  long long dx, dy;  // wide, so that no coordinate pair overflows
  bool lowerRight;
};

// Example: (3, 4) to (5, 9) gives dx 2, dy 5 and lower right true. (5, 4) to (5, 9) is not lower
// right, because x must grow strictly too.
Delta Between(int x1, int y1, int x2, int y2) {
  return {std::llabs(static_cast<long long>(x2) - x1), std::llabs(static_cast<long long>(y2) - y1),
          x1 < x2 && y1 < y2};
}

}  // namespace

bool MapDistance::IsWithinTwo(int x1, int y1, int x2, int y2) {
  const Delta d = Between(x1, y1, x2, y2);
  return d.dx + d.dy < 3;
}

bool MapDistance::IsWithinFourteen(int x1, int y1, int x2, int y2) {
  const Delta d = Between(x1, y1, x2, y2);
  return d.dx + d.dy < 15;
}

bool MapDistance::IsInRangeA(int x1, int y1, int x2, int y2) {
  const Delta d = Between(x1, y1, x2, y2);
  return d.dx + d.dy <= (d.lowerRight ? 14 : 12);
}

bool MapDistance::IsInRangeB(int x1, int y1, int x2, int y2) {
  const Delta d = Between(x1, y1, x2, y2);
  // Lower right also caps each axis at the first cell's coordinate plus 19. For example, (0, 0) to
  // (25, 5) sums to 30, which is within 40, but dx 25 exceeds 19, so the test is false.
  if (d.lowerRight) return d.dx + d.dy <= 40 && d.dx <= x1 + 19LL && d.dy <= y1 + 19LL;
  return d.dx + d.dy <= 13;
}

bool MapDistance::IsInRangeC(int x1, int y1, int x2, int y2) {
  const Delta d = Between(x1, y1, x2, y2);
  return d.dx + d.dy <= (d.lowerRight ? 24 : 15);
}

bool MapDistance::IsInRangeD(int x1, int y1, int x2, int y2) {
  const Delta d = Between(x1, y1, x2, y2);
  return d.dx + d.dy <= (d.lowerRight ? 32 : 15);
}

// At most one axis differs once dx + dy is at most 1, so the order of the checks below does not
// change the result. For example, (3, 3) to (4, 3) gives 2.
int MapDistance::GetAdjacentDirection(int x1, int y1, int x2, int y2) {
  const Delta d = Between(x1, y1, x2, y2);
  if (d.dx + d.dy > 1) return 0;
  if (x1 < x2) return 2;
  if (x2 < x1) return 4;
  if (y1 < y2) return 3;
  if (y2 < y1) return 1;
  return 0;
}

}  // namespace protocol
