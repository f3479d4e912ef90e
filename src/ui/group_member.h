#pragma once

#include <cstdint>
#include <string>

namespace ui {

// One member of the own party as the party tab lists it.
struct GroupMember {
  std::int32_t id = 0;
  // Capitalised.
  std::string name;
  std::int32_t level = 0;
  // 1 or more for the party's leader, drawn with the leader's icon.
  std::int32_t leader = 0;
  // Percent; the drawing keeps the bar within its outline.
  std::int32_t health = 0;
  // The row's button takes presses.
  std::uint8_t rowButton = 0;
  // The pointer is on the row.
  std::uint8_t hover = 0;
};

}  // namespace ui
