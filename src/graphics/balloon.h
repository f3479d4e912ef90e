#pragma once

#include <cstdint>

namespace graphics {

// A chat balloon above a character or an NPC: built once from the speaker's
// name, the message and a colour kind, drawn every frame while it lives.
class Balloon {
 public:
  virtual ~Balloon() = default;

  virtual std::int32_t Width() const = 0;
  virtual std::int32_t Height() const = 0;
  // Draws the frame half-transparent, then the text, top left at (x, y).
  virtual void Draw(std::int32_t x, std::int32_t y) = 0;
};

}  // namespace graphics
