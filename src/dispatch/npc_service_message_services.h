#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace windows {
class InnController;
class LawController;
class PriestController;
}  // namespace windows

namespace dispatch {

// What the priest, law office and inn messages reach besides the message
// box, the text boxes, the inventory and the own values. A missing one
// leaves out what it would do.
struct NpcServiceMessageServices {
  windows::PriestController* priest = nullptr;
  windows::InnController* inn = nullptr;
  windows::LawController* law = nullptr;
  // The question popup: button type, purpose, caption, text.
  std::function<void(std::int32_t buttons, std::int32_t purpose, const std::string& caption,
                     const std::string& text)>
      openQuestion;
  // A text in the middle of the view for a number of 120 ms steps.
  std::function<void(const std::string& text, std::int32_t steps)> showCenterMessage;
  // The own maxima of HP, TP and SP, which the inn's rest fills up to.
  std::function<std::array<std::int32_t, 3>()> maxima;
};

}  // namespace dispatch
