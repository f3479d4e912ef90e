/*
 * Starts a drag of a window by its frame and carries it. Press records where on the window it was
 * grabbed, and Drag keeps that grab point under the pointer.
 */
#include "windows/window_frame.h"

namespace windows {

void WindowFrame::Press(std::int32_t px, std::int32_t py, std::int32_t width, std::int32_t height,
                        bool controlTook, bool thumbDragging) {
  if (controlTook || thumbDragging) return;
  // Both ends count as on the window, so a press at x + width still grabs it.
  if (px < x || px > x + width || py < y || py > y + height) return;
  dragging = 1;
  grabX = px - x;
  grabY = py - y;
}

bool WindowFrame::Drag(std::int32_t px, std::int32_t py, std::int32_t right, std::int32_t bottom) {
  if (!dragging) return false;
  x = px - grabX;
  y = py - grabY;
  if (x <= kLeftLimit) x = kLeftLimit;
  if (y <= kTopLimit) y = kTopLimit;
  if (x > right) x = right + 1;
  if (y > bottom) y = bottom + 1;
  return true;
}

}  // namespace windows
