#pragma once

#include <cstdint>
#include <string>

namespace graphics {

// One character's drawing object: the composed sprite strips, the face strip
// and the head-label surface. Each listed character record owns one; the
// composition and the character drawing work on it.
class PlayerResources {
 public:
  virtual ~PlayerResources() = default;

  // Clears the head-label surface and draws the text on it in the colour of
  // the kind (0 white, 1 grey, 2 light grey, 3 and 4 tan, 5 pale yellow,
  // 6 cream).
  virtual void RenderHeadLabel(const std::string& text, std::int32_t colourKind) = 0;
};

}  // namespace graphics
