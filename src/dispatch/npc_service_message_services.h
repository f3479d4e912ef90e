#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"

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
  core::ServicePtr<windows::PriestController> priest{"dispatch::NpcServiceMessageServices::priest"};
  core::ServicePtr<windows::InnController> inn{"dispatch::NpcServiceMessageServices::inn"};
  core::ServicePtr<windows::LawController> law{"dispatch::NpcServiceMessageServices::law"};
  // The question popup: button type, purpose, caption, text.
  core::Hook<void(std::int32_t buttons, std::int32_t purpose, const std::string& caption,
                  const std::string& text)>
      openQuestion{"dispatch::NpcServiceMessageServices::openQuestion"};
  // A text in the middle of the view for a number of 120 ms steps.
  core::Hook<void(const std::string& text, std::int32_t steps)> showCenterMessage{
      "dispatch::NpcServiceMessageServices::showCenterMessage"};
  // The own maxima of HP, TP and SP, which the inn's rest fills up to.
  core::Hook<std::array<std::int32_t, 3>()> maxima{"dispatch::NpcServiceMessageServices::maxima"};
};

}  // namespace dispatch
