#pragma once

#include <array>
#include <cstdint>

#include "graphics/player_resources.h"

namespace graphics {

// What the character drawings read of one character. The character list
// fills it from its record; the drawings never see the record itself.
struct CharacterView {
  struct Action {
    bool running = false;
    std::int32_t direction = 0;
    std::int32_t frame = 0;
  };
  std::int32_t x = 0;  // map cell; a screen point for the menu's characters
  std::int32_t y = 0;
  std::int32_t direction = 0;
  std::int32_t slot = 0;  // 0 on the map (or an occupied selection slot), 1 the preview
  std::int32_t weapon = 0;
  std::int32_t skin = 0;
  // Pixels the face rises; the bar and the number rise twice as far.
  std::int32_t lift = 0;
  Action walk;
  Action jump;
  Action attack;
  Action casting;
  bool sittingOnChair = false;
  bool sittingOnFloor = false;
  bool emoteRunning = false;
  std::int32_t emoteFace = 0;  // faces 1 to 11 have a frame in the face strip
  bool hidden = false;
  bool barShown = false;
  std::int32_t barKind = 0;
  std::array<std::int32_t, 3> barValues{};
  bool numberShown = false;
  std::int32_t digitCount = 0;
  std::int32_t numberRise = 0;
  std::int32_t numberValue = 0;
  std::int32_t numberColourRow = 0;
  // Null while the character has no composed strips.
  const PlayerResources* resources = nullptr;
};

// The characters as the list holds them, in drawing order.
class CharacterViews {
 public:
  virtual ~CharacterViews() = default;
  virtual std::int32_t CharacterCount() const = 0;
  // A default view for a position outside the list.
  virtual CharacterView CharacterAt(std::int32_t position) const = 0;
};

}  // namespace graphics
