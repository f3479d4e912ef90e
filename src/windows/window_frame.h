#pragma once

#include <cstdint>

#include "platform/geometry.h"

namespace windows {

// What every game window keeps of its place on the screen: the open byte,
// the top-left corner, the close button's hover and the drag of the window
// by its frame. The fields are read directly by the renderer, the click
// chain, the hover pass and Escape; all are bytes and 32-bit numbers, each
// written whole.
class WindowFrame {
 public:
  // Windows are clamped to x >= 10 and y >= 8.
  static constexpr std::int32_t kLeftLimit = 10;
  static constexpr std::int32_t kTopLimit = 8;

  WindowFrame(std::int32_t defaultX, std::int32_t defaultY) : x(defaultX), y(defaultY) {}

  // A zone given relative to the corner, both ends inside.
  bool Hit(const platform::Rect& zone, std::int32_t px, std::int32_t py) const {
    return px >= x + zone.left && px <= x + zone.right && py >= y + zone.top &&
           py <= y + zone.bottom;
  }
  // A press that no control took starts a drag when it lies on the window
  // (0..width, 0..height, both ends inside) and no thumb is being dragged.
  void Press(std::int32_t px, std::int32_t py, std::int32_t width, std::int32_t height,
             bool controlTook, bool thumbDragging);
  // Moves a dragged window with the pointer, clamped to the left and top
  // limits and to right and bottom limits that it passes by one pixel (a
  // limit of 357 leaves it at 358). True when the window moved or is being
  // dragged (the view is then drawn again).
  bool Drag(std::int32_t px, std::int32_t py, std::int32_t right, std::int32_t bottom);
  void Release() { dragging = 0; }

  // A hover byte takes a new value; true when it changed.
  static bool SetHover(std::uint8_t& hover, bool over) {
    const std::uint8_t value = over ? 1 : 0;
    if (hover == value) return false;
    hover = value;
    return true;
  }

  std::uint8_t open = 0;
  std::int32_t x;
  std::int32_t y;
  std::uint8_t closeHover = 0;
  std::uint8_t dragging = 0;
  std::int32_t grabX = 0;
  std::int32_t grabY = 0;
};

}  // namespace windows
