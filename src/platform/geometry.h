#pragma once

namespace platform {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// A half-open rectangle: left and top inside, right and bottom outside, as
// Windows' RECT.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  static constexpr Rect FromSize(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
  }
  // For the places that name both corners as inside.
  static constexpr Rect FromInclusive(int left, int top, int lastX, int lastY) {
    return {left, top, lastX + 1, lastY + 1};
  }
  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
  constexpr bool Contains(Point p) const {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
  }
  // True when both corners are inside, the way most hit tests of the game are written.
  constexpr bool ContainsInclusive(Point p) const {
    return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
  }
  constexpr bool Within(const Rect& outer) const {
    return left >= outer.left && top >= outer.top && right <= outer.right &&
           bottom <= outer.bottom;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform
